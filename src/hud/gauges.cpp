// The display values of the heads-up display that follow the fight.
#include "hud/gauges.h"

#include "core/settings.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "hud/hud_draw.h"
#include "match/scoring.h"
#include "rankings/ranking.h"
#include "world/battle_world.h"

// The top of every 0..255 level kept here (fade, blink, overlay).
static constexpr int kLevelTop = 255;
// The screen size the burst overlay wraps around.
static constexpr double kScreenWidth = 640.0;
static constexpr double kScreenHeight = 480.0;

// The gauge's target is the boss's share of its maximum HP, scaled to the layout's pixel width:
// 500 of 1000 HP with a width of 200 gives 100.
void UpdateGauges(BattleWorld& world, const Definitions& defs) {
    HudInPlay& shown = world.hud;
    const HudLayout& hud = *defs.layout;
    const EnemyDef& enemy = *defs.enemy;
    const int hp = world.boss.state.hp;
    // a maximum below 1 cannot come from a loaded enemy; an empty gauge rather than a division by 0
    const double target =
        enemy.hp_max >= 1 ? static_cast<double>(hp) / enemy.hp_max * hud.gauge_pixel_max : 0.0;
    shown.gauge_target = target;
    // A falling target is met at once; a rising one is climbed by kGaugeGrowth a frame and may
    // pass it by up to one step, to be snapped back the next frame.
    if (target <= shown.gauge_shown) {
        shown.gauge_shown = target;
    } else {
        shown.gauge_shown += kGaugeGrowth;
    }
    // The gauge fades in while the boss has HP and out once it has none, held within 0..255.
    if (hp > 0) {
        shown.gauge_fade += kGaugeFadeUp;
        if (shown.gauge_fade > kLevelTop) shown.gauge_fade = kLevelTop;
    } else {
        shown.gauge_fade -= kGaugeFadeDown;
        if (shown.gauge_fade < 0) shown.gauge_fade = 0;
    }
}

static void BlinkBombIcons(HudInPlay& shown) {
    // With the bomb setting off, the icons stay fully lit and no blink is kept.
    if (Settings().active.bomb == 0) {
        shown.blink_level = kLevelTop;
        return;
    }
    // kept inside one period: the turn comes on every 60th frame all the same, and a long battle
    // cannot overflow the counter
    shown.blink_counter++;
    if (shown.blink_counter >= kBlinkPeriod) {
        shown.blink_counter = 0;
        shown.blink_direction = -shown.blink_direction;
    }
    // The blink never rises above the gauge's fade, so it dims along with a fading gauge.
    if (shown.blink_level > shown.gauge_fade) shown.blink_level = shown.gauge_fade;
    // A direction other than 1 or -1 leaves the level where it is.
    if (shown.blink_direction == 1 && shown.blink_level < shown.gauge_fade) {
        shown.blink_level += kBlinkStep;
        if (shown.blink_level > shown.gauge_fade) shown.blink_level = shown.gauge_fade;
    } else if (shown.blink_direction == -1 && shown.blink_level > 0) {
        shown.blink_level -= kBlinkStep;
        if (shown.blink_level < 0) shown.blink_level = 0;
    }
}

static void CountFullGaugeFrames(const PlayerBattleState& player, HudInPlay& shown) {
    // Full only when the ratio is exactly 1.0; a zero maximum never counts as full.
    const bool full = player.gauge_max > 0.0 && player.gauge / player.gauge_max == 1.0;
    if (!full) {
        shown.full_gauge_frames = 0;
    } else if (shown.full_gauge_frames < 2000000000) {
        shown.full_gauge_frames++;
    }
}

// One offset along its axis: past the far edge it jumps back by the picture and the screen, and
// before the near edge forward by the same.
static void ScrollOffset(double* offset, double speed, double screen, double picture) {
    *offset += speed;
    // With a screen of 640 and a picture of 100, an offset at 635 moving 10 reaches 645 and jumps
    // to -95, just off the left edge; one below -100 gains 740.
    if (*offset >= screen) {
        *offset -= picture + screen;
    } else if (*offset < -picture) {
        *offset += picture + screen;
    }
}

static void ScrollBurstOverlay(const PlayerBattleState& player, const HudLayout& hud,
                               HudInPlay& shown) {
    // Without a burst the level and direction reset; the scroll offsets stay where they were.
    if (player.burst_level == 0) {
        shown.overlay_direction = 1;
        shown.overlay_level = 0;
        return;
    }
    // A null overlay skips the scrolling, but the level below still steps.
    OverlayScroll* overlay = ScrollingOverlay(&shown, Settings().current_layout, hud);
    for (int i = 0; overlay != nullptr && i < kOverlayElements; i++) {
        for (int j = 0; j < kOverlayCopies; j++) {
            // Side 0 scrolls down the screen's height, any other side across its width.
            if (hud.overlay_side == 0) {
                ScrollOffset(&overlay->y[i][j], hud.overlay_speed[i], kScreenHeight,
                             hud.overlay_height);
            } else {
                ScrollOffset(&overlay->x[i][j], hud.overlay_speed[i], kScreenWidth,
                             hud.overlay_width);
            }
        }
    }
    // A negative direction steps the level down, any other up; it bounces at 0 and at 255.
    shown.overlay_level += kOverlayLevelStep * (shown.overlay_direction < 0 ? -1 : 1);
    if (shown.overlay_level >= kLevelTop) {
        shown.overlay_level = kLevelTop;
        shown.overlay_direction = -shown.overlay_direction;
    } else if (shown.overlay_level <= 0) {
        shown.overlay_level = 0;
        shown.overlay_direction = -shown.overlay_direction;
    }
}

void FillHudDigits(const Score& score, const Score& top, int bonus_level, HudDigits* digits) {
    for (int i = 0; i < kScoreGroups; i++) {
        unsigned int group = score.group[i];
        // Digits go least significant first within each group: with four digits a group, 123 gives
        // 3, 2, 1, 0.
        for (int j = 0; j < kGroupDigits; j++) {
            digits->score[kGroupDigits * i + j] = static_cast<int>(group % 10);
            group /= 10;
        }
    }
    // Only a score strictly above the top one marks a new record; a tie does not.
    digits->new_record = CompareScores(score, top) > 0 ? 1 : 0;
    // The bonus is held within 0..kMaxBonusLevel before it is split.
    int level = bonus_level < 0 ? 0 : bonus_level;
    if (level > kMaxBonusLevel) level = kMaxBonusLevel;
    const int entries = BonusFigureCells(level);
    digits->bonus_entries = entries;
    // Every entry is cleared, entry 0 holds the sign, and the figures fill from the last entry
    // back to 1, so the most significant lands at 1: 25 over three entries gives sign, 2, 5.
    for (int& entry : digits->bonus) entry = 0;
    digits->bonus[0] = kBonusSignEntry;
    for (int i = entries - 1; i >= 1; i--) {
        digits->bonus[i] = level % 10;
        level /= 10;
    }
}

// Called each frame after UpdateGauges, whose fade the blink reads; the digits compare with the
// first row of the chosen enemy's ranking.
void UpdateHudValues(BattleWorld& world, const Definitions& defs) {
    HudInPlay& shown = world.hud;
    BlinkBombIcons(shown);
    CountFullGaugeFrames(world.player_battle, shown);
    ScrollBurstOverlay(world.player_battle, *defs.layout, shown);
    const BattleStatus& battle = world.status;
    // A test battle leaves the digits as they were last filled.
    if (battle.test_battle) return;
    FillHudDigits(battle.score, GetRanking(battle.chosen_enemy).row[0], battle.bonus_level,
                  &shown.digits);
}
