// The maker's update: input, value changes, edit mode, stage moves, save and leaving.
#include "maker/maker_flow.h"

#include <cstring>
#include <string>

#include "core/clamp.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/play_field.h"
#include "core/scene.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "fighters/jiki_loader.h"
#include "maker/fighter_writer.h"
#include "maker/maker_preview.h"
#include "maker/maker_rows.h"
#include "maker/maker_screen.h"
#include "maker/maker_state.h"
#include "maker/maker_texts.h"
#include "platform/platform.h"
#include "world/battle_world.h"

// The most bytes the name entry accepts, one less than the 256-byte name buffer.
constexpr int kNameEntryMaxBytes = 255;
// Limits, plus or minus, for shot and option offsets, angles in degrees and turn rates.
constexpr int kOffsetLimit = 40;
constexpr int kAngleLimit = 90;
constexpr int kTurnLimit = 5;

// Gives 1 on a back row and 2 on a next row. Every other row, and any stage outside body to
// option, gives 0.
int MakerCursorKind(int stage, int step) {
    if (stage < kStageBody || stage > kStageOption) return 0;
    const MakerRow* row = MakerRowAt(stage, step);
    if (row == nullptr) return 0;
    if (row->kind == kRowBack) return 1;
    if (row->kind == kRowNext) return 2;
    return 0;
}

// Wraps to the other end: with low 0 and high 3, 3 + 1 gives 0 and 0 - 1 gives 3. Any overshoot
// lands exactly on the bound.
static int Cycle(int value, int delta, int low, int high) {
    value += delta;
    if (value > high) return low;
    if (value < low) return high;
    return value;
}

// Entering a stage puts the cursor on its first row, restarts the animation frame and clears the
// save message and the laser preview.
static void RestartStage(MakerState& m, int stage) {
    m.stage = stage;
    m.step = 0;
    m.frame = 0;
    m.save_message[0] = '\0';
    ClearLaserPreview();
}

// Resets the maker and returns to the title scene, set to the fighter selection.
static void LeaveMaker() {
    ResetMakerState();
    RequestTitleMenu();
    Battle().phase = kPhaseFighterSelect;
    SetScene(kSceneTitle);
}

static void RestartPreview(MakerState& m, PreviewRestart restart) {
    // Every restart except keep also sets the frame back to 0. The sweep restart puts the working
    // angles back to the set ones, and the option sweep points every option upwards.
    switch (restart) {
        case kKeepPreview:
            return;
        case kRestartFrame:
            break;
        case kRestartSweep:
            for (int i = 0; i < kMakerShots; i++) m.working_angle[i] = m.shot_angle[i];
            break;
        case kRestartLaser:
            ClearLaserPreview();
            break;
        case kRestartOptionSweep:
            for (double& angle : m.option_angle) angle = kAngleUp;
            break;
    }
    m.frame = 0;
}

static void ChangeValue(MakerState& m, int delta) {
    const MakerRow* row = MakerRowAt(m.stage, m.step);
    if (row == nullptr || row->kind != kRowValue) return;
    // The row names, by pointer to member, which int of the record it changes.
    int& value = m.*row->field;
    // Cycling rows wrap at their bounds, and the others are clamped to them.
    if (row->move == kCycle) {
        value = Cycle(value, row->step * delta, row->low, row->high);
    } else {
        value = Clamp(value + row->step * delta, row->low, row->high);
    }
    RestartPreview(m, row->restart);
}

static void MoveCursor(MakerState& m, int delta) {
    if (m.stage < 0 || m.stage >= kMakerStages) return;
    m.save_message[0] = '\0';
    // The row-table logic chooses the next row for the move.
    m.step = MakerStepAfterMove(m, delta);
}

