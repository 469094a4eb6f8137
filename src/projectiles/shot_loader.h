// Loading of the fifteen bullet graphics and the burst graphics: data/load/shot.txt and the
// burst file it names.
#pragma once

constexpr const char* kShotListPath = "data/load/shot.txt";

void LoadShotGraphics();
