// The one set of battle-wide values.
#include "battle/battle_status.h"

static BattleStatus battle_status;

BattleStatus& Battle() { return battle_status; }
