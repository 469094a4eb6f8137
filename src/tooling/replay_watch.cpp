// Watching a kept battle replay inside the game.
#include "tooling/replay_watch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_flow.h"
#include "battle/battle_menu.h"
#include "battle/battle_texts.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/menu_mechanics.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"
#include "screens/score_viewer.h"
#include "tooling/battle_replay.h"
#include "tooling/input_script.h"
#include "tooling/state_hash.h"
#include "world/battle_world.h"

namespace {

// After its last line, a battle that ended in a defeat is shown a little longer.
constexpr int kEndingPasses = 120;

struct Watch {
    WatchState state = WatchState::kOff;
    std::vector<ScriptEvent> events;  // key and pad events, in pass order
    size_t next_event = 0;
    std::vector<ScriptEvent> checks;
    size_t next_check = 0;
    long long last_line = 0;  // the pass of the script's last line
    int first_pass = 0;       // the frame counter of the replay's pass 0; moves on while paused
    bool advanced = false;    // the battle ran in this pass
    int ending = 0;           // passes left to show after the script's end; 0 not ending
    int pad_bits = 0;
    int menu_cursor = 0;
    int enemy = 0;
    int row = -1;
    // the player's game, put back at the end
    BattleSetup before;
    SystemIni settings{};
    int phase = 0;
    bool replayed = false;
    ButtonCounters keys{};  // the player's buttons, under the player's settings
};
Watch watch;

constexpr ScriptDevices kReplayDevices = {platform::SetReplayKey, platform::SetReplayPadConnected,
                                          platform::SetReplayPadBits};

bool Pressed(ButtonId id) { return watch.keys.count[id] == 1; }

void CountPlayerKeys() {
    char keys[256] = {};
    int pads = 0;
    int bits = 0;
    platform::ReadPlayerInput(keys, &pads, &bits);
    CountButtonsIn(&watch.keys, keys, pads >= 1, bits, watch.settings);
}

// Every button counts as held already: what is down when a screen takes over is no new press.
void HoldEveryButton(ButtonCounters* counters) {
    for (int& count : counters->count) count = 1;
}

// Back to the viewer, the replay's row chosen, the player's game as it was.
void EndWatching() {
    StopBattleMusic(Battle());
    platform::SetReplayInput(false);
    RestoreBattleSetup(watch.before);
    BattleStatus& battle = Battle();
    battle.phase = watch.phase;
    battle.replayed = watch.replayed;
    ResetInputCounters();
    ButtonCounters held{};
    HoldEveryButton(&held);
    SetButtons(held);
    watch.state = WatchState::kOff;
    SetScene(kSceneScore);
    ShowRanking(Screens().score, watch.enemy, watch.row);
}

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

int TextWidth(const char* text) {
    return GetDrawStringWidth(text, static_cast<int>(std::strlen(text)));
}

void DrawCentred(const char* text, int y, unsigned int color) {
    DrawFormatString((kScreenWidth - TextWidth(text)) / 2, y, color, "%s", text);
}

void DrawTag() {
    const char* tag = ReplayText(kReplayTag);
    const int width = TextWidth(tag);
    const int left = kScreenWidth - width - 16;
    SetDrawBlendMode(BlendMode::kAlpha, 160);
    DrawBox(left - 6, 4, left + width + 6, 26, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    // a slow blink, as a recording light
    const bool lit = (FrameCounter() / 30) % 2 == 0;
    DrawFormatString(left, 7, lit ? GetColor(255, 90, 90) : GetColor(200, 200, 200), "%s", tag);
}

// The pause: go on or leave; stopped: the message and leaving alone.
void DrawMenu(bool stopped) {
    SetDrawBlendMode(BlendMode::kAlpha, 150);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    const unsigned int lit = GetColor(255, 230, 120);
    const unsigned int dim = GetColor(170, 170, 170);
    constexpr int kTop = 200;
    constexpr int kLine = 28;
    // a panel under the lines, readable over any battle
    const int widest = std::max(TextWidth(ReplayText(kReplayLeave)),
                                TextWidth(ReplayText(stopped ? kReplayChanged : kReplayGoOn)));
    const int half = std::min(kScreenWidth / 2 - 4, widest / 2 + 28);
    const int bottom = stopped ? kTop + 3 * kLine + 4 : kTop + 2 * kLine + 4;
    SetDrawBlendMode(BlendMode::kAlpha, 220);
    DrawBox(kScreenWidth / 2 - half, kTop - 18, kScreenWidth / 2 + half, bottom, GetColor(0, 0, 0),
            1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    DrawBox(kScreenWidth / 2 - half, kTop - 18, kScreenWidth / 2 + half, bottom, dim, 0);
    // the item the keys act on is framed
    const auto item = [lit, dim](const char* text, int y, bool chosen) {
        if (chosen) {
            const int width = TextWidth(text);
            DrawBox((kScreenWidth - width) / 2 - 12, y - 4, (kScreenWidth + width) / 2 + 12, y + 20,
                    lit, 0);
        }
        DrawCentred(text, y, chosen ? lit : dim);
    };
    if (stopped) {
        DrawCentred(ReplayText(kReplayChanged), kTop, GetColor(255, 255, 255));
        item(ReplayText(kReplayLeave), kTop + 2 * kLine, true);
        return;
    }
    item(ReplayText(kReplayGoOn), kTop, watch.menu_cursor == 0);
    item(ReplayText(kReplayLeave), kTop + kLine, watch.menu_cursor == 1);
}

}  // namespace

bool StartWatching(const char* path, int enemy, int row) {
    std::string text;
    InputScript script;
    std::string error;
    if (!ReadWholeFile(path, &text)) {
        PostNotice(std::string("The replay could not be read: ") + path, kShortNoticeFrames);
        return false;
    }
    if (!ParseInputScript(text, &script, &error)) {
        PostNotice("The replay is broken: " + error, kShortNoticeFrames);
        return false;
    }
    if (!script.battle.present) {
        PostNotice("This file is no battle replay (it has no battle line)", kShortNoticeFrames);
        return false;
    }
    watch = Watch{};
    watch.before = CurrentBattleSetup();
    watch.settings = Settings().active;
    watch.phase = Battle().phase;
    watch.replayed = Battle().replayed;
    watch.enemy = enemy;
    watch.row = row;
    // the screen design is only the look: the watcher keeps their own
    BattleSetup setup = script.battle;
    std::erase_if(setup.settings, [](const auto& setting) { return setting.first == "design"; });
    // the counters the replay's battle starts from are its own
    ResetInputCounters();
    if (!EnterBattleOf(setup, &error)) {
        RestoreBattleSetup(watch.before);
        PostNotice("The replay cannot be played: " + error, kShortNoticeFrames);
        return false;
    }
    for (const ScriptEvent& event : script.events) {
        if (event.kind == ScriptEventKind::kCheck) {
            watch.checks.push_back(event);
        } else if (event.kind != ScriptEventKind::kType && event.kind != ScriptEventKind::kCancel) {
            watch.events.push_back(event);
        }
        if (event.pass > watch.last_line) watch.last_line = event.pass;
    }
    platform::SetReplayInput(true);
    // the pass that started it has run: the battle's first is the next
    watch.first_pass = FrameCounter() + 1;
    HoldEveryButton(&watch.keys);
    watch.state = WatchState::kPlaying;
    return true;
}

void WatchAskedRow(ScoreViewerState& viewer) {
    if (viewer.watch < 0) return;
    const int row = viewer.watch;
    viewer.watch = -1;
    const std::string path = RankReplayPath(GetRanking(viewer.cursor).file_name, row);
    StartWatching(path.c_str(), viewer.cursor, row);
}

WatchState Watching() { return watch.state; }
int WatchedPass() { return FrameCounter() - watch.first_pass; }
int WatchMenuCursor() { return watch.menu_cursor; }

void WatchBeginPass(int pass) {
    if (watch.state == WatchState::kOff) return;
    CountPlayerKeys();
    watch.advanced = false;
    if (watch.state != WatchState::kPlaying) return;
    const long long relative = pass - watch.first_pass;
    while (watch.next_event < watch.events.size() &&
           watch.events[watch.next_event].pass <= relative) {
        PressScriptInput(watch.events[watch.next_event], kReplayDevices, &watch.pad_bits);
        watch.next_event++;
    }
}

void UpdateWatchedBattle() {
    switch (watch.state) {
        case WatchState::kPlaying:
            if (Pressed(kButtonPause) || platform::WindowFocusLost()) {
                PlaySe(kSeSelect);
                watch.state = WatchState::kPaused;
                watch.menu_cursor = 0;
                break;
            }
            UpdateBattle();
            watch.advanced = true;
            return;
        case WatchState::kPaused:
            if (MenuRepeat(watch.keys.count[kButtonUp]) ||
                MenuRepeat(watch.keys.count[kButtonDown])) {
                PlaySe(kSeSelect);
                watch.menu_cursor = 1 - watch.menu_cursor;
            } else if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
                PlaySe(watch.menu_cursor == 0 ? kSeEnter : kSeCancel);
                if (watch.menu_cursor == 1) {
                    EndWatching();
                    return;
                }
                watch.state = WatchState::kPlaying;
            } else if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
                PlaySe(kSeCancel);
                watch.state = WatchState::kPlaying;
            }
            break;
        case WatchState::kStopped:
            if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst) ||
                Pressed(kButtonBomber) || Pressed(kButtonPause)) {
                PlaySe(kSeCancel);
                EndWatching();
                return;
            }
            break;
        case WatchState::kOff:
            return;
    }
    // a pass the battle did not run: the replay's passes wait for it
    watch.first_pass++;
}

