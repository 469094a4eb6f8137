// Where a run of spawns into one pool stands.
#pragma once

// A run of spawns with nothing else touching the pool in between (the sparks or items of
// thousands of bullets destroyed in one step): every slot below `taken_below` is known taken, so
// each spawn searches on from there and a full pool is not searched again. Bookkeeping inside one
// step, idle between steps: the state hash and the dump leave it out.
struct SpawnRun {
    bool active = false;
    int taken_below = 0;
};
