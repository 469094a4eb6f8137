// The sizes of the game's fixed tables: one slot per entry of a list file, filled at start-up.
#pragma once

constexpr int kMaxFighters = 256;
constexpr int kMaxEnemies = 256;
constexpr int kMaxLayouts = 256;
constexpr int kMaxDesigns = 256;
constexpr int kMaxTunes = 256;
