// The definitions of the battle in play.
#include "battle/battle_definitions.h"

#include "core/settings.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "hud/disp_loader.h"
#include "projectiles/shot_graphics.h"
#include "world/battle_world.h"

// Built afresh on each call from World().status and Settings(). fighter is whatever FighterSlot
// returns for the chosen slot, and the effect and animation entries point at entry 0 of their
// tables.
Definitions BattleDefinitions() {
    const BattleStatus& battle = World().status;
    Definitions defs{};
    defs.fighter = FighterSlot(battle.chosen_fighter);
    defs.enemy = &GetEnemy(battle.chosen_enemy);
    defs.patterns = PatternsOf(battle.chosen_enemy);
    defs.shots = &ShotTable();
    defs.layout = &Layout(Settings().current_layout);
    defs.effect_strips = &EffectLook(0);
    defs.animation_strips = &PlusAnimation(0);
    return defs;
}
