// Loading of the effect pools (data/load/effect.txt) and of the looping animations
// (data/load/plus.txt); the pools themselves are in effects/effect_pool.h.
#pragma once

constexpr const char* kEffectListPath = "data/load/effect.txt";
constexpr const char* kPlusListPath = "data/load/plus.txt";

void LoadEffects();
void LoadPlusEffects();
