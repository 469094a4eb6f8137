// The battle flow driven frame by frame inside the test process: selection, the start's resets,
// the pause and result menus, the ranking, check.ini and leaving.
#include "battle/battle_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_menu.h"
#include "battle/bgm_loader.h"
#include "battle/check_ini.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_def.h"
#include "hud/disp_loader.h"
#include "platform/harness.h"
#include "platform/headless_platform.h"
#include "platform/internal.h"
#include "rankings/ranking.h"
#include "screens/screen_test_util.h"
#include "test_util.h"
#include "world/battle_world.h"

namespace {

// Each test drives UpdateBattle directly in its own temporary folder, on the normal battle scene,
// with ten fighters, three enemies, no tunes and every selection block four wide and three high.
class BattleFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // When SetUp fails fatally, gtest skips the test body, so no test runs without the
        // headless platform.
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        // An empty error log is made first. The failed-save tests later search it for their SAVE
        // FAILED line.
        test::WriteFile(dir_ / "data/error.txt", "");
        // From here on, relative paths such as check.ini, rank.txt and scores resolve inside the
        // temporary folder. Resetting this pointer in TearDown restores the old directory.
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        // Only scripted keys reach the game: live input and the scripted pad are off, and all 256
        // scripted keys start released.
        platform::SetLiveInputEnabled(false);
        platform::SetScriptPadConnected(false);
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
        ResetInputCounters();
        ResetSceneState();
        SettingsState& s = Settings();
        // The file, active and edit copies of the settings all start from the defaults, so no
        // setting left by an earlier test changes the flow.
        s.file = s.active = s.edit = DefaultSystemIni();
        s.current_design = 0;
        s.current_layout = 0;
        ClearDesigns();
        StartupBattle();
        BattleStatus& battle = Battle();
        // Ten fighters on a four-by-three grid match the select tests, so Up from 1 lands on 9 in
        // the first test below.
        battle.fighter_count = 10;
        battle.enemy_count = 3;
        battle.music_count = 0;
        SelectionBlock* blocks = CurrentDesign().selection.blocks;
        for (int b = 0; b < kSelectionBlocks; b++) {
            blocks[b].row = 4;
            blocks[b].line = 3;
        }
        // This is the normal battle scene, not kSceneTestBattle; tests that need the test battle
        // set that scene themselves.
        SetScene(kSceneBattle);
    }
    void TearDown() override {
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
        // A tune chosen in a test would otherwise go on sounding into the next test. A value of -1
        // means nothing was chosen.
        if (Battle().chosen_music >= 0) StopSoundMem(Tune(Battle().chosen_music).sound);
        ResetSceneState();
        chdir_.reset();
    }

    // The keyboard is read before the battle update, so a key set just before Frame is seen in
    // that same frame.
    static void Frame() {
        UpdateKeyboard();
        UpdateBattle();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; i++) Frame();
    }
    // Pressed for one frame; released without running another frame, so that what the press
    // chose is seen before the next phase runs.
    static void Press(int key) {
        platform::SetScriptKey(key, true);
        Frame();
        platform::SetScriptKey(key, false);
        // Clearing the counters makes the next Press, even of the same key, count as a fresh
        // one-frame press rather than a held key.
        ResetInputCounters();
    }

    // One tune of `ms` milliseconds, loaded through the music list.
    void LoadOneTune() {
        // The sound is 5000 ms long, and bgm.txt names it "song".
        screen_test::WriteWav(dir_ / "bgm/song.wav", 5000);
        test::WriteFile(dir_ / "data/load/bgm.txt", "name=song\nload=1200,bgm/song.wav\n");
        LoadBgm();
        // An ASSERT inside a helper only returns from the helper; the calling test still goes on
        // after a failure.
        ASSERT_EQ(TuneCount(), 1);
        ASSERT_NE(Tune(0).sound, -1);
        // With one tune, RANDAM is position 1 and NO MUSIC is 2 on the music screen.
        Battle().music_count = 1;
    }

    test::TempDir dir_;

  private:
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(BattleFlowTest, SelectionMovesOncePerFrameAndConfirmsEachScreen) {
    BattleStatus& battle = Battle();
    battle.cursors[0] = 1;
    // Up from 1 wraps into the short last line at 9, as in the grid tests.
    Press(kKeyUp);
    EXPECT_EQ(battle.cursors[0], 9);
    // Right and Down together: Right comes first and is the only move
    platform::SetScriptKey(kKeyRight, true);
    platform::SetScriptKey(kKeyDown, true);
    Frame();
    platform::SetScriptKey(kKeyRight, false);
    platform::SetScriptKey(kKeyDown, false);
    ResetInputCounters();
    // Right from 9 wraps to 0. Had Down also moved, the cursor would be at 4 instead.
    EXPECT_EQ(battle.cursors[0], 0);

    Press(kKeyX);  // Bomber confirms too
    EXPECT_EQ(battle.chosen_fighter, 0);
    EXPECT_EQ(battle.phase, kPhaseEnemySelect);
    // Left from 0 wraps to the last of the three enemies, 2.
    Press(kKeyLeft);
    EXPECT_EQ(battle.cursors[1], 2);
    Press(kKeyEscape);  // so does Pause
    EXPECT_EQ(battle.chosen_enemy, 2);
    EXPECT_EQ(battle.phase, kPhaseMusicSelect);

    // no tunes: position 0 is "RANDAM", which has nothing to draw from
    Press(kKeyLShift);
    EXPECT_EQ(battle.chosen_music, -1);
    EXPECT_EQ(battle.phase, kPhaseStart);
}

