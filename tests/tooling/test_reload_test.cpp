// The test battle's reload (F5), frame by frame inside the test process on a copy of the default
// game: an edited pattern reaches the battle, which restarts; a file that cannot be read keeps
// the old data; a file with a problem reloads and shows the finding.
#include "tooling/test_reload.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "battle/battle_definitions.h"
#include "battle/battle_flow.h"
#include "battle/practice.h"
#include "battle/test_overlay.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "enemies/enemy_behaviour.h"
#include "hud/disp_loader.h"
#include "integration/default_game.h"
#include "platform/harness.h"
#include "platform/headless_platform.h"
#include "projectiles/shot_graphics.h"
#include "screens/menu_screens.h"
#include "test_util.h"
#include "tooling/game_data.h"
#include "world/battle_world.h"

namespace {

// Drifter, the default boss that opens with alternate.txt (speed 3) from its first frame
constexpr const char* kCheckIni = "jiki=0\nenemy=3\nbgm=-1\n";
// Matches enemy=3 in kCheckIni; after a reload the tests check that Battle().chosen_enemy still
// holds this value, so the restart keeps the boss that check.ini chose.
constexpr int kDrifter = 3;

// Each test runs in a fresh temporary copy of the default game. Its check.ini picks fighter 0,
// enemy 3 and no music, and the fixture expects this to start the game in the test battle.
class TestReload : public ::testing::Test {
  protected:
    // The order matters. The platform starts before anything else. The working directory moves
    // into the copy so that relative paths like data/danmaku/... resolve there. Live input is
    // turned off and all 256 script keys are cleared, so only the tests' scripted keys drive the
    // game. Settings go back to the built-in defaults before the data is loaded.
    void SetUp() override {
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        test::CopyDefaultGame(dir_.path());
        test::WriteFile(dir_ / "check.ini", kCheckIni);
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        platform::SetLiveInputEnabled(false);
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
        ResetInputCounters();
        ResetSceneState();
        SettingsState& s = Settings();
        s.file = s.active = s.edit = DefaultSystemIni();
        ASSERT_TRUE(LoadGameData());
        ASSERT_TRUE(LoadMenusAndMaker());
        ApplyDisplaySettings(DesignCount(), LayoutCount());
        ASSERT_EQ(Scene(), kSceneTestBattle);
    }
    // Keys are cleared and the scene reset before the working directory is restored. chdir_ is
    // reset here explicitly, which puts the old directory back while the temporary directory still
    // exists.
    void TearDown() override {
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
        ResetSceneState();
        chdir_.reset();
    }

