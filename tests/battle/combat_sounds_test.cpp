// The battle's sound effects: the bomb against the enemy (never restarted while it still sounds),
// the fighter's destruction, and the burst's rise, cancel and end.
#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "battle/combat_fixture.h"
#include "design/design_loader.h"
#include "fighters/burst.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "screens/screen_test_util.h"
#include "test_util.h"

namespace combat_test {
namespace {

class CombatSoundsTest : public CombatTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        screen_test::MakeGameFolder(dir_, "screens_game");
        test::WriteFile(dir_ / "data/error.txt", "");
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        ClearDesigns();
        ASSERT_TRUE(LoadDesigns());
        CombatTest::SetUp();
        for (int id = 0; id < kSeCount; id++) ASSERT_GT(CurrentSounds().sound[id], 0) << id;
        SoundsPlayed();
    }
    void TearDown() override {
        SoundsPlayed();
        CombatTest::TearDown();
        ClearDesigns();
        chdir_.reset();
    }

    static int Voices(SeId id) {
        return platform::internal::CountSoundingVoices(CurrentSounds().sound[id]);
    }
    // Bit s set when sound s sounds now; stops them all.
    static int SoundsPlayed() {
        int played = 0;
        for (int id = 0; id < kSeCount; id++) {
            if (Voices(static_cast<SeId>(id)) > 0) played |= 1 << id;
            StopSoundMem(CurrentSounds().sound[id]);
        }
        return played;
    }
    static int Bit(SeId id) { return 1 << id; }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(CombatSoundsTest, TheBombSoundsOnceWhileItLastsAgainstTheEnemy) {
    Player().bomb.active = 1;
    Player().bomb.timer = 50;
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Voices(kSeBomb), 1);
    ResolveCombat(World(), BattleDefinitions());
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Voices(kSeBomb), 1) << "a bomb sound still playing is not started again";
    EXPECT_EQ(SoundsPlayed(), Bit(kSeBomb));

    // once it has stopped, the next bomb frame sounds it again
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(SoundsPlayed(), Bit(kSeBomb));
}

TEST_F(CombatSoundsTest, ABulletDestroyingTheFighterSoundsTheBreak) {
    PutBullet(2, 0, 320.0, 400.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Player().state.alive, 0);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeBreak));

    // the automatic bomb of `bomb` 0 saves the fighter without the break
    Settings().active.bomb = 0;
    Player().state.alive = 1;
    PlayerBattle().bombs = 1;
    PutBullet(2, 0, 320.0, 400.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Player().state.alive, 1);
    EXPECT_EQ(SoundsPlayed() & Bit(kSeBreak), 0);
}

TEST_F(CombatSoundsTest, BurstRiseCancelAndEnd) {
    PlayerBattle().gauge_max = 1000.0;
    PlayerBattle().bombs = 0;
    struct Step {
        const char* what;
        double gauge;
        int expected;
    };
    // `bomb` 1: a full gauge starts and raises the burst, the press at level 3 cancels it
    for (const Step s :
         {Step{"start", 1000.0, Bit(kSeBurstUp)}, Step{"level 2", 1000.0, Bit(kSeBurstUp)},
          Step{"level 3", 1000.0, Bit(kSeBurstUp)},
          Step{"cancel at level 3", 1000.0, Bit(kSeBurstDown)},
          Step{"empty gauge, no bombs: nothing", 0.0, 0}}) {
        SCOPED_TRACE(s.what);
        PlayerBattle().gauge = s.gauge;
        PressBurst(World(), BattleDefinitions());
        EXPECT_EQ(SoundsPlayed(), s.expected);
    }

    // the clock running out ends it with the falling sound, on its last frame only
    PlayerBattle().burst_level = 1;
    PlayerBattle().burst_time = 2;
    UpdateBurstClock(World(), BattleDefinitions());
    EXPECT_EQ(SoundsPlayed(), 0);
    UpdateBurstClock(World(), BattleDefinitions());
    EXPECT_EQ(PlayerBattle().burst_level, 0);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeBurstDown));
}

}  // namespace
}  // namespace combat_test