TEST_F(BattleFlowTest, HoldingDownRepeatsOnTheMenuRepeatFrames) {
    BattleStatus& battle = Battle();
    // A hundred fighters in a grid one wide: each Down moves by exactly one, so the cursor equals
    // the number of moves made.
    battle.fighter_count = 100;
    CurrentDesign().selection.blocks[0].row = 1;
    platform::SetScriptKey(kKeyDown, true);
    for (int i = 0; i < 29; i++) Frame();  // counts 1..29: moves on 1, 13, 25, 29
    platform::SetScriptKey(kKeyDown, false);
    EXPECT_EQ(battle.cursors[0], 4);
}

TEST_F(BattleFlowTest, RandomMusicDrawsOneOfTheTunes) {
    LoadOneTune();
    BattleStatus& battle = Battle();
    battle.phase = kPhaseMusicSelect;
    battle.cursors[2] = 1;  // "RANDAM" with one tune
    Press(kKeyLShift);
    // With a single tune, RANDAM can only draw tune 0.
    EXPECT_EQ(battle.chosen_music, 0);
    // The confirm moved the phase on to kPhaseStart, so the phase is set back by hand before the
    // second choice.
    battle.phase = kPhaseMusicSelect;
    battle.cursors[2] = 2;  // "NO MUSIC"
    Press(kKeyLShift);
    EXPECT_EQ(battle.chosen_music, -1);
}

