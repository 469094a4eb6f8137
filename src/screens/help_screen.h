// The help screen (Scene 5): eight items, the first seven with pages taken from the design's help
// page slots, turned with the directions across the item axis.
#pragma once

void UpdateHelp();
void DrawHelp();

int HelpItem();
int HelpPage();
// The help page slot an item's page shows: the item's first slot plus the page; -1 for the last
// item, which has no pages, or a page the item does not have.
int HelpPageSlot(int item, int page);

// Item 0, page 0, as at start-up (tests).
void ResetHelpScreen();
