// Drawing of the heads-up display.
#include "hud/hud_draw.h"

#include "core/settings.h"
#include "design/menu_mechanics.h"
#include "fighters/fighter_def.h"
#include "hud/hud_layout.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "world/battle_world.h"

// Pixels between the centres of neighbouring stock icons.
static constexpr int kStockIconStep = 18;
static constexpr int kStockIconCell = 2;  // the level body cell
// The largest bonus level the figure can show: five digits behind the sign fill all six entries of
// the figure.
static constexpr int kMaxBonusLevel = 99999;
// Index of the sign image in the layout's bonus cells, after the ten digit images.
static constexpr int kSignCell = 10;

static void DrawImage(const HudImage& image) { DrawGraph(image.x, image.y, image.handle, 1); }

// Only side 1 steps along x and only side 0 along y, so any other side draws every cell at the
// row's first position.
static int StepX(const CellRow& row, int i) { return row.side == 1 ? i * row.width : 0; }
static int StepY(const CellRow& row, int i) { return row.side == 0 ? i * row.height : 0; }

// Both gauges grow upwards from their first cell (side 0) or rightwards (side 1).
static void DrawGaugeCell(const CellRow& row, int i, int handle) {
    // The y step is subtracted, so a side-0 gauge grows upwards from its first cell.
    DrawGraph(row.x + StepX(row, i), row.y - StepY(row, i), handle, 1);
}

static void DrawEnemyGauge(const HudLayout& hud, const HudInPlay& shown) {
    // The shown length is fractional and a cell is drawn while its index is below it, so a length
    // of 3.4 draws cells 0 to 3.
    for (int i = 0; i < kMaxGaugeCells && i < shown.gauge_shown; i++) {
        DrawGaugeCell(hud.gauge, i, hud.gauge_image);
    }
}

static void DrawBurstGauge(const HudLayout& hud, const PlayerBattleState& player,
                           const HudInPlay& shown) {
    if (player.gauge_max <= 0.0) return;  // no maximum, no gauge (and no division by zero)
    // The gauge's share of its maximum, in cells: a gauge of 50 out of 200 with a pixel maximum of
    // 100 fills 25 cells.
    const double filled = player.gauge / player.gauge_max * hud.burst_gauge_pixel_max;
    const int cells = filled < kMaxGaugeCells ? static_cast<int>(filled) : kMaxGaugeCells;
    // A negative count is held at 0 so the modulo below cannot give a negative image index.
    const int frames = shown.full_gauge_frames < 0 ? 0 : shown.full_gauge_frames;
    // Each of the five burst-gauge images shows for two frames and the cycle repeats every ten
    // frames: frame 7 gives image 3.
    const int cell = (frames % 10) / 2;
    for (int i = 0; i < cells; i++) DrawGaugeCell(hud.burst_gauge, i, hud.burst_gauge_cells[cell]);
}

static void DrawStock(const HudLayout& hud, const FighterDef* fighter,
                      const PlayerBattleState& player) {
    if (fighter == nullptr) return;
    const int lives = player.lives;
    for (int i = 0; i < lives && i < kMaxGaugeCells; i++) {
        // Half size and unrotated, centred on the icon position.
        DrawRotaGraph(hud.stock_x + kStockIconStep * i, hud.stock_y, 0.5, 0.0,
                      fighter->body_cells[kStockIconCell], 1, 0);
    }
}

static void DrawBombSlots(const HudLayout& hud, const FighterDef* fighter,
                          const PlayerBattleState& player, const HudInPlay& shown) {
    // Without a fighter no slot holds a bomb, and every slot gets the cover.
    const int per_life = fighter != nullptr ? fighter->stock : 0;
    const int bombs = player.bombs;
    for (int i = 0; i < kBombSlots; i++) {
        // bomb slots run downwards or rightwards
        const int x = hud.slot.x + StepX(hud.slot, i);
        const int y = hud.slot.y + StepY(hud.slot, i);
        // A slot holding a bomb cross-fades two images: the bomber image at the blink level and
        // the burst image at the remaining part of the fade. A spent slot within the fighter's
        // stock draws nothing.
        if (i < bombs && i < per_life) {
            SetDrawBlendMode(BlendMode::kAlpha, shown.blink_level);
            DrawGraph(x, y, hud.bomber_image, 1);
            SetDrawBlendMode(BlendMode::kAlpha, shown.gauge_fade - shown.blink_level);
            DrawGraph(x, y, hud.burst_image, 1);
        } else if (i >= per_life) {
            SetDrawBlendMode(BlendMode::kAlpha, shown.gauge_fade);
            DrawGraph(x, y, hud.cover_image, 1);
        }
    }
}

