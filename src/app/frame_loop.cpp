// Start-up, the main loop and shutdown.
#include "app/frame_loop.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/frame_log.h"
#include "app/frame_rate.h"
#include "app/scene_table.h"
#include "app/screenshots.h"
#include "app/window_settings.h"
#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "core/data_files.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "core/texts.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "effects/effect_loader.h"
#include "enemies/enemy_loader.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "maker/sample_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_loader.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"
#include "tooling/battle_replay.h"
#include "tooling/game_data.h"
#include "tooling/headless_runner.h"
#include "tooling/replay_watch.h"
#include "tooling/state_dump.h"
#include "tooling/test_reload.h"
#include "world/battle_world.h"

// a replay whose battle this game cannot set up is a bad input script
static constexpr int kExitBadReplay = 2;

static FrameRateMeter frame_rate;

// The two lines change once a second; in between they are only drawn.
static void DrawFrameRate() {
    frame_rate.Measure(FrameCounter(), GetNowCount());
    NoteFrameTimeAverage(frame_rate.AverageMs());
    if (frame_rate.RateText()[0] == '\0') return;
    const unsigned int white = GetColor(255, 255, 255);
    DrawFormatString(0, 0, white, "%s", frame_rate.RateText());
    DrawFormatString(0, 20, white, "%s", frame_rate.TimeText());
}

// The notice band: at the foot of the picture, or just above the design's description window
// where the window would be under it (the title's description of an item and a notice must both
// read).
static constexpr int kNoticeTop = 436;
static constexpr int kNoticeHeight = 30;
static constexpr int kNoticeGap = 6;

static int NoticeTop() {
    const TitleSection& title = CurrentDesign().title;
    int width = 0;
    int height = 0;
    if (GetGraphSize(title.window, &width, &height) != 0 || height <= 0) return kNoticeTop;
    const int window_top = ToPixel(title.window_glide.set_y);
    const int window_bottom = window_top + height;
    const bool overlaps = window_top < kNoticeTop + kNoticeHeight && window_bottom > kNoticeTop;
    // a window too high up to leave room above it keeps the band at the foot
    const int above = window_top - kNoticeGap - kNoticeHeight;
    return overlaps && above >= 0 ? above : kNoticeTop;
}

