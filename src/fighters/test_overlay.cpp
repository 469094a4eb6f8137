// The test battle's data overlays.
#include "fighters/test_overlay.h"

#include <cstdarg>
#include <cstdio>

#include "battle/battle_draw.h"
#include "battle/battle_status.h"
#include "battle/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "fighters/int_part.h"
#include "fighters/shot_motion.h"
#include "platform/platform.h"

// The x of the fighter's column and of the enemy's column; each line's y is given where it is
// added.
static constexpr int kLeftColumn = 0;
static constexpr int kRightColumn = 320;
// 255 characters of a name plus its terminator.
static constexpr int kNameBufferSize = 256;

// Appends one formatted line; the formats are fixed here, so the compiler checks the values.
[[gnu::format(printf, 5, 6)]] static void AddLine(OverlayLine* lines, int* count, int x, int y,
                                                    const char* format, ...);

static void AddLine(OverlayLine* lines, int* count, int x, int y, const char* format, ...) {
    // Past kOverlayLineCount a line is dropped without counting, so the caller's array is never
    // overrun.
    if (*count >= kOverlayLineCount) return;
    OverlayLine& line = lines[*count];
    line.x = x;
    line.y = y;
    va_list values;
    va_start(values, format);
    // vsnprintf cuts a line at the 320-byte text and still terminates it.
    std::vsnprintf(line.text, sizeof line.text, format, values);
    va_end(values);
    (*count)++;
}

// The name as the overlay shows it: at most 255 bytes, always terminated.
static void CopyName(char* buffer, const char* name) {
    // The name goes in as an argument, not as the format, so a '%' in a loaded name prints as it
    // stands.
    std::snprintf(buffer, kNameBufferSize, "%s", name);
}

static void AddEnemyLines(OverlayLine* lines, int* count) {
    // Six enemy lines down the right column, from y 80 to y 200.
    const EnemyData& enemy = BattleEnemy();
    char name[kNameBufferSize];
    CopyName(name, enemy.name);
    AddLine(lines, count, kRightColumn, 80, "ENEMY_DATA");
    AddLine(lines, count, kRightColumn, 120, "NAME_ %s", name);
    AddLine(lines, count, kRightColumn, 140, "X_ %d", IntPart(enemy.state.x));
    AddLine(lines, count, kRightColumn, 160, "Y_ %d", IntPart(enemy.state.y));
    // Cast to long so both values match %ld whatever integer type the fields hold.
    AddLine(lines, count, kRightColumn, 180, "HP_ %ld / %ld", static_cast<long>(enemy.state.hp),
            static_cast<long>(enemy.hp_max));
    AddLine(lines, count, kRightColumn, 200, "NO = %d", Battle().step);
}

static void AddShotCounterLines(OverlayLine* lines, int* count) {
    // The widths are minimums: a count of 1234 still prints whole, only pushed past the padding.
    AddLine(lines, count, kLeftColumn, 300, "SHOT_ %3d", LiveShotCount());
    AddLine(lines, count, kRightColumn, 240, "SHOT_ %5d", LiveBulletCount());
}

static void AddFighterLines(OverlayLine* lines, int* count) {
    // A zeroed record, so with no fighter chosen the lines show an empty name and zero values
    // instead of reading through null.
    static const JikiData kNoFighter{};
    const JikiData* chosen = ChosenFighter();
    const JikiData& jiki = chosen != nullptr ? *chosen : kNoFighter;
    const PlayerBattleState& player = PlayerBattle();
    char name[kNameBufferSize];
    CopyName(name, jiki.name);
    // a fighter without a gauge maximum shows an empty gauge rather than a division by zero
    const double gauge = player.gauge_max > 0.0 ? player.gauge / player.gauge_max : 0.0;
    AddLine(lines, count, kLeftColumn, 80, "JIKI_DATA");
    AddLine(lines, count, kLeftColumn, 120, "NAME_ %s", name);
    AddLine(lines, count, kLeftColumn, 140, "X_ %3d", IntPart(jiki.state.x));
    AddLine(lines, count, kLeftColumn, 160, "Y_ %3d", IntPart(jiki.state.y));
    // Any nonzero invulnerability counts as on.
    AddLine(lines, count, kLeftColumn, 180, "%s",
            jiki.state.invulnerability != 0 ? "INVINCIBIL ON" : "INVINCIBIL OFF");
    AddLine(lines, count, kLeftColumn, 200, "STOCK_ %d", player.lives);
    AddLine(lines, count, kLeftColumn, 220, "BOMBER_ %d", player.bombs);
    AddLine(lines, count, kLeftColumn, 240, "GAGE_ %.3f", gauge);
    AddLine(lines, count, kLeftColumn, 260, "BURST_ %d", player.burst_time);
}

// Six enemy lines, two counters and nine fighter lines make 17, exactly kOverlayLineCount, so
// nothing is dropped; the array passed in must hold that many.
int BuildTestOverlayLines(OverlayLine* lines) {
    int count = 0;
    AddEnemyLines(lines, &count);
    AddShotCounterLines(lines, &count);
    AddFighterLines(lines, &count);
    return count;
}

void DrawTestOverlays() {
    // Static, so the 17 lines of 328 bytes each are not put on the stack every frame; they are
    // rebuilt on each call.
    static OverlayLine lines[kOverlayLineCount];
    const int count = BuildTestOverlayLines(lines);
    const unsigned int white = GetColor(255, 255, 255);
    for (int i = 0; i < count; i++) {
        // Drawn through "%s" so the text is never read as a format.
        DrawFormatString(lines[i].x, lines[i].y, white, "%s", lines[i].text);
    }
}

void DrawTestBattle() {
    DrawBattle();
    // The overlays come after the battle picture so they sit on top, and only in the playing
    // phase.
    if (Battle().phase == kPhasePlaying) DrawTestOverlays();
}
