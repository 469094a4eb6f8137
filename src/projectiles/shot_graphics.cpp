// The bullet kinds and the burst graphics.
#include "projectiles/shot_graphics.h"

static ShotGraphics shot_table;

const ShotGraphics& ShotTable() { return shot_table; }
ShotGraphics& ShotTableToFill() { return shot_table; }

void ResetBurstValues(PlayerBattleState& battle) {
    battle.burst_level = 0;
    battle.bursts_started = 0;
    battle.burst_time = 0;
}
