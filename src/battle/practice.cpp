// The test battle's practice windows.
#include "battle/practice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/input.h"
#include "core/scene.h"
#include "enemies/danmaku_loader.h"

// Entries with the same upper bound merge into one window that keeps the highest lower bound, e.g.
// uppers of 60 with lowers of 30 and 40 give the window 60-40.
std::vector<PracticeWindow> PracticeWindows(const PatternDef* patterns) {
    std::vector<PracticeWindow> windows;
    if (patterns == nullptr) return windows;
    for (int e = 0; e < kMaxPatterns; e++) {
        const PatternDef& entry = patterns[e];
        // NaN bounds from a broken file never fire, and take no window
        if (entry.no == -1 || !(entry.hp_upper > 0.0) || !(entry.hp_lower < entry.hp_upper)) {
            continue;
        }
        // Upper bounds are compared exactly, so 60 and 60.0001 make two windows.
        auto same = std::find_if(windows.begin(), windows.end(), [&](const PracticeWindow& w) {
            return w.upper == entry.hp_upper;
        });
        if (same == windows.end()) {
            windows.push_back({entry.hp_upper, entry.hp_lower});
        } else {
            same->lower = std::max(same->lower, entry.hp_lower);
        }
    }
    // Highest upper bound first, so window 1 is the one the fight reaches first as hit points
    // fall.
    std::sort(windows.begin(), windows.end(),
              [](const PracticeWindow& a, const PracticeWindow& b) { return a.upper > b.upper; });
    return windows;
}

std::optional<PracticeWindow> StartWindow(const BattleStatus& battle,
                                          const std::vector<PracticeWindow>& windows) {
    const int window = battle.practice_window;
    // windows[window - 1] is read only after this check passes.
    if (!battle.test_battle || window < 1 || window > static_cast<int>(windows.size())) {
        return std::nullopt;
    }
    return windows[static_cast<size_t>(window - 1)];
}

// A hit-point maximum of zero or less comes back unchanged, and an upper bound of 100 or more
// starts at full hit points.
int PracticeHitPoints(int hp_max, const PracticeWindow& window) {
    if (hp_max <= 0) return hp_max;
    if (window.upper >= 100.0) return hp_max;
    // Example: hp_max 333 and upper 60 give floor(199.8) = 199, which is 59.76%, so it stays; the
    // loop only trims a value that floating-point rounding would show above the bound.
    double hp = std::floor(static_cast<double>(hp_max) * window.upper / 100.0);
    // the percentage the battle computes must not land above the window
    while (hp > 1.0 && hp / hp_max * 100.0 > window.upper) hp -= 1.0;
    return std::max(1, static_cast<int>(hp));
}

void UpdatePracticeKeys(BattleWorld& world, const Definitions& defs) {
    BattleStatus& battle = world.status;
    if (battle.phase < kPhaseStart || battle.phase > kPhaseEnemyDefeated) return;
    // Down wins when both keys read 1 in the same frame; only a counter of exactly 1 counts.
    const int step = KeyCounter(kPracticeDownKey) == 1 ? 1
                     : KeyCounter(kPracticeUpKey) == 1 ? -1
                                                       : 0;
    if (step == 0) return;
    // The window list is rebuilt on each press, so patterns read again are taken into account at
    // once.
    const int count = static_cast<int>(PracticeWindows(defs.patterns).size());
    // a window the patterns no longer have (read again since) counts as the last one
    const int now = std::clamp(battle.practice_window, 0, count);
    const int next = now + step;
    // 0 is the top end (the whole fight) and count the bottom end.
    if (next < 0 || next > count) return;
    battle.practice_window = next;
    // Going back to kPhaseStart is what restarts the battle, which then starts in the new window.
    battle.phase = kPhaseStart;
}

std::string PracticeText(const BattleStatus& battle, const Definitions& defs) {
    // drawn every frame of the test battle: the whole fight needs no list of windows
    if (!battle.test_battle || battle.practice_window < 1) return "";
    const std::vector<PracticeWindow> windows = PracticeWindows(defs.patterns);
    const std::optional<PracticeWindow> window = StartWindow(battle, windows);
    if (!window.has_value()) return "";
    char text[96];
    // %g drops trailing zeros, and a negative lower bound is shown as 0.
    std::snprintf(text, sizeof text, "PRACTICE %d/%zu %g-%g%%", battle.practice_window,
                  windows.size(), window->upper, std::max(0.0, window->lower));
    return text;
}
