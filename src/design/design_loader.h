// The screen designs: data/load/design.txt, the design files it lists, the help page and sound
// lists each design names and the texts.txt beside each design file, loaded once into a table
// indexed by the design's place in the list.
#pragma once

#include "core/table_sizes.h"
#include "design/design_data.h"

constexpr const char* kDesignListPath = "data/load/design.txt";

// Loads every listed design and converts the menus' texts; false when the list itself is missing
// (the game cannot start).
bool LoadDesigns();
int DesignCount();

// Design `index` of the table; an index outside the table gives design 0. A design whose file was
// missing (and any slot past the count) is an empty record: no images, no sounds, positions 0.
DesignData& Design(int index);
const SeTable& DesignSounds(int index);
// The design every screen draws with (the settings' current design index).
DesignData& CurrentDesign();
const SeTable& CurrentSounds();

// Back to the state before loading: an empty table and empty read buffers (tests).
void ClearDesigns();