// A notice goes over whatever the scene drew: a dark band with a light edge, readable on any
// design. The draw state is left as the scene left it.
static void DrawNotice() {
    const std::string& text = CurrentNotice();
    if (text.empty()) return;
    constexpr int kScreenWidth = 640;
    constexpr int kPadding = 12;
    const int top = NoticeTop();
    const int text_width = GetDrawStringWidth(text.c_str(), static_cast<int>(text.size()));
    const int width = std::min(kScreenWidth - 16, text_width + 2 * kPadding);
    const int left = (kScreenWidth - width) / 2;
    const KeptDrawState kept;
    SetDrawBlendMode(BlendMode::kAlpha, 210);
    DrawBox(left, top, left + width, top + kNoticeHeight, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    DrawBox(left, top, left + width, top + kNoticeHeight, GetColor(255, 200, 80), 0);
    DrawFormatString(left + kPadding, top + 7, GetColor(255, 255, 255), "%s", text.c_str());
}

// What writes killed half-way left in the folders the game writes to: the game folder, data/,
// the lists, the fighters' folder and each ranking's folder.
static void RemoveLeftoversOfKilledWrites() {
    // the maker's fighters go to data/jiki
    for (const char* folder : {".", "data", "data/load", "data/jiki", kReplayFolder}) {
        RemoveWriteLeftovers(folder);
    }
    for (int enemy = 0; enemy < EnemyCount(); enemy++) {
        TidyRankReplays(GetRanking(enemy).file_name);
        const std::string file = HostPath(GetRanking(enemy).file_name);
        const size_t slash = file.rfind('/');
        if (file.empty()) continue;
        RemoveWriteLeftovers(slash == std::string::npos ? "." : file.substr(0, slash).c_str());
    }
}

// A start that cannot go on says on the terminal what is missing and where the game looked, as
// well as in the load log.
static void ReportFailedStart() {
    std::error_code ec;
    const std::string folder = platform::FsString(std::filesystem::current_path(ec));
    const char* missing = MissingRequiredList();
    std::fprintf(stderr, "telum: cannot start: %s is missing from the game folder %s\n",
                 missing != nullptr ? missing : "a required list", folder.c_str());
    if (std::filesystem::is_regular_file(kLoadErrorLogPath, ec)) {
        std::fprintf(stderr, "telum: the load log is %s/%s\n", folder.c_str(), kLoadErrorLogPath);
    } else {
        std::fprintf(stderr, "telum: no load log could be written (%s/%s)\n", folder.c_str(),
                     kLoadErrorLogPath);
    }
    std::fprintf(stderr,
                 "telum: a game folder holds data/load/jiki.txt, data/load/design.txt and "
                 "data/load/sample.ini; give it with --game-dir DIR\n");
}

static void ShutDown() {
    InitGraph();
    InitSoundMem();
    DxLib_End();
}

// What the loop carries from one pass to the next.
struct LoopState {
    bool first_pass = true;
    int frame_stamp = 0;
};
static LoopState loop;

// One pass of the main loop: input, the scene, the present, the runner's work and the wait for
// the next pass. false when the game ends.
static bool RunPass() {
    if (RunnerFramesDone(FrameCounter())) return false;
    PassTimes times;
    long long mark = RealMicros();
    // the time from `mark` to now goes to `*spent`, and now is the next mark
    const auto lap = [&mark](long long* spent) {
        const long long now = RealMicros();
        *spent += now - mark;
        mark = now;
    };
    if (ProcessMessage() != 0) return false;
    const int pass = FrameCounter();
    RunnerBeginPass(pass);
    WatchBeginPass(pass);
    lap(&times.update_us);
    if (ClearDrawScreen() != 0) return false;
    lap(&times.draw_us);
    UpdateKeyboard();
    if (QuitFlag() == 1) return false;
    lap(&times.update_us);
    AdvanceNotice();
    RunSceneRoutines(&times);
    mark = RealMicros();
    DrawNotice();
    DrawFrameRate();
    if (FrameLogOpen()) platform::FinishDrawing();
    lap(&times.draw_us);
    ScreenFlip();
    lap(&times.present_us);
    SaveScreenshotOnKey();  // F12, in every scene
    SwitchScalingOnKey();   // F9, likewise
    RunnerAfterPresent(pass);
    AdvanceFrameCounter();
    RunnerAfterPass(pass);
    BattleRecorderAfterPass(pass);
    WatchAfterPass(pass);
    lap(&times.update_us);
    if (!platform::IsHeadless()) {
        platform::PaceFrame(FrameBudget());
    } else if (!loop.first_pass) {
        // the virtual clock: every dump and replay counts on this wait as it stands
        const int wait = FrameBudget() - (GetNowCount() - loop.frame_stamp);
        if (wait > 0) Sleep(wait);
    }
    lap(&times.wait_us);
    LogPass(pass, times);
    loop.first_pass = false;
    loop.frame_stamp = GetNowCount();
    return true;
}

int FinishRun(int status) {
    CloseFrameLog();
    FinishRunner();
    return RunnerExitStatus(status);
}

// After the last pass.
static int FinishGame() {
    FinishBattleRecording();
    ShutDown();
    return FinishRun(0);
}

int RunGame(bool title_first) {
    ConvertBuiltinTexts();
    SetMainWindowText(BuiltinText(kTextCaption));
    if (RunSettingsStep() == -1) {
        std::fprintf(stderr, "telum: cannot start: the window could not be opened\n");
        return FinishRun(1);
    }
    LoadWindowSettings();
    // the settings step started the platform; this only confirms it
    if (DxLib_Init() == -1 || SetDrawScreen(DrawTarget::kBackBuffer) != 0) return FinishRun(-1);

    DrawFormatString(500, 440, GetColor(255, 255, 255), "%s", BuiltinText(kTextNowLoading));
    ScreenFlip();
    RunnerAfterLoadingScreen();

    SetFrameBudget(kDefaultFrameBudget);
    SetScene(kSceneTitle);
    // what a script holds from its first pass is held while the game loads
    RunnerApplyStartInput();
    if (!LoadGameData(!title_first) || !LoadMenusAndMaker()) {
        ReportFailedStart();
        ShutDown();
        return FinishRun(1);
    }
    // Pause held through the loading leaves the remembered test battle for the title, once
    ProcessMessage();
    if (Scene() == kSceneTestBattle && PauseHeldNow()) {
        SetScene(kSceneTitle);
        StartupBattle(false);
        // counted once already, so the title takes the held Pause for held, not for its own
        // press (which would end the game)
        UpdateKeyboard();
        UpdateButtons();
    }
    RemoveLeftoversOfKilledWrites();
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    std::string why;
    if (!EnterReplayedBattle(&why)) {
        std::fprintf(stderr, "telum: %s\n", why.c_str());
        ShutDown();
        return FinishRun(kExitBadReplay);
    }

    frame_rate = FrameRateMeter{};
    NoteFrameTimeAverage(0);
    loop = LoopState{};
    return platform::RunFrames(RunPass, FinishGame);
}
