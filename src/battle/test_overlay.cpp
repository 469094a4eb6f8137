// The test battle's data overlays.
#include "battle/test_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "battle/battle_definitions.h"
#include "battle/battle_draw.h"
#include "battle/practice.h"
#include "battle/shot_motion.h"
#include "core/game_math.h"
#include "core/input.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "core/scene.h"
#include "enemies/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "world/battle_world.h"

static constexpr int kLeftColumn = 0;
static constexpr int kRightColumn = 320;
static constexpr int kNameBufferSize = 256;
static constexpr int kWayOutLineY = 40;
static constexpr int kPracticeLineY = 270;

// Appends one formatted line; the formats are fixed here, so the compiler checks the values.
[[gnu::format(printf, 5, 6)]] static void AddLine(OverlayLine* lines, int* count, int x, int y,
                                                  const char* format, ...);

static void AddLine(OverlayLine* lines, int* count, int x, int y, const char* format, ...) {
    if (*count >= kOverlayLineCount) return;
    OverlayLine& line = lines[*count];
    line.x = x;
    line.y = y;
    va_list values;
    va_start(values, format);
    std::vsnprintf(line.text, sizeof line.text, format, values);
    va_end(values);
    (*count)++;
}

// The name as the overlay shows it: at most 255 bytes, always terminated.
static void CopyName(char* buffer, const char* name) {
    std::snprintf(buffer, kNameBufferSize, "%s", name);
}

static void AddEnemyLines(const BattleWorld& world, const Definitions& defs, OverlayLine* lines,
                          int* count) {
    const EnemyDef& enemy = *defs.enemy;
    const EnemyState& state = world.boss.state;
    char name[kNameBufferSize];
    CopyName(name, enemy.name);
    AddLine(lines, count, kRightColumn, 80, "ENEMY_DATA");
    AddLine(lines, count, kRightColumn, 120, "NAME_ %s", name);
    AddLine(lines, count, kRightColumn, 140, "X_ %d", IntPart(state.x));
    AddLine(lines, count, kRightColumn, 160, "Y_ %d", IntPart(state.y));
    AddLine(lines, count, kRightColumn, 180, "HP_ %ld / %ld", static_cast<long>(state.hp),
            static_cast<long>(enemy.hp_max));
    AddLine(lines, count, kRightColumn, 200, "NO = %d", world.status.step);
}

static void AddShotCounterLines(const BattleWorld& world, OverlayLine* lines, int* count) {
    AddLine(lines, count, kLeftColumn, 300, "SHOT_ %3d", world.moved.shots);
    AddLine(lines, count, kRightColumn, 240, "SHOT_ %5d", world.moved.bullets);
}

static void AddFighterLines(const BattleWorld& world, const Definitions& defs, OverlayLine* lines,
                            int* count) {
    static const FighterDef kNoFighter{};
    const FighterDef& fighter = defs.fighter != nullptr ? *defs.fighter : kNoFighter;
    const PlayerBattleState& player = world.player_battle;
    const PlayerState& state = world.player.state;
    char name[kNameBufferSize];
    CopyName(name, fighter.name);
    // a fighter without a gauge maximum shows an empty gauge rather than a division by zero
    const double gauge = player.gauge_max > 0.0 ? player.gauge / player.gauge_max : 0.0;
    AddLine(lines, count, kLeftColumn, 80, "JIKI_DATA");
    AddLine(lines, count, kLeftColumn, 120, "NAME_ %s", name);
    AddLine(lines, count, kLeftColumn, 140, "X_ %3d", IntPart(state.x));
    AddLine(lines, count, kLeftColumn, 160, "Y_ %3d", IntPart(state.y));
    AddLine(lines, count, kLeftColumn, 180, "%s",
            state.invulnerability != 0 ? "INVINCIBIL ON" : "INVINCIBIL OFF");
    AddLine(lines, count, kLeftColumn, 200, "STOCK_ %d", player.lives);
    AddLine(lines, count, kLeftColumn, 220, "BOMBER_ %d", player.bombs);
    AddLine(lines, count, kLeftColumn, 240, "GAGE_ %.3f", gauge);
    AddLine(lines, count, kLeftColumn, 260, "BURST_ %d", player.burst_time);
}