void DrawWatchOverlay() {
    if (watch.state == WatchState::kOff) return;
    const KeptDrawState kept;
    DrawTag();
    if (watch.state != WatchState::kPlaying) DrawMenu(watch.state == WatchState::kStopped);
}

void WatchAfterPass(int pass) {
    if (watch.state == WatchState::kOff || !watch.advanced) return;
    // the replay's battle was left (its player chose to): nothing more to show
    if (Scene() != kSceneBattle) {
        EndWatching();
        return;
    }
    const long long relative = pass - watch.first_pass;
    while (watch.next_check < watch.checks.size() &&
           watch.checks[watch.next_check].pass < relative) {
        watch.next_check++;
    }
    if (watch.next_check < watch.checks.size() && watch.checks[watch.next_check].pass == relative) {
        const bool same = GameStateHash(watch.first_pass) == watch.checks[watch.next_check].text;
        watch.next_check++;
        if (!same) {
            PlaySe(kSeCancel);
            watch.state = WatchState::kStopped;
            return;
        }
    }
    if (watch.ending > 0) {
        if (--watch.ending == 0) EndWatching();
        return;
    }
    if (relative < watch.last_line) return;
    // the script's end: its keys let go; a defeat is shown a little longer
    platform::SetReplayInput(true);
    const int phase = Battle().phase;
    if (phase == kPhaseGameOver || phase == kPhaseEnemyDefeated) {
        watch.ending = kEndingPasses;
    } else {
        EndWatching();
    }
}
