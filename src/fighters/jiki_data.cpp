// The fighter table and the battle-wide fighter values.
#include "fighters/jiki_data.h"

// About 50 MB, almost all of it shot pools; untouched slots cost no memory until used.
static JikiData fighters[kMaxFighters];
static PlayerBattleState player_battle;

JikiData* FighterSlot(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}

PlayerBattleState& PlayerBattle() { return player_battle; }
