// The pause and result menus.
#include "battle/battle_menu.h"

#include "battle/bgm_loader.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "world/battle_world.h"

// The highlight levels follow the current-item flags as they were last set.
static void StepMenuHighlights(PauseSection* pause) {
    for (int i = 0; i < kPauseItems; i++) {
        StepHighlight(&pause->item_levels[i], pause->item_flags[i] != 0);
    }
}

// Called on every playing frame, so while the battle runs each menu item and the description
// window wait at the start of their glide. Opening a menu therefore always glides in from the
// start.
void ResetBattleMenuAnimation() {
    DesignData& design = CurrentDesign();
    PauseSection& pause = design.pause;
    for (int layer = 0; layer < kMenuLayers; layer++) {
        for (int i = 0; i < kPauseItems; i++) PutAtStart(&pause.items[layer][i]);
    }
    PutAtStart(&design.title.window_glide);
    StepMenuHighlights(&pause);
}

void GlideBattleMenuIn(const BattleStatus& battle) {
    DesignData& design = CurrentDesign();
    PauseSection& pause = design.pause;
    for (int layer = 0; layer < kMenuLayers; layer++) {
        for (int i = 0; i < kPauseItems; i++) GlideIn(&pause.items[layer][i]);
    }
    GlideIn(&design.title.window_glide);
    // Only the item at menu_cursor is flagged. This is set before stepping so the highlight moves
    // toward the cursor in this same frame.
    for (int i = 0; i < kPauseItems; i++) pause.item_flags[i] = (i == battle.menu_cursor);
    StepMenuHighlights(&pause);
}

// A test battle sets the quit flag instead of returning to the title. Otherwise the phase goes
// back to fighter selection for the next battle. The music stops in both cases.
void LeaveBattle(BattleStatus& battle) {
    if (battle.test_battle) {
        SetQuitFlag();
    } else {
        battle.phase = kPhaseFighterSelect;
        SetScene(kSceneTitle);
        RequestTitleMenu();
    }
    StopBattleMusic(battle);
}

void StopBattleMusic(const BattleStatus& battle) {
    const int music = battle.chosen_music;
    if (music < 0) return;
    const int handle = Tune(music).sound;
    // A handle of -1 has no sound, and the tune is stopped only while CheckSoundMem reports it
    // playing.
    if (handle != -1 && CheckSoundMem(handle) != 0) StopSoundMem(handle);
}

void UpdatePauseMenu(BattleStatus& battle) {
    // MenuRepeat lets a held button repeat. The cursor wraps over 0 to 2: up from 0 goes to 2,
    // down from 2 to 0.
    if (MenuRepeat(Button(kButtonUp))) {
        battle.menu_cursor--;
        if (battle.menu_cursor < 0) battle.menu_cursor = 2;
        PlaySe(kSeSelect);
    } else if (MenuRepeat(Button(kButtonDown))) {
        battle.menu_cursor++;
        if (battle.menu_cursor > 2) battle.menu_cursor = 0;
        PlaySe(kSeSelect);
    }

    // Confirming restart sets kPhaseStart so that StartBattle runs on the next frame; leave goes
    // through LeaveBattle.
    if (Button(kButtonShot) == 1 || Button(kButtonAuto) == 1 || Button(kButtonBurst) == 1) {
        switch (battle.menu_cursor) {
            case kPauseResume:
                PlaySe(kSeEnter);
                battle.phase = kPhasePlaying;
                break;
            case kPauseRestart:
                PlaySe(kSeEnter);
                battle.phase = kPhaseStart;
                break;
            case kPauseLeave:
                PlaySe(kSeCancel);
                LeaveBattle(battle);
                break;
            default:
                break;
        }
    }
    // only while still paused: a choice made this frame (restart, leave) is not undone
    if (battle.phase == kPhasePause && (Button(kButtonBomber) == 1 || Button(kButtonPause) == 1)) {
        PlaySe(kSeCancel);
        battle.phase = kPhasePlaying;
    }
}

// false when the ranking file could not be rewritten: the rest of the frame is skipped. The
// table in memory keeps the score, and the result screen says that it was not recorded.
static bool RecordResult(BattleStatus& battle) {
    // Marked written before any work, so the insert is tried only once per battle. Test battles
    // and replays are marked written but never reach the ranking.
    if (battle.result_written) return true;
    battle.result_written = true;
    if (battle.test_battle || battle.replayed) return true;
    const int row = InsertRanking(battle.chosen_enemy, battle.score);
    if (WriteRanking(battle.chosen_enemy)) {
        // A negative row means the score did not make the table.
        battle.ranked = row >= 0;
        battle.ranked_row = row;
        return true;
    }
    const char* file = GetRanking(battle.chosen_enemy).file_name;
    ReportFailedSave("The score could not be recorded", file,
                     file[0] != '\0' ? LastWriteFailure() : "the enemy names no ranking file",
                     kNoticeUntilSceneChanges);
    return false;
}

void UpdateResultMenu(BattleStatus& battle) {
    // After a failed save, only this frame is skipped; result_written is already set, so the menu
    // works from the next frame on.
    if (!RecordResult(battle)) return;
    // the result menu has items 1 and 2; a cursor left on 2 by an earlier pause stays there
    if (battle.menu_cursor < kPauseRestart || battle.menu_cursor > kPauseLeave) {
        battle.menu_cursor = kPauseRestart;
    }
    if (MenuRepeat(Button(kButtonUp))) {
        PlaySe(kSeSelect);
        battle.menu_cursor--;
        // Wraps within 1 and 2 only, the two items the result menu shows.
        if (battle.menu_cursor < 1) battle.menu_cursor = 2;
    } else if (MenuRepeat(Button(kButtonDown))) {
        PlaySe(kSeSelect);
        battle.menu_cursor++;
        if (battle.menu_cursor > 2) battle.menu_cursor = 1;
    }
    if (Button(kButtonShot) == 1 || Button(kButtonBomber) == 1 || Button(kButtonAuto) == 1 ||
        Button(kButtonPause) == 1) {
        // The cursor holds only 1 or 2 here, so anything other than restart leaves.
        if (battle.menu_cursor == kPauseRestart) {
            PlaySe(kSeEnter);
            battle.phase = kPhaseStart;
        } else {
            PlaySe(kSeCancel);
            LeaveBattle(battle);
        }
    }
}