// Edit mode: the directions change the selected entry whatever the key axes are. `value_axis`
// tells whether the direction lies on the design's value axis (only the option shot angle cares).
static void EditEntry(MakerState& m, const MakerRow& row, ButtonId direction, bool value_axis) {
    // The selection is held to the row's entries in case it was left out of range.
    const int k = Clamp(m.selected, 0, row.entries - 1);
    const bool horizontal = direction == kButtonRight || direction == kButtonLeft;
    // Right and down add 1; left and up subtract 1.
    const int sign = (direction == kButtonRight || direction == kButtonDown) ? 1 : -1;
    switch (row.edit) {
        case kEditShotPositions:
            if (horizontal)
                m.shot_x[k] = Clamp(m.shot_x[k] + sign, -kOffsetLimit, kOffsetLimit);
            else
                m.shot_y[k] = Clamp(m.shot_y[k] + sign, -kOffsetLimit, kOffsetLimit);
            break;
        case kEditShotAngles:
            m.shot_angle[k] = Clamp(m.shot_angle[k] + 5 * sign, -kAngleLimit, kAngleLimit);
            // The working angle follows at once, so the preview shows the new angle.
            m.working_angle[k] = m.shot_angle[k];
            break;
        case kEditShotTurns:
            m.shot_turn[k] = Clamp(m.shot_turn[k] + sign, -kTurnLimit, kTurnLimit);
            break;
        case kEditOptionPositions:
            if (horizontal)
                m.option_x[k] = Clamp(m.option_x[k] + sign, -kOffsetLimit, kOffsetLimit);
            else
                m.option_y[k] = Clamp(m.option_y[k] + sign, -kOffsetLimit, kOffsetLimit);
            // the options fly out again from the fighter to their new places
            for (int h = 0; h < kMakerOptionCount; h++) {
                m.option_offset_x[h] = 0.0;
                m.option_offset_y[h] = 0.0;
            }
            m.frame = 0;
            m.option_motion = 1;
            break;
        case kEditOptionShotPositions:
            if (horizontal) {
                m.option_shot_x[k] = Clamp(m.option_shot_x[k] + sign, -kOffsetLimit, kOffsetLimit);
            } else {
                m.option_shot_y[k] = Clamp(m.option_shot_y[k] + sign, -kOffsetLimit, kOffsetLimit);
            }
            break;
        case kEditOptionShotAngles: {
            // Five degrees per press on the value axis, one on the other.
            const int amount = value_axis ? 5 : 1;
            m.option_shot_angle[k] =
                Clamp(m.option_shot_angle[k] + amount * sign, -kAngleLimit, kAngleLimit);
            break;
        }
        default:
            break;
    }
}

static void HandleDirection(MakerState& m, ButtonId direction, int side) {
    PlaySe(kSeSelect);
    const bool horizontal = direction == kButtonRight || direction == kButtonLeft;
    const int sign = (direction == kButtonRight || direction == kButtonDown) ? 1 : -1;
    // a side other than 0 or 1 is taken as 0 for the one edit whose step depends on the axis
    const bool value_axis = side == 1 ? !horizontal : horizontal;
    // In edit mode every direction edits the selected entry, and only on entry rows.
    if (m.edit == 1) {
        const MakerRow* row = MakerRowAt(m.stage, m.step);
        if (row != nullptr && row->kind == kRowEntries) {
            EditEntry(m, *row, direction, value_axis);
        }
        return;
    }
    // Outside edit mode, a side other than 0 or 1 ignores the direction after its select sound.
    if (side != 0 && side != 1) return;
    // Side 1 takes vertical directions as value changes, and side 0 horizontal ones; the other
    // axis moves the cursor.
    if (value_axis) {
        ChangeValue(m, sign);
    } else {
        MoveCursor(m, sign);
    }
}

static void StepEditForward(MakerState& m, const MakerRow& row) {
    // Editing option positions makes no enter sound.
    const bool silent = row.edit == kEditOptionPositions;
    // The first press enters edit mode at entry 0 and each later press selects the next entry.
    // After the last entry edit mode ends: with 3 entries the presses give 0, 1, 2, then out.
    if (m.edit == 0) {
        m.edit = 1;
        m.selected = 0;
    } else {
        m.selected++;
        if (m.selected >= row.entries) {
            m.selected = 0;
            m.edit = 0;
        }
    }
    if (!silent) PlaySe(kSeEnter);
}

