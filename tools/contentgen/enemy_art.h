// Pictures of enemy parts: hulls, wings, turrets, armour plates, pods and cores, shaded metal with
// neon trim, drawn to the part's exact size.
#pragma once
#include <cstdint>

#include "raster.h"

namespace contentgen {

enum class PartShape { kHull, kWing, kTurret, kPlate, kPod, kCore, kHalo, kSpire };

// mirror flips the picture left to right (for the right-hand copy of a pair).
Image DrawEnemyPart(PartShape shape, int w, int h, Color metal, Color trim, uint64_t seed, bool mirror);

}  // namespace contentgen
