// The fifteen bullet graphics and the burst graphics: data/load/shot.txt.
#pragma once

constexpr const char* kShotListPath = "data/load/shot.txt";

void LoadShotGraphics();
