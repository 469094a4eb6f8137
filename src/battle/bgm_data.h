// One tune of the battle music list.
#pragma once

#include "core/data_files.h"

struct BgmData {
    char name[kPathSize];  // shown under the music selection grid
    int sound;             // handle as the platform returned it (-1 when it failed)
    int loop_ms;           // where the tune restarts when it reaches its end, as read
};
