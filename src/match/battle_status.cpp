// The one set of battle-wide values, and the battle-wide fighter values.
#include "match/battle_status.h"

static BattleStatus battle_status;
static PlayerBattleState player_battle;

BattleStatus& Battle() { return battle_status; }
PlayerBattleState& PlayerBattle() { return player_battle; }
