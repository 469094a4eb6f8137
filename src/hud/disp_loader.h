// The heads-up display layouts: data/load/disp.txt and the layout files it lists, loaded once
// into a table of HudLayout records indexed by their place in the list.
#pragma once

#include "core/table_sizes.h"
#include "hud/hud_layout.h"

constexpr const char* kLayoutListPath = "data/load/disp.txt";

void LoadLayouts();
// Empties the layouts and the read buffers, as at program start (before a reload: a second load
// otherwise leaves a missing file's layout as the first load made it).
void ClearLayouts();
int LayoutCount();
// Layout `index` of the table; an index outside the table gives layout 0. A layout whose file
// was missing (or any slot past the count) is an empty record: no images, nothing drawn.
const HudLayout& Layout(int index);
// The same layout to fill: for the loader, and for tests that set a layout up.
HudLayout& LayoutToFill(int index);
