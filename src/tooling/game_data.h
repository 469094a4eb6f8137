// The game's data in the start-up's fixed order: the game, the data checker, the pattern sheets,
// the soak and the benchmarks all load through it, so they load what the game loads.
#pragma once

// The start-up's loading, in its fixed order (the data checker runs the same steps): a fresh
// battle world, then fighters, enemies with their patterns and rankings, shot graphics, layouts,
// effects and music, then the battle's start-up hook. false when the fighter list is missing.
bool LoadGameData(bool remembered_test_battle = true);
// The screen designs, then the maker's samples. false when either list is missing.
bool LoadMenusAndMaker();
// The first of the required lists (fighters, designs, the maker's samples) that cannot be read,
// as the game names it; nullptr when every one can.
const char* MissingRequiredList();
