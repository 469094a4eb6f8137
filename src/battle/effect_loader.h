// The effect pools (data/load/effect.txt) and the looping animations (data/load/plus.txt).
#pragma once

constexpr const char* kEffectListPath = "data/load/effect.txt";
constexpr const char* kPlusListPath = "data/load/plus.txt";

void LoadEffects();
void LoadPlusEffects();