    // One loop pass is one frame: read the keyboard, handle the practice keys, act on any reload
    // the keys asked for, then step the battle. A reload requested in a frame therefore lands
    // before that frame's battle update.
    static void Frames(int count) {
        for (int i = 0; i < count; i++) {
            UpdateKeyboard();
            UpdatePracticeKeys(World(), BattleDefinitions());
            ReloadOnRequest();
            UpdateBattle();
        }
    }
    // Holds the key for one frame and releases it for one more, so every Press costs two frames
    // and the next Press starts from a released key.
    static void Press(int key) {
        platform::SetScriptKey(key, true);
        Frames(1);
        platform::SetScriptKey(key, false);
        Frames(1);
    }
    static void PressReload() { Press(kReloadKey); }
    // Each speed the live enemy bullets have, in tenths.
    static std::set<long> BulletSpeeds() {
        std::set<long> speeds;
        for (int kind = 0; kind < kBulletKinds; kind++) {
            for (const PoolSlot& slot : EnemyBulletPool(kind)->slots) {
                if (slot.live) speeds.insert(static_cast<long>(slot.speed * 10 + 0.5));
            }
        }
        return speeds;
    }
    // Replaces only the first occurrence of `from`. The test fails if `from` is missing. The file
    // is rewritten in place inside the copied game.
    void EditPattern(const std::string& from, const std::string& to) {
        const std::string path = dir_ / "data/danmaku/alternate.txt";
        std::string text = test::ReadFile(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        test::WriteFile(path, text);
    }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(TestReload, AnEditedPatternReachesTheRestartedBattle) {
    // Holding the shot for the whole run makes the boss lose hit points, which is what the restart
    // check at the reload relies on.
    platform::SetScriptKey(kKeyLShift, true);  // firing all the way
    Frames(600);
    ASSERT_EQ(Battle().phase, kPhasePlaying);
    // spd=3 in alternate.txt shows up as 30 in tenths.
    ASSERT_EQ(BulletSpeeds().count(30), 1u) << "alternate.txt's bullets fly";
    ASSERT_LT(Boss().state.hp, BattleDefinitions().enemy->hp_max);

    // The edit changes the same line that produced speed 30, so after the reload the bullets
    // should fly at 70.
    EditPattern("spd=3\n", "spd=7\n");
    PressReload();
    EXPECT_EQ(Battle().phase, kPhasePlaying);
    // Hit points back at the maximum show that the battle started again rather than carrying on.
    EXPECT_EQ(Boss().state.hp, BattleDefinitions().enemy->hp_max) << "the battle restarted";
    EXPECT_EQ(Battle().chosen_fighter, 0);
    EXPECT_EQ(Battle().chosen_enemy, kDrifter);
    ASSERT_FALSE(Screens().test_battle.report.empty());
    EXPECT_EQ(Screens().test_battle.report[0], "RELOADED (F5): the data is clean");
    // After 300 frames the old bullets are gone, so only the new speed may remain.
    Frames(300);
    EXPECT_EQ(BulletSpeeds().count(70), 1u);
    EXPECT_EQ(BulletSpeeds().count(30), 0u);
    // The line appearing twice in a row would mean the reload appended the start-up checks to the
    // log again.
    EXPECT_EQ(test::ReadFile(dir_ / "data/error.txt").find("JIKI ALL OK\nJIKI ALL OK"),
              std::string::npos)
        << "the start-up's log is left as it was";
}

TEST_F(TestReload, AFileThatCannotBeReadKeepsTheOldData) {
    Frames(300);
    const long hp = Boss().state.hp;
    // With the pattern file gone, the reload's read fails.
    std::filesystem::remove(dir_ / "data/danmaku/alternate.txt");
    PressReload();
    ASSERT_FALSE(Screens().test_battle.report.empty());
    const std::string expected = "NOT RELOADED (F5): data/danmaku/alternate.txt cannot be read";
    // rfind(expected, 0) == 0 is a prefix test: the report may add more text after the expected
    // start.
    EXPECT_EQ(Screens().test_battle.report[0].rfind(expected, 0), 0u)
        << Screens().test_battle.report[0];
    // A restart would have put the hit points back to the maximum. Not rising shows the battle
    // kept running on the old data.
    EXPECT_LE(Boss().state.hp, hp) << "the battle went on";
    Frames(100);
    // Only speed 30 is left, which shows the pattern loaded before the failed reload is still the
    // one in use.
    EXPECT_EQ(BulletSpeeds(), (std::set<long>{30}));
}

TEST_F(TestReload, AFileWithAProblemReloadsAndShowsTheFinding) {
    Frames(60);
    // The misspelt key leaves the line without the "spd=" it needs, which yields the findings
    // checked below.
    EditPattern("spd=3\n", "speed=7\n");
    PressReload();
    // The size is asserted as at least 2 before it is asserted as exactly 3, so the first failure
    // message already says whether any finding was shown at all.
    ASSERT_GE(Screens().test_battle.report.size(), 2u);
    ASSERT_EQ(Screens().test_battle.report.size(), 3u);
    EXPECT_EQ(Screens().test_battle.report[0], "RELOADED (F5): 2 findings");
    EXPECT_EQ(Screens().test_battle.report[1],
              "data/danmaku/alternate.txt:5: expected \"spd=\", found \"speed=7\": its value is "
              "carried over from an earlier read");
    EXPECT_EQ(Screens().test_battle.report[2].rfind(
                  "data/danmaku/alternate.txt:5: the next 6 reads stop here", 0),
              0u)
        << Screens().test_battle.report[2];
    // After kTestReportFrames frames the report is cleared.
    Frames(kTestReportFrames);
    EXPECT_TRUE(Screens().test_battle.report.empty()) << "shown for a few seconds";
}

// --watch: a save (in place, or a new file renamed over the old, as editors do) reloads once,
// when the saving has settled; a file the data does not use changes nothing.
TEST_F(TestReload, WatchReloadsOncePerSave) {
    // 30 quiet frames with watching on must produce no reload.
    WatchForChanges(true);
    Frames(30);
    EXPECT_EQ(ReloadsOnChange(), 0);
    EditPattern("spd=3\n", "spd=5\n");
    Frames(2);
    const std::string path = dir_ / "data/danmaku/alternate.txt";
    std::string text = test::ReadFile(path);
    text.replace(text.find("spd=5\n"), 6, "spd=7\n");
    test::WriteFile(path + ".new", text);
    std::filesystem::rename(path + ".new", path);
    Frames(40);
    EXPECT_EQ(ReloadsOnChange(), 1);
    ASSERT_FALSE(Screens().test_battle.report.empty());
    EXPECT_EQ(Screens().test_battle.report[0], "RELOADED (a file changed): the data is clean");
    platform::SetScriptKey(kKeyLShift, true);
    Frames(300);
    EXPECT_EQ(BulletSpeeds().count(70), 1u);
    EXPECT_EQ(BulletSpeeds().count(30), 0u);
    EXPECT_EQ(ReloadsOnChange(), 1) << "nothing changed since";
    // A new file that no list names must not start a reload.
    test::WriteFile(dir_ / "data/danmaku/notes.txt", "not named by any list");
    Frames(40);
    EXPECT_EQ(ReloadsOnChange(), 1);
    // Turns watching off so it does not carry into the next test.
    WatchForChanges(false);
}

}  // namespace

namespace {

// F6 through the headless runner: reloading and playing the battle again up to the moment lands
// on the very state the battle had, and it goes on as it would have without F6.
TEST(TestReloadHeadless, F6LandsOnTheSamePassAndPlaysOnAsBefore) {
    // Two headless runs share seed 7 and the same moves. The only difference is that the f6 run
    // adds an F6 press at frame 300. Each run dumps its state at frames 300 and 419.
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    test::WriteFile(game / "check.ini", "jiki=0\nenemy=0\nbgm=-1\n");
    const std::string moves =
        "5 down LSHIFT\n40 down RIGHT\n70 up RIGHT\n100 down LEFT\n160 up LEFT\n200 press X\n"
        "250 down UP\n262 up UP\n";
    test::WriteFile(game / "plain.txt", moves);
    test::WriteFile(game / "f6.txt", moves + "300 press F6\n");
    // Apart from the input file and the dump names, both runs get the same command line.
    for (const char* name : {"plain", "f6"}) {
        const std::string n(name);
        const test::RunResult run =
            test::RunTelum({"--game-dir", game.path().string(), "--headless", "--no-draw", "--seed",
                            "7", "--input", game / (n + ".txt"), "--frames", "420", "--dump-at",
                            "300:" + (game / (n + "-300.json")), "--dump-at",
                            "419:" + (game / (n + "-419.json"))});
        ASSERT_EQ(run.status, 0) << run.output;
    }
    for (const char* pass : {"-300.json", "-419.json"}) {
        auto plain = nlohmann::json::parse(test::ReadFile(game / (std::string("plain") + pass)));
        auto f6 = nlohmann::json::parse(test::ReadFile(game / (std::string("f6") + pass)));
        // The F6 report is still present in both dumps. It is removed from both before comparing,
        // so everything else must match.
        ASSERT_FALSE(f6["test_report"].empty()) << pass;
        EXPECT_EQ(f6["test_report"][0], "RELOADED AND REPLAYED 300 FRAMES (F6): the data is clean");
        plain.erase("test_report");
        f6.erase("test_report");
        EXPECT_EQ(plain, f6) << pass;
        // The boss has taken damage by each dump, so the equality above compares a battle in
        // progress, not two untouched starts.
        EXPECT_LT(plain["enemy"]["hp"].get<long>(), plain["enemy"]["hp_max"].get<long>());
    }
}

}  // namespace

// Page Down walks the boss's hit-point windows from the top; each press restarts the battle with
// the boss at the top of the window, and a reload (F5) starts in the same window again.
TEST_F(TestReload, PracticeStartsTheBattleAtTheTopOfAHitPointWindow) {
    Frames(30);
    // Windows are derived from the loaded patterns. The test needs at least two for the steps
    // below to mean anything.
    const std::vector<PracticeWindow> windows = PracticeWindows(BattleDefinitions().patterns);
    ASSERT_GE(windows.size(), 2u) << "Drifter's patterns change with its hit points";
    const int hp_max = BattleDefinitions().enemy->hp_max;
    ASSERT_EQ(Boss().state.hp, hp_max);

    // Window 0 is the whole fight, and pressing up there stays at 0.
    Press(kPracticeUpKey);
    EXPECT_EQ(Battle().practice_window, 0) << "nothing above the whole fight";
    // Window w (counting from 1) starts the boss at the top of windows[w - 1]. Each press must
    // restart the battle, so the boss enters again.
    for (size_t w = 1; w <= windows.size(); w++) {
        Press(kPracticeDownKey);
        ASSERT_EQ(Battle().practice_window, static_cast<int>(w));
        EXPECT_EQ(Battle().phase, kPhasePlaying);
        EXPECT_EQ(Boss().state.hp, PracticeHitPoints(hp_max, windows[w - 1])) << w;
        EXPECT_TRUE(Boss().state.entering) << "a fresh start: the boss enters again";
    }
    // One more press below the last window stays at the last window.
    Press(kPracticeDownKey);
    EXPECT_EQ(Battle().practice_window, static_cast<int>(windows.size())) << "nothing below";
    const int bottom = PracticeHitPoints(hp_max, windows.back());
    EXPECT_LT(bottom, hp_max);

    // The reload keeps the chosen window and restarts at the same hit points.
    PressReload();
    EXPECT_EQ(Battle().practice_window, static_cast<int>(windows.size()));
    EXPECT_EQ(Boss().state.hp, bottom) << "the reload starts in the same window";

    // Pressing up once per window walks back to window 0.
    for (size_t w = windows.size(); w > 0; w--) Press(kPracticeUpKey);
    EXPECT_EQ(Battle().practice_window, 0);
    EXPECT_EQ(Boss().state.hp, hp_max) << "window 0 is the whole fight again";
}
