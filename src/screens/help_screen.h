// The help screen (Scene 5): eight items, the first seven with pages taken from the design's help
// page slots, turned with the directions across the item axis.
#pragma once

// Where the help stands; a fresh value is item 0, page 0.
struct HelpScreenState {
    int item = 0;
    int page = 0;
    // the description the draw shows: the item as the update left it, before any leaving reset it
    int drawn_item = 0;
};

void UpdateHelp(HelpScreenState& help);
void DrawHelp(const HelpScreenState& help);

// The help page slot an item's page shows: the item's first slot plus the page; -1 for the last
// item, which has no pages, or a page the item does not have.
int HelpPageSlot(int item, int page);
