// A battle in progress for the fighter tests: fighter 0 chosen and defined by the test, enemy 0,
// empty pools and effects, and frames driven through the scripted keyboard.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle_definitions.h"
#include "battle/shot_motion.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "world/battle_world.h"

namespace fighter_test {

// Each test edits the definition behind `fighter` (slot 0) and then drives frames. SetUp rebuilds
// the world and fills in the definition before ResetFighterForBattle runs, so the fighter starts
// from these values.
class FighterTest : public ::testing::Test {
  public:
    void SetUp() override {
        // Keys are released and counters reset before the world is rebuilt, so nothing a previous
        // test held is seen as pressed on the first frame.
        ReleaseAllKeys();
        Settings().active = DefaultSystemIni();
        ResetInputCounters();
        SetFrameBudget(kDefaultFrameBudget);
        NewWorld();
        Battle().chosen_fighter = 0;
        Battle().chosen_enemy = 0;
        Battle().phase = kPhasePlaying;
        Boss().state.x = 320.0;
        Boss().state.y = 100.0;

        // The zero-initialized blank is copied over slot 0 first, so no field from a previous test
        // survives; the assignments below are the fighter's only non-zero values.
        static const FighterDef kBlank{};
        fighter = FighterSlotToFill(0);
        *fighter = kBlank;
        fighter->spd = 4;
        fighter->pow = 1;
        // With scount 4 a held Shot fires on frames 1, 5, 9, …, the cadence the control tests
        // count on.
        fighter->scount = 4;
        fighter->shot_speed = 10.0;
        // Base and current stream angles both start at 90 (straight up), so the swing tests
        // measure from the base.
        for (int i = 0; i < kStreams; i++) {
            fighter->base_angle[i] = 90.0;
            Player().stream_angle[i] = 90.0;
        }
        fighter->theta_plus = 5.0;
        fighter->theta_min = 60;
        fighter->theta_max = 120;
        fighter->move_count = 3;
        fighter->stock = 3;
        const int alpha[kBombAlphaLevels] = {168, 142, 124, 104, 84};
        for (int i = 0; i < kBombAlphaLevels; i++) fighter->bomb_data.alpha[i] = alpha[i];
        for (int k = 0; k < kOptions; k++) {
            Player().options.aim[k] = 90.0;
            Player().options.sweep_direction[k] = 1;
        }
        // Runs last, once the definition is complete; it puts the fighter at (320, 400) with 200
        // frames of invulnerability.
        ResetFighterForBattle(World(), BattleDefinitions());
    }
    // Restores the frame budget, which the test-battle keys change, so it cannot leak into the
    // next test.
    void TearDown() override {
        ReleaseAllKeys();
        ResetInputCounters();
        SetFrameBudget(kDefaultFrameBudget);
    }

    static void ReleaseAllKeys() {
        // Turning live input off leaves only the scripted keyboard and pad as input; all 256 key
        // codes are then set up.
        platform::SetLiveInputEnabled(false);
        platform::SetScriptPadConnected(false);
        platform::SetScriptPadBits(0);
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
    }

    // One playing frame with exactly `held` keys down: the loop's keyboard refresh, the battle's
    // button refresh, the fighter update and the motion step.
    static void Frame(std::initializer_list<int> held = {}) {
        // Every key is released first, so a key missing from `held` reads as up on this frame. A
        // key listed in consecutive calls stays down and is not pressed again; the invulnerability
        // toggle relies on this.
        ReleaseAllKeys();
        for (int key : held) platform::SetScriptKey(key, true);
        UpdateKeyboard();
        UpdateButtons();
        UpdateFighter(World(), BattleDefinitions());
        MoveShotsAndBullets(World(), BattleDefinitions());
    }
    static void Frames(int n, std::initializer_list<int> held = {}) {
        for (int i = 0; i < n; i++) Frame(held);
    }

    static int LiveShots(const ProjectilePool& pool) {
        int live = 0;
        // Counts only slots whose live flag is exactly 1.
        for (const PoolSlot& slot : pool.slots) live += slot.live == 1 ? 1 : 0;
        return live;
    }
    static int LiveEffects(const EffectSlots& pool) {
        int live = 0;
        for (const EffectSlot& slot : pool.slots) live += slot.active == 1 ? 1 : 0;
        return live;
    }

    PlayerState& State() { return Player().state; }

    // Not owned: it points into the fighter table and is set in SetUp.
    FighterDef* fighter = nullptr;
};

// The default key layout: Shot left Shift, Bomber X, Auto Z, Burst C.
constexpr int kShot = kKeyLShift;
// Bomber and Auto follow the layout given above for Shot.
constexpr int kBomber = kKeyX;
constexpr int kAuto = kKeyZ;

}  // namespace fighter_test
