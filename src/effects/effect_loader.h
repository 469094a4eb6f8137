// Loading of the effect pools (data/load/effect.txt) and of the looping animations
// (data/load/plus.txt); the pools themselves are in effects/effect_pool.h.
#pragma once

constexpr const char* kEffectListPath = "data/load/effect.txt";
constexpr const char* kPlusListPath = "data/load/plus.txt";

void LoadEffects();
// Empties the effect and animation strips and the read buffers, as at program start (before a
// reload: a second load otherwise leaves what a short file does not name as the first made it).
void ClearEffectLooks();
void LoadPlusEffects();
