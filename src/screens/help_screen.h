// The help screen (Scene 5): eight items, the first seven with pages taken from the design's help
// page slots, turned with the directions across the item axis.
#pragma once

#include "screens/menu_screens.h"

// The help page slot an item's page shows: the item's first slot plus the page; -1 for the last
// item, which has no pages, or a page the item does not have.
int HelpPageSlot(int item, int page);