int BuildTestOverlayLines(const BattleWorld& world, const Definitions& defs, OverlayLine* lines) {
    int count = 0;
    AddEnemyLines(world, defs, lines, &count);
    AddShotCounterLines(world, lines, &count);
    AddFighterLines(world, defs, lines, &count);
    return count;
}

// Every line of the overlays stands on a dark translucent band as wide as its text, so it reads
// over bullets and over the HUD's own labels. The draw state is left as the battle left it.
static constexpr int kBackingLevel = 170;
static constexpr int kBackingMargin = 2;
static constexpr int kBackingHeight = 18;

static void DrawBackedLine(int x, int y, unsigned int colour, const char* text) {
    const KeptDrawState kept;
    const int width = GetDrawStringWidth(text, static_cast<int>(std::strlen(text)));
    SetDrawBlendMode(BlendMode::kAlpha, kBackingLevel);
    DrawBox(x - kBackingMargin, y - 1, x + width + kBackingMargin, y + kBackingHeight - 1,
            GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    DrawFormatString(x, y, colour, "%s", text);
}

void DrawTestOverlays(const BattleWorld& world, const Definitions& defs) {
    static OverlayLine lines[kOverlayLineCount];
    const int count = BuildTestOverlayLines(world, defs, lines);
    const unsigned int white = GetColor(255, 255, 255);
    for (int i = 0; i < count; i++) DrawBackedLine(lines[i].x, lines[i].y, white, lines[i].text);
}

// ---- The report of a reload ----

static constexpr int kReportTop = 320;
static constexpr int kReportLineHeight = 18;
static constexpr int kReportLinesShown = 8;

void ShowTestReport(TestBattleAids& aids, const std::vector<std::string>& lines, int frames) {
    aids.report = lines;
    aids.report_frames_left = frames;
}

void AdvanceTestReport(TestBattleAids& aids) {
    if (aids.report_frames_left > 0 && --aids.report_frames_left == 0) aids.report.clear();
}

static void DrawTestReport(const std::vector<std::string>& report_lines) {
    const unsigned int white = GetColor(255, 255, 255);
    const int shown = std::min(static_cast<int>(report_lines.size()), kReportLinesShown);
    for (int i = 0; i < shown; i++) {
        DrawBackedLine(kLeftColumn, kReportTop + kReportLineHeight * i, white,
                       report_lines[static_cast<size_t>(i)].c_str());
    }
}

// ---- Hit areas ----

// The beam ends this far above the fighter, as combat measures it.
// A bullet reaches the fighter's centre when closer than its radius plus this.
static constexpr double kBulletReachMargin = 0.5;

// A circle outline of single pixels, about one every two pixels of its length.
static void DrawCircleOutline(double x, double y, double radius, unsigned int colour) {
    const int points = std::clamp(static_cast<int>(radius * kPi), 8, 64);
    for (int i = 0; i < points; i++) {
        const double a = 2.0 * kPi * i / points;
        const int px = static_cast<int>(std::floor(x + radius * Cosine(a)));
        const int py = static_cast<int>(std::floor(y + radius * Sine(a)));
        DrawBox(px, py, px + 1, py + 1, colour, 1);
    }
}

static void DrawPartRectangles(const BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    const EnemyInPlay& boss = world.boss;
    const unsigned int yellow = GetColor(255, 230, 0);
    for (int p = 0; p < kMaxParts; p++) {
        if (!boss.parts[p].present) continue;
        const EnemyPart& part = enemy.parts[p];
        const double cx = boss.state.x + part.set_x;
        const double cy = boss.state.y + part.set_y;
        DrawBox(static_cast<int>(std::floor(cx - part.size_width / 2)),
                static_cast<int>(std::floor(cy - part.size_height / 2)),
                static_cast<int>(std::floor(cx + part.size_width / 2)) + 1,
                static_cast<int>(std::floor(cy + part.size_height / 2)) + 1, yellow, 0);
    }
}

static void DrawBulletRadii(const BattleWorld& world, const Definitions& defs) {
    const unsigned int red = GetColor(255, 60, 60);
    for (int k = 0; k < kBulletKinds; k++) {
        const ProjectilePool& pool = world.bullets[k];
        const double reach = defs.shots->kinds[k].sr + kBulletReachMargin;
        for (const PoolSlot& bullet : pool.slots) {
            if (bullet.live) DrawCircleOutline(bullet.x, bullet.y, reach, red);
        }
    }
}

static void DrawFighterAreas(const BattleWorld& world, const Definitions& defs,
                             const FighterDef& fighter_def) {
    const PlayerState& fighter = world.player.state;
    const LaserInPlay& laser = world.player.laser;
    if (fighter_def.laser == 1 && laser.active) {
        // during a burst the beam takes the burst file's width
        const int r =
            world.player_battle.burst_time != 0 ? defs.shots->burst_r : fighter_def.laser_data.r;
        const int half = r / 2;
        const int bottom = static_cast<int>(fighter.y) - kBeamBottomAbove;
        if (bottom > laser.y) {
            DrawBox(laser.x - half, laser.y, laser.x + half + 1, bottom + 1, GetColor(0, 220, 255),
                    0);
        }
    }
    if (!fighter.alive) return;
    // the fighter is hit at its centre: a bullet hits when its circle covers this point
    const int x = static_cast<int>(std::floor(fighter.x));
    const int y = static_cast<int>(std::floor(fighter.y));
    const unsigned int green = GetColor(0, 255, 120);
    DrawBox(x - 1, y - 1, x + 2, y + 2, green, 1);
    // a ring around the point, only so that it is easy to find among the bullets
    DrawCircleOutline(fighter.x, fighter.y, 4.0, green);
}

void DrawHitAreas(const BattleWorld& world, const Definitions& defs) {
    // plain colours, whatever blending the shot layer left behind
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    SetDrawBright(255, 255, 255);
    DrawPartRectangles(world, defs);
    DrawBulletRadii(world, defs);
    if (defs.fighter != nullptr) DrawFighterAreas(world, defs, *defs.fighter);
}

void DrawTestBattle(TestBattleAids& aids) {
    // H is read here: the test battle shares its update with the battle, and the toggle only
    // changes what is drawn
    if (KeyCounter(kHitAreaKey) == 1) aids.hit_areas_shown = 1 - aids.hit_areas_shown;
    // the test battle scene's edge
    const BattleWorld& world = World();
    const Definitions defs = BattleDefinitions();
    DrawBattle(world, defs, aids.hit_areas_shown != 0);
    if (world.status.phase == kPhasePlaying) {
        DrawTestOverlays(world, defs);
        // every start comes back here while check.ini exists: the way to the title, once
        const unsigned int hint = GetColor(160, 200, 220);
        // short enough to end before the HUD on the right of either layout
        DrawBackedLine(kLeftColumn, kWayOutLineY, hint,
                       "To the title: hold Esc while loading, or start with --title");
        DrawBackedLine(kLeftColumn, kWayOutLineY + 20, hint,
                       "F5: reload the data   F6: reload and play back to here");
        // below the enemy's data: the window the battle started in, or how to choose one
        const std::string practice = PracticeText(world.status, defs);
        DrawBackedLine(kRightColumn, kPracticeLineY,
                       practice.empty() ? hint : GetColor(255, 220, 90),
                       practice.empty() ? "PgUp/PgDn: practice" : practice.c_str());
    }
    DrawTestReport(aids.report);
}