static void DrawBurstOverlay(const HudLayout& hud, const PlayerBattleState& player,
                             const HudInPlay& shown) {
    const int level = player.burst_level;
    // Only burst levels 1 to 3 have overlay images, three per element.
    if (level < 1 || level > 3) return;
    SetDrawBlendMode(BlendMode::kAlpha, shown.overlay_level);
    // A layout whose overlay has not scrolled yet is drawn at its file's start positions.
    const OverlayScroll overlay = OverlayNow(shown, Settings().current_layout, hud);
    for (int b = 0; b < kOverlayElements; b++) {
        for (int copy = 0; copy < kOverlayCopies; copy++) {
            // Element b at level L uses image 3b + L - 1: element 1 at level 2 uses image 4.
            DrawGraph(ToPixel(overlay.x[b][copy]), ToPixel(overlay.y[b][copy]),
                      hud.overlay_cells[3 * b + level - 1], 1);
        }
    }
}

// The 20 digits of a score, lowest first, each towards smaller x (side 1) or smaller y (side 0).
static void DrawScoreDigits(const HudLayout& hud, const Score& score, int x, int y, int side) {
    for (int i = 0; i < kScoreGroups * kGroupDigits; i++) {
        // Digit i belongs to group i / kGroupDigits, and dividing that group by 10 once per place
        // below it brings the digit to the ones place.
        unsigned int group = score.group[i / kGroupDigits];
        for (int d = 0; d < i % kGroupDigits; d++) group /= 10;
        const int dx = side == 1 ? i * hud.digit_width : 0;
        const int dy = side == 0 ? i * hud.digit_height : 0;
        DrawGraph(x - dx, y - dy, hud.digit_cells[group % 10], 1);
    }
}

// The ranking row's own digit cells, read back as a score.
static Score RankRowScore(const RankData& ranking) {
    Score score{};
    for (int g = 0; g < kScoreGroups; g++) {
        unsigned int value = 0;
        // The highest place is read first, so digit index 0 is the ones digit: digits 3, 2, 1 at
        // indexes 0, 1, 2 make 123.
        for (int d = kGroupDigits - 1; d >= 0; d--) {
            const int digit = ranking.digit[0][g][d];
            // A digit outside 0 to 9 is read as 0.
            value = value * 10 + static_cast<unsigned int>(digit >= 0 && digit <= 9 ? digit : 0);
        }
        score.group[g] = value;
    }
    return score;
}

int BonusFigureCells(int bonus_level) {
    // One sign cell plus one cell per decimal digit: 57 gives 3. A negative level also gives 2.
    if (bonus_level < 10) return 2;
    if (bonus_level < 100) return 3;
    if (bonus_level < 1000) return 4;
    if (bonus_level < 10000) return 5;
    return 6;
}

static void DrawBonusLevel(const HudLayout& hud, int bonus_level) {
    // Held to 0..99999 so that the figure never needs more than its six entries.
    int level = bonus_level < 0 ? 0 : bonus_level;
    if (level > kMaxBonusLevel) level = kMaxBonusLevel;
    const int cells = BonusFigureCells(level);
    int figure[6] = {kSignCell, 0, 0, 0, 0, 0};
    // Digits are filled from the last cell backwards while entry 0 keeps the sign: 57 gives sign,
    // 5, 7.
    for (int i = cells - 1; i >= 1; i--) {
        figure[i] = level % 10;
        level /= 10;
    }
    for (int i = 0; i < cells; i++) {
        DrawGraph(hud.bonus.x + StepX(hud.bonus, i), hud.bonus.y + StepY(hud.bonus, i),
                  hud.bonus_cells[figure[i]], 1);
    }
}

void DrawBattleHud(const BattleWorld& world, const Definitions& defs) {
    const HudLayout& hud = *defs.layout;
    const BattleStatus& battle = world.status;
    const PlayerBattleState& player = world.player_battle;
    const HudInPlay& shown = world.hud;
    const FighterDef* fighter = defs.fighter;

    // Layers are drawn back to front: the background, then each frame over the gauge drawn before
    // it. Every piece here takes the gauge fade as its alpha.
    SetDrawBlendMode(BlendMode::kAlpha, shown.gauge_fade);
    DrawImage(hud.back);
    DrawEnemyGauge(hud, shown);
    DrawImage(hud.window);
    DrawBurstGauge(hud, player, shown);
    DrawImage(hud.window2);
    DrawStock(hud, fighter, player);
    DrawImage(hud.box);
    DrawBombSlots(hud, fighter, player, shown);
    DrawBurstOverlay(hud, player, shown);

    if (!battle.test_battle) {
        // The bomb slots and the overlay changed the blend level, so the fade is set again before
        // the digits.
        SetDrawBlendMode(BlendMode::kAlpha, shown.gauge_fade);
        DrawScoreDigits(hud, battle.score, hud.score_x, hud.score_y, hud.score_side);
        const RankData& ranking = GetRanking(battle.chosen_enemy);
        // When the current score beats the ranking's top row for the chosen enemy, the high-score
        // display shows the current score.
        const bool new_record = CompareScores(battle.score, ranking.row[0]) > 0;
        DrawScoreDigits(hud, new_record ? battle.score : RankRowScore(ranking), hud.high_x,
                        hud.high_y, hud.high_side);
        DrawBonusLevel(hud, battle.bonus_level);
    }
    // Opaque again so that later drawing is not faded.
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}