static void Save(MakerState& m) {
    PlaySe(kSeEnter);
    if (WriteFighter()) {
        // the new fighter is loaded as a restart would load it, so it can be flown at once
        const std::string shown = std::string("data/jiki/") + m.name + ".txt";
        // The fighters are reloaded and the count refreshed before leaving, so the selection
        // screen lists the new fighter.
        LoadNewFighters();
        Battle().fighter_count = FighterCount();
        LeaveMaker();
        PostNotice("Saved as " + shown + ": it is in the fighter selection now",
                   kShortNoticeFrames);
        return;
    }
    // the player stays on the save button and may try again
    std::strncpy(m.save_message, MakerSaveFailedText(), kPathSize - 1);
    m.save_message[kPathSize - 1] = '\0';
}

static void StepBack(MakerState& m) {
    PlaySe(kSeCancel);
    // Going back from the first stage leaves the maker.
    if (m.stage == kStageBody) {
        LeaveMaker();
    } else {
        RestartStage(m, m.stage - 1);
    }
}

static void HandleShot(MakerState& m) {
    const MakerRow* row = MakerRowAt(m.stage, m.step);
    if (row == nullptr) return;
    switch (row->kind) {
        case kRowName:
            PlaySe(kSeEnter);
            m.edit = 1;
            break;
        case kRowEntries:
            StepEditForward(m, *row);
            break;
        case kRowBack:
            StepBack(m);
            break;
        case kRowNext:
            PlaySe(kSeEnter);
            // Next never goes beyond the save stage.
            RestartStage(m, m.stage + 1 > kStageSave ? kStageSave : m.stage + 1);
            break;
        case kRowSave:
            Save(m);
            break;
        // Value rows change only with directions.
        case kRowValue:
            break;
    }
}

static void HandleBomber(MakerState& m) {
    // Mirrors StepEditForward: the selection steps back, and from entry 0 edit mode ends.
    if (m.edit == 1) {
        PlaySe(kSeCancel);
        if (m.selected == 0) {
            m.edit = 0;
        } else {
            m.selected--;
        }
        return;
    }
    // Bomber leaves stages 0 to 3 from any row, the save stage only from its back button
    if (m.stage == kStageSave) {
        const MakerRow* row = MakerRowAt(m.stage, m.step);
        if (row == nullptr || row->kind != kRowBack) return;
    }
    StepBack(m);
}

void UpdateMaker() {
    // The animation, value levels, frame and preview advance before input. Each frame handles one
    // input only: a direction first, then Shot or Auto on its first frame, then Bomber.
    UpdateButtons();
    MakerState& m = Maker();
    DesignData& design = CurrentDesign();
    StepMakerAnimation(&design, m.stage, m.step);
    StepMakerValueLevels(&design);
    m.frame++;
    StepMakerPreview();

    const ButtonId direction = RepeatedMenuDirection();
    // kButtonCount stands for no direction this frame.
    if (direction != kButtonCount) {
        HandleDirection(m, direction, design.making.side);
    } else if (Button(kButtonShot) == 1 || Button(kButtonAuto) == 1) {
        HandleShot(m);
    } else if (Button(kButtonBomber) == 1) {
        HandleBomber(m);
    }
}

void RunMakerNameEntry(int x, int y) {
    MakerState& m = Maker();
    char previous[kPathSize];
    std::memcpy(previous, m.name, kPathSize);
    KeyInputString(x, y, kNameEntryMaxBytes, m.name, 1);
    // The last byte is set to the terminator whatever the entry left there.
    m.name[kPathSize - 1] = '\0';
    m.edit = 0;
    // the name is one word in the fighter file and in its file name
    for (char& c : m.name) {
        if (c == ' ') c = '_';
    }
    // The previous name is the fallback, so an entry that sanitises to nothing keeps the old name.
    SanitizeFighterName(m.name, previous);
}
