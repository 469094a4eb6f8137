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

// Where the title stands; a fresh value is the prompt page with the cursor on the first item.
struct TitleScreenState {
    int state = kTitlePrompt;
    int cursor = 0;
    // what the draw shows: copies taken at the start of every update
    int drawn_state = kTitlePrompt;
    int drawn_cursor = 0;
};

// The title draws first, then updates: the draw shows what the previous update left.
void DrawTitle(TitleScreenState& title);
void UpdateTitle(TitleScreenState& title);
