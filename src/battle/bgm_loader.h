// The battle music list: data/load/bgm.txt, loaded once into a table of tunes in file order.
#pragma once

#include "battle/bgm_data.h"
#include "core/table_sizes.h"

constexpr const char* kBgmListPath = "data/load/bgm.txt";

void LoadBgm();
int TuneCount();
// Tune `index`; an index outside 0..count - 1 gives an empty tune with sound -1.
const BgmData& Tune(int index);