TEST_F(BattleFlowTest, StartResetsTheBattleAndGoesToPlaying) {
    BattleStatus& battle = Battle();
    // Every value below is set away from its start, so the single frame in kPhaseStart shows which
    // values it resets and which it keeps.
    battle.phase = kPhaseStart;
    battle.cursors[0] = 5;
    battle.cursors[1] = 2;
    battle.cursors[2] = 1;
    battle.score = ScoreFromValue(987654321);
    battle.hit_value = 777;
    battle.bonus_level = 42;
    battle.items_taken = 3;
    battle.chain_timer = 9;
    battle.shot_hits = 11;
    battle.laser_hits = 12;
    battle.bullet_kills = 13;
    battle.result_written = 1;
    battle.step = 4;
    battle.step_frame = 99;
    battle.barrier_frame = 3;
    // Two live effects, a live HUD item and a gauge fade are added so that their clearing can be
    // checked.
    SpawnEffect(&EffectPool(kDeadEffect), 0, 300, 300, 1.0);
    SpawnEffect(&EffectPool(kShotEffect2), 0, 300, 300, 1.0);
    AnimationCounter(kCenterAnimation) = 3;
    AnimationCounter(kAuraAnimation) = 4;
    AnimationCounter(kTimerAnimation) = 2;
    Hud().items[17].live = 1;
    Hud().gauge_fade = 200;

    Frame();

    EXPECT_EQ(battle.phase, kPhasePlaying);
    EXPECT_EQ(battle.cursors[0], 0);
    EXPECT_EQ(battle.cursors[1], 0);
    EXPECT_EQ(battle.cursors[2], 1) << "the music cursor is not reset";
    EXPECT_EQ(BattleScoreText(), "00000000000000000000");
    // Not every reset is a zero: hit_value restarts at 10 and bonus_level at 1.
    EXPECT_EQ(battle.hit_value, 10);
    EXPECT_EQ(battle.bonus_level, 1);
    EXPECT_EQ(battle.items_taken, 0);
    EXPECT_EQ(battle.chain_timer, 0);
    EXPECT_EQ(battle.shot_hits, 0);
    EXPECT_EQ(battle.laser_hits, 0);
    EXPECT_EQ(battle.bullet_kills, 13) << "bullet kills keep their count";
    EXPECT_EQ(battle.result_written, 0);
    EXPECT_EQ(battle.step, 0);
    EXPECT_EQ(battle.step_frame, 0);
    EXPECT_EQ(battle.barrier_frame, 0);
    EXPECT_EQ(LiveEffectCount(), 0);
    EXPECT_EQ(AnimationCounter(kCenterAnimation), 0);
    EXPECT_EQ(AnimationCounter(kAuraAnimation), 0);
    EXPECT_EQ(AnimationCounter(kTimerAnimation), 2) << "only center and aura restart";
    EXPECT_EQ(LiveItemCount(), 0);
    EXPECT_EQ(Hud().gauge_fade, 0);
    EXPECT_FALSE(test::FileExists(dir_ / "check.ini")) << "a normal battle writes no check.ini";
    EXPECT_EQ(battle.test_battle, 0);
}

TEST_F(BattleFlowTest, MusicStartsLoopingAndKeepsPlayingThroughPauseAndRestart) {
    LoadOneTune();
    BattleStatus& battle = Battle();
    battle.chosen_music = 0;
    battle.phase = kPhaseStart;
    // The start frame begins the tune; CountSoundingVoices then shows it sounding on exactly one
    // voice.
    Frame();
    const int handle = Tune(0).sound;
    EXPECT_EQ(CheckSoundMem(handle), 1);
    EXPECT_EQ(platform::internal::CountSoundingVoices(handle), 1);

    battle.phase = kPhasePause;
    battle.menu_cursor = 0;
    // Down from the first pause item reaches kPauseRestart.
    Press(kKeyDown);
    EXPECT_EQ(battle.menu_cursor, kPauseRestart);
    Press(kKeyLShift);
    EXPECT_EQ(battle.phase, kPhaseStart);
    // The restart passes through kPhaseStart again. Still one voice afterwards means that start
    // left the tune already sounding alone.
    Frame();
    EXPECT_EQ(battle.phase, kPhasePlaying);
    EXPECT_EQ(platform::internal::CountSoundingVoices(handle), 1)
        << "the tune was not started a second time";

    battle.phase = kPhasePause;
    battle.menu_cursor = 0;
    // Up from item 0 wraps round to kPauseLeave.
    Press(kKeyUp);
    EXPECT_EQ(battle.menu_cursor, kPauseLeave);
    Press(kKeyLShift);
    EXPECT_EQ(CheckSoundMem(handle), 0) << "leaving stops the music";
    // A normal battle leaves to the title, with the phase back on fighter selection and no quit,
    // unlike the test battle further down.
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(battle.phase, kPhaseFighterSelect);
    EXPECT_EQ(QuitFlag(), 0);
}

