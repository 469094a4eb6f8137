// Where the battle-wide values and the battle-wide fighter values of the battle in play are.
#include "match/battle_status.h"

// the battle world's; see BindBattleStatus
static BattleStatus* battle_status;
static PlayerBattleState* player_battle;

BattleStatus& Battle() { return *battle_status; }
PlayerBattleState& PlayerBattle() { return *player_battle; }

void BindBattleStatus(BattleStatus& status, PlayerBattleState& player) {
    battle_status = &status;
    player_battle = &player;
}
