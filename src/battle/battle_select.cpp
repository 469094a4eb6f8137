// The selection screens of the battle.
#include "battle/battle_select.h"

#include "core/settings.h"
#include "design/design_loader.h"
#include "enemies/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "platform/platform.h"
#include "world/battle_world.h"

int MoveGridCursor(int position, ButtonId direction, int row, int line, int last, int up_base) {
    // An empty list returns before any arithmetic, so row and line are never read.
    if (last < 0) return 0;
    // 64-bit: row and line come unchecked from a design file and their product may not fit
    const long long r = row < 1 ? 1 : row;
    long long p = position;
    switch (direction) {
        case kButtonRight:
            p++;
            if (p > last) p = 0;
            break;
        case kButtonLeft:
            p--;
            if (p < 0) p = last;
            break;
        case kButtonDown:
            p += r;
            // Down past the end wraps to the same column of the top row: from 7 with row 4 and
            // last 9, 11 % 4 = 3.
            if (p > last) p %= r;
            break;
        case kButtonUp:
            p -= r;
            if (p < 0) {
                p += r * line;
                if (p > last) p = (p % r == 0) ? up_base : p % r - r + up_base;
            }
            break;
        default:
            break;
    }
    // These clamps hold what the wrap cases leave outside 0..last, such as a list shorter than its
    // grid's top row.
    if (p < 0) p = 0;
    if (p > last) p = last;
    return static_cast<int>(p);
}

// The list size of a selection screen: fighters, enemies, or the tunes plus "RANDAM" and
// "NO MUSIC".
static int SelectionPositions(const BattleStatus& battle, int screen) {
    if (screen == kBlockFighter) return battle.fighter_count;
    if (screen == kBlockEnemy) return battle.enemy_count;
    return battle.music_count + 2;
}

static bool ConfirmPressed() {
    // Any one of these five buttons confirms. Each counts only when Button returns exactly 1.
    return Button(kButtonShot) == 1 || Button(kButtonBomber) == 1 || Button(kButtonAuto) == 1 ||
           Button(kButtonBurst) == 1 || Button(kButtonPause) == 1;
}

static void ChooseMusic(BattleStatus& battle, int cursor) {
    const int count = battle.music_count;
    // Cursor positions 0..count-1 are the tunes, count is "RANDAM" and count + 1 is "NO MUSIC".
    // With three tunes, GetRand(2) draws 0..2.
    if (cursor == count) {
        // "RANDAM": a tune drawn uniformly; an empty list has none to draw
        battle.chosen_music = count > 0 ? GetRand(count - 1) : -1;
    } else if (cursor == count + 1) {
        battle.chosen_music = -1;
    } else {
        battle.chosen_music = cursor;
    }
}

void UpdateSelection(BattleWorld& world, int screen) {
    // An out-of-range screen does nothing. Otherwise each screen's cursor is kept in
    // battle.cursors between frames.
    if (screen < 0 || screen >= kSelectionBlocks) return;
    BattleStatus& battle = world.status;
    const SelectionBlock& block = CurrentDesign().selection.blocks[screen];
    int& cursor = battle.cursors[screen];
    const int positions = SelectionPositions(battle, screen);
    const int last = positions - 1;
    // On the music screen, an Up that wraps into column 0 lands on "RANDAM" rather than on "NO
    // MUSIC".
    const int up_base = screen == kBlockMusic ? battle.music_count : last;

    const ButtonId direction = RepeatedMenuDirection();
    // kButtonCount means no direction was repeated this frame.
    if (direction != kButtonCount) {
        cursor = MoveGridCursor(cursor, direction, block.row, block.line, last, up_base);
        PlaySe(kSeSelect);
    }

    // A move and a confirmation in the same frame confirm the position the cursor has just moved
    // to.
    if (!ConfirmPressed()) return;
    PlaySe(kSeEnter);
    switch (screen) {
        case kBlockFighter:
            battle.chosen_fighter = cursor;
            PrepareFighterInPlay(world.player, FighterSlot(cursor));
            // Each confirmation advances the phase one step, from fighter to enemy to music to
            // start.
            battle.phase = kPhaseEnemySelect;
            break;
        case kBlockEnemy:
            battle.chosen_enemy = cursor;
            PrepareEnemyInPlay(world, cursor);
            battle.phase = kPhaseMusicSelect;
            break;
        default:
            ChooseMusic(battle, cursor);
            battle.phase = kPhaseStart;
            break;
    }
}