TEST_F(BattleFlowTest, PauseResumesWithBomberPauseOrTheFirstItem) {
    BattleStatus& battle = Battle();
    // Each of these five keys, pressed on item 0, resumes the battle.
    for (int key : {kKeyX, kKeyEscape, kKeyLShift, kKeyZ, kKeyC}) {
        battle.phase = kPhasePause;
        battle.menu_cursor = 0;
        Press(key);
        EXPECT_EQ(battle.phase, kPhasePlaying) << "key " << key;
    }
    // leaving with Bomber held as well is not undone by it
    battle.phase = kPhasePause;
    battle.menu_cursor = kPauseLeave;
    // Confirm on kPauseLeave with Bomber held in the same frame: leaving still happens.
    platform::SetScriptKey(kKeyLShift, true);
    platform::SetScriptKey(kKeyX, true);
    Frame();
    EXPECT_EQ(battle.phase, kPhaseFighterSelect);
    EXPECT_EQ(Scene(), kSceneTitle);
}

TEST_F(BattleFlowTest, TurningToAnotherWindowPausesAPlayingBattleOnly) {
    // an enemy with a body, so that playing frames go on
    ClearEnemies();
    EnemyDef& enemy = EnemyToFill(0);
    enemy.hp_max = 1000;
    enemy.parts[0].image = 1;
    enemy.parts[0].has_block = true;
    enemy.parts[0].hp_break = -1.0;
    BattleStatus& battle = Battle();
    battle.phase = kPhaseStart;
    Frame();
    ASSERT_EQ(battle.phase, kPhasePlaying);
    Frame();
    platform::SimulateFocusLoss();
    Frame();
    // A focus loss while playing pauses the battle with the cursor on item 0, the resume item.
    EXPECT_EQ(battle.phase, kPhasePause);
    EXPECT_EQ(battle.menu_cursor, 0);
    // paused or choosing, losing the focus changes nothing
    for (int phase : {kPhasePause, kPhaseEnemySelect}) {
        battle.phase = phase;
        platform::SimulateFocusLoss();
        Frame();
        EXPECT_EQ(battle.phase, phase);
    }
}

TEST_F(BattleFlowTest, ResultMenuStartsOnRetryUnlessThePauseLeftTheCursorOnBack) {
    struct Case {
        int cursor_before;
        int expected;
    };
    // Cursor 0 before the result becomes 1 (retry), 1 stays 1, and only 2 (back) is kept.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        for (int phase : {kPhaseGameOver, kPhaseEnemyDefeated}) {
            BattleStatus& battle = Battle();
            battle.test_battle = 1;  // no ranking file in this test
            battle.result_written = 0;
            battle.phase = phase;
            battle.menu_cursor = c.cursor_before;
            Frame();
            EXPECT_EQ(battle.menu_cursor, c.expected) << "from " << c.cursor_before;
        }
    }
    BattleStatus& battle = Battle();
    Press(kKeyDown);
    // The result menu runs from 1 to 2, so Down from 2 wraps to 1 and Up from 1 wraps to 2.
    EXPECT_EQ(battle.menu_cursor, 1) << "down from back wraps to retry";
    Press(kKeyUp);
    EXPECT_EQ(battle.menu_cursor, 2) << "up from retry wraps to back";
    Press(kKeyDown);
    // Down returns to retry, and Bomber confirms it just as in the selection.
    Press(kKeyX);  // retry
    EXPECT_EQ(battle.phase, kPhaseStart);
}

