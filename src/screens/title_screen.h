// The title screen and main menu (Scene 0): the prompt page, the seven-item menu, and the fade
// to black that hands over to the chosen screen.
#pragma once

enum TitleStateId {
    kTitlePrompt = 0,
    kTitleMenu = 1,
    kTitleChosen = 2,
    kTitleFading = 3,
    kTitleHandOver = 4,
};

// The title draws first, then updates: the draw shows what the previous update left.
void DrawTitle();
void UpdateTitle();

int TitleState();
int TitleCursor();

// The prompt page with the cursor on the first item, as at start-up (tests).
void ResetTitleScreen();