TEST_F(BattleFlowTest, TheResultIsRankedAndWrittenOncePerNormalBattle) {
    // rank.txt exists once LoadRanking has run; its text is kept to show that the save changed it.
    LoadRanking(0, "rank.txt");
    const std::string default_text = test::ReadFile(dir_ / "rank.txt");
    BattleStatus& battle = Battle();
    battle.chosen_enemy = 0;
    // A score above every default entry, so it must take row 0.
    battle.score = ScoreFromValue(99999999999ULL);
    battle.phase = kPhaseEnemyDefeated;
    Frame();
    EXPECT_EQ(battle.result_written, 1);
    EXPECT_EQ(CompareScores(GetRanking(0).row[0], battle.score), 0);
    EXPECT_NE(test::ReadFile(dir_ / "rank.txt"), default_text);

    // The file is removed so that any second save would make it again.
    std::filesystem::remove(dir_ / "rank.txt");
    Frames(3);
    EXPECT_FALSE(test::FileExists(dir_ / "rank.txt")) << "written once";
    // If row 1 differs from the score, the score was not inserted a second time below itself.
    EXPECT_NE(CompareScores(GetRanking(0).row[1], battle.score), 0) << "entered once";
}

TEST_F(BattleFlowTest, AScoreThatCannotBeWrittenIsShownLoggedAndKeptInMemory) {
    LoadRanking(0, "rank.txt");
    const std::string before = test::ReadFile(dir_ / "rank.txt");
    BattleStatus& battle = Battle();
    battle.chosen_enemy = 0;
    battle.score = ScoreFromValue(99999999999ULL);
    battle.phase = kPhaseGameOver;
    {
        // Writes to rank.txt fail at the write step only while this guard lives, that is, for this
        // one frame.
        test::FailingWrites full_disk(WriteStep::kWrite, "rank.txt");
        Frame();
    }
    EXPECT_EQ(CurrentNotice(), "The score could not be recorded: No space left on device");
    EXPECT_EQ(CompareScores(GetRanking(0).row[0], battle.score), 0) << "kept in memory";
    // The failed save leaves the old file untouched, while the ranking in memory already holds the
    // new score.
    EXPECT_EQ(test::ReadFile(dir_ / "rank.txt"), before) << "the old file stands";
    EXPECT_NE(test::ReadFile(dir_ / "data/error.txt")
                  .find("SAVE FAILED -> rank.txt: No space left on device\n"),
              std::string::npos);
    // The notice stays while the result screen runs. Press confirms retry, and the following frame
    // runs kPhaseStart, which clears the notice.
    Frames(5);
    EXPECT_FALSE(CurrentNotice().empty()) << "shown while the result screen is";
    Press(kKeyLShift);  // retry
    Frame();
    EXPECT_EQ(CurrentNotice(), "") << "the next battle starts without it";
}

// Faults made for real rather than through the write hook: what the player is told for each.
TEST_F(BattleFlowTest, RealFaultsOfTheRankingFileAreShownWithTheirReason) {
    // Each case spoils the path in its own way before LoadRanking, and the notice carries the
    // reason text of the resulting system error.
    const struct {
        const char* name;
        const char* file;
        void (*spoil)();
        const char* notice;
    } cases[] = {
        {"a folder where the file should be", "scores",
         [] { std::filesystem::create_directories("scores"); },
         "The score could not be recorded: Is a directory"},
        {"its folder removed while the game ran", "gone/rank.txt",
         [] { std::filesystem::remove_all("gone"); },
         "The score could not be recorded: No such file or directory"},
        {"a plain file where its folder should be", "plain/rank.txt",
         [] {
             std::filesystem::remove_all("plain");
             test::WriteFile("plain", "x");
         },
         "The score could not be recorded: Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are remade on every pass, so each case starts from the same tree before its
        // own spoil step.
        std::filesystem::create_directories("gone");
        std::filesystem::create_directories("plain");
        // Clearing the notice and the rankings keeps the previous case's message and score out of
        // this one.
        ClearNotice();
        ClearRankings();
        c.spoil();
        LoadRanking(0, c.file);
        BattleStatus& battle = Battle();
        // A normal battle, so the result is ranked and saved.
        battle.test_battle = 0;
        battle.result_written = 0;
        battle.chosen_enemy = 0;
        battle.score = ScoreFromValue(99999999999ULL);
        battle.phase = kPhaseGameOver;
        Frame();
        EXPECT_EQ(CurrentNotice(), c.notice);
        EXPECT_EQ(CompareScores(GetRanking(0).row[0], battle.score), 0) << "kept in memory";
    }
}

TEST_F(BattleFlowTest, ATestBattleIsNeverRankedAndLeavingItEndsTheProgram) {
    LoadRanking(0, "rank.txt");
    // With the file removed, its absence afterwards shows the test battle saved nothing.
    std::filesystem::remove(dir_ / "rank.txt");
    const Score top_before = GetRanking(0).row[0];
    BattleStatus& battle = Battle();
    SetScene(kSceneTestBattle);
    battle.test_battle = 1;
    battle.chosen_enemy = 0;
    battle.score = ScoreFromValue(99999999999ULL);
    battle.phase = kPhaseGameOver;
    // result_written is set even though nothing was ranked, so the result handling still runs only
    // once.
    Frames(2);
    EXPECT_EQ(battle.result_written, 1);
    EXPECT_EQ(CompareScores(GetRanking(0).row[0], top_before), 0);
    EXPECT_FALSE(test::FileExists(dir_ / "rank.txt"));

    // Up from retry wraps to back. Confirming back in a test battle sets the quit flag and leaves
    // the scene as it is.
    Press(kKeyUp);
    Press(kKeyLShift);
    EXPECT_EQ(QuitFlag(), 1);
    EXPECT_EQ(Scene(), kSceneTestBattle);
}

TEST_F(BattleFlowTest, TheFirstTestBattleStartWritesCheckIniOnce) {
    BattleStatus& battle = Battle();
    SetScene(kSceneTestBattle);
    battle.chosen_fighter = 3;
    battle.chosen_enemy = 1;
    battle.chosen_music = -1;
    battle.phase = kPhaseStart;
    Frame();
    // The first start in kSceneTestBattle sets test_battle and writes fighter, enemy and music
    // under the keys jiki, enemy and bgm.
    EXPECT_EQ(battle.test_battle, 1);
    EXPECT_EQ(test::ReadFile(dir_ / "check.ini"), "jiki=3\nenemy=1\nbgm=-1\n");

    // The file is removed to see whether the second start writes it again.
    std::filesystem::remove(dir_ / "check.ini");
    battle.chosen_fighter = 4;
    battle.phase = kPhaseStart;
    Frame();
    EXPECT_FALSE(test::FileExists(dir_ / "check.ini")) << "a second start writes nothing";
}

TEST_F(BattleFlowTest, ATestBattleWhoseCheckIniCannotBeWrittenStartsAndSaysSo) {
    BattleStatus& battle = Battle();
    SetScene(kSceneTestBattle);
    battle.chosen_fighter = 3;
    battle.chosen_enemy = 1;
    battle.chosen_music = -1;
    battle.phase = kPhaseStart;
    {
        // The rename step fails, so the file never appears under its own name.
        test::FailingWrites read_only(WriteStep::kRename, "check.ini");
        Frame();
    }
    EXPECT_EQ(battle.test_battle, 1);
    EXPECT_NE(battle.phase, kPhaseStart) << "the battle starts all the same";
    EXPECT_FALSE(test::FileExists(dir_ / "check.ini"));
    EXPECT_EQ(CurrentNotice(), "This test battle will not be remembered: Read-only file system");
    EXPECT_NE(test::ReadFile(dir_ / "data/error.txt").find("SAVE FAILED -> check.ini: "),
              std::string::npos);
}

TEST_F(BattleFlowTest, LeavingANormalBattleOpensTheTitleOnItsMenuPage) {
    BattleStatus& battle = Battle();
    battle.test_battle = 0;
    battle.result_written = 1;
    battle.phase = kPhaseGameOver;
    // Cursor 2 is back, and Pause confirms it here; a normal battle then returns to the title.
    battle.menu_cursor = 2;
    Press(kKeyEscape);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(battle.phase, kPhaseFighterSelect);
}

TEST(BattleFlowCheckIni, ReadsWhatItWritesAndZeroesBrokenLines) {
    test::TempDir dir;
    test::ScopedChdir inside(dir.path());  // the game folder, the only place the game writes
    const std::string path = "check.ini";
    // CheckIni's fields in order are fighter, enemy and music, as the reads below show.
    ASSERT_TRUE(WriteCheckIni(path.c_str(), CheckIni{7, 2, -1}));
    CheckIni read{};
    ASSERT_TRUE(ReadCheckIni(path.c_str(), &read));
    EXPECT_EQ(read.fighter, 7);
    EXPECT_EQ(read.enemy, 2);
    EXPECT_EQ(read.music, -1);

    // A CRLF ending is accepted after jiki, and the missing or unknown keys read as 0 rather than
    // keeping the earlier 2 and -1.
    test::WriteFile(path, "jiki=5\r\nfoe=2\n");
    ASSERT_TRUE(ReadCheckIni(path.c_str(), &read));
    EXPECT_EQ(read.fighter, 5);
    EXPECT_EQ(read.enemy, 0);
    EXPECT_EQ(read.music, 0);
    // A missing file makes ReadCheckIni return false.
    EXPECT_FALSE(ReadCheckIni("missing.ini", &read));
}

TEST(BattleFlowScroll, TheTwoCopiesWrapAtTheScrollSize) {
    struct Case {
        double speed;
        double y;
        double expected;
    };
    // With scroll_size 100: -2 from -100 comes out at 98, which is 200 above -102, while -2 from
    // -99 stays at -101. 3 from 97 comes out at -100, which is 200 below 100.
    const Case cases[] = {
        {-2.0, 0.0, -2.0}, {-2.0, -100.0, 98.0}, {-2.0, -99.0, -101.0},
        {3.0, 96.0, 99.0}, {3.0, 97.0, -100.0},  {3.0, -100.0, -97.0},
    };
    // ClearDesigns at the start and the end keeps this test from depending on, or changing, the
    // designs other tests see.
    ClearDesigns();
    BattleWorld& world = NewWorld();
    Settings().current_design = 0;
    SelectionSection& selection = CurrentDesign().selection;
    selection.scroll_size = 100;
    for (const Case& c : cases) {
        selection.scroll_speed = c.speed;
        // Both copies start at the same y, so each must end at the same expected value.
        world.backdrops[0] = BackdropScroll{true, {c.y, c.y}};
        ScrollBattleBackground(world);
        EXPECT_DOUBLE_EQ(world.backdrops[0].y[0], c.expected) << c.speed << " from " << c.y;
        EXPECT_DOUBLE_EQ(world.backdrops[0].y[1], c.expected);
    }
    ClearDesigns();
}

// A design's background starts at 0 and one scroll size up, and runs on in the battle world.
TEST(BattleFlowScroll, ADesignStartsAtItsOwnStartAndRunsOnInTheWorld) {
    ClearDesigns();
    BattleWorld& world = NewWorld();
    Settings().current_design = 1;
    SelectionSection& selection = CurrentDesign().selection;
    selection.scroll_size = 100;
    selection.scroll_speed = 3.0;
    // Before any scroll, BackdropNow gives the design's starting pair: 0 and -scroll_size.
    const BackdropScroll start = BackdropNow(world, 1, selection);
    EXPECT_DOUBLE_EQ(start.y[0], 0.0);
    EXPECT_DOUBLE_EQ(start.y[1], -100.0);
    ScrollBattleBackground(world);
    EXPECT_DOUBLE_EQ(BackdropNow(world, 1, selection).y[0], 3.0);
    EXPECT_DOUBLE_EQ(BackdropNow(world, 1, selection).y[1], -97.0);
    EXPECT_DOUBLE_EQ(BackdropNow(world, 0, selection).y[0], 0.0) << "each design its own";
    // Design number kMaxDesigns still gets the starting pair, unchanged by the scroll.
    EXPECT_DOUBLE_EQ(BackdropNow(world, kMaxDesigns, selection).y[1], -100.0);
    Settings().current_design = 0;
    ClearDesigns();
}

}  // namespace
