// The maker's update: input, value changes, edit mode, stage moves, save and leaving.
#include "maker/maker_flow.h"

#include <cstring>

#include "core/input.h"
#include "core/scene.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "maker/fighter_writer.h"
#include "maker/maker_preview.h"
#include "maker/maker_screen.h"
#include "maker/maker_state.h"
#include "maker/maker_texts.h"
#include "match/battle_status.h"
#include "platform/platform.h"

constexpr int kNameEntryMaxBytes = 255;
constexpr int kOffsetLimit = 40;
constexpr int kAngleLimit = 90;
constexpr int kTurnLimit = 5;

// The rows whose entries are edited one after the other, with their entry counts.
struct EditRow {
    int stage;
    int step;
    int entries;
};
enum EditRowId {
    kEditShotPositions,
    kEditShotAngles,
    kEditShotTurns,
    kEditOptionPositions,
    kEditOptionShotPositions,
    kEditOptionShotAngles,
    kEditRowCount,
};
static const EditRow kEditRows[kEditRowCount] = {
    {kStageShot, 4, kMakerShots},         {kStageShot, 5, kMakerShots},
    {kStageShot, 6, kMakerShots},         {kStageOption, 2, kMakerOptionCount},
    {kStageOption, 5, kMakerOptionShots}, {kStageOption, 6, kMakerOptionShots},
};

// The last step of each stage before its wrap: body, shot, laser, option, save.
static const int kLastStep[kMakerStages] = {7, 12, 4, 12, 1};

int MakerCursorKind(int stage, int step) {
    static const int kBackStep[4] = {6, 11, 3, 11};
    if (stage < 0 || stage > 3) return 0;
    if (step == kBackStep[stage]) return 1;
    if (step == kBackStep[stage] + 1) return 2;
    return 0;
}

static int EditRowAt(int stage, int step) {
    for (int i = 0; i < kEditRowCount; i++) {
        if (kEditRows[i].stage == stage && kEditRows[i].step == step) return i;
    }
    return -1;
}

static int Cycle(int value, int delta, int low, int high) {
    value += delta;
    if (value > high) return low;
    if (value < low) return high;
    return value;
}

static int Clamp(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

static void RestartStage(MakerState& m, int stage) {
    m.stage = stage;
    m.step = 0;
    m.frame = 0;
    m.save_message[0] = '\0';
    ClearLaserPreview();
}

static void LeaveMaker() {
    ResetMakerState();
    RequestTitleMenu();
    Battle().phase = kPhaseFighterSelect;
    SetScene(kSceneTitle);
}

static void ChangeBodyValue(MakerState& m, int delta) {
    switch (m.step) {
        case 1:
            m.body_row = Cycle(m.body_row, delta, 0, 2);
            break;
        case 2:
            m.colour = Cycle(m.colour, delta, 0, 9);
            break;
        case 3:
            m.speed_choice = Cycle(m.speed_choice, delta, 0, 2);
            break;
        case 4:
            m.power_choice = Cycle(m.power_choice, delta, 0, 2);
            break;
        case 5:
            m.stock = Cycle(m.stock, delta, 0, 6);
            break;
        default:
            break;
    }
}

static void ChangeShotValue(MakerState& m, int delta) {
    if (m.step >= 7 && m.step <= 10) {
        m.frame = 0;
        for (int i = 0; i < kMakerShots; i++) m.working_angle[i] = m.shot_angle[i];
    }
    switch (m.step) {
        case 0:
            m.shot_type = Cycle(m.shot_type, delta, 0, 1);
            break;
        case 1:
            m.rate_choice = Cycle(m.rate_choice, delta, 0, 2);
            m.frame = 0;
            break;
        case 2:
            m.shot_speed_choice = Cycle(m.shot_speed_choice, delta, 0, 2);
            break;
        case 3:
            m.accel_choice = Cycle(m.accel_choice, delta, 0, 5);
            break;
        case 7:
            m.sweep_step = Clamp(m.sweep_step + delta, 0, 10);
            break;
        case 8:
            m.sweep_max = Clamp(m.sweep_max + 5 * delta, 90, 180);
            break;
        case 9:
            m.sweep_min = Clamp(m.sweep_min + 5 * delta, 0, 90);
            break;
        case 10:
            m.sweep_count = Cycle(m.sweep_count, delta, 0, 8);
            break;
        default:
            break;
    }
}

static void ChangeLaserValue(MakerState& m, int delta) {
    if (m.step < 0 || m.step > 2) return;
    m.frame = 0;
    ClearLaserPreview();
    switch (m.step) {
        case 0:
            m.laser_choice = Cycle(m.laser_choice, delta, 0, 1);
            break;
        case 1:
            m.laser_width_choice = Cycle(m.laser_width_choice, delta, 0, 2);
            break;
        default:
            m.laser_speed_choice = Cycle(m.laser_speed_choice, delta, 0, 2);
            break;
    }
}

static void ChangeOptionValue(MakerState& m, int delta) {
    if (m.step >= 7 && m.step <= 9) {
        m.frame = 0;
        for (double& angle : m.option_angle) angle = 90.0;
    }
    switch (m.step) {
        case 0:
            m.option_choice = Cycle(m.option_choice, delta, 0, 1);
            m.frame = 0;
            break;
        case 1:
            m.option_image = Cycle(m.option_image, delta, 0, 2);
            break;
        case 3:
            m.option_rate_choice = Cycle(m.option_rate_choice, delta, 0, 2);
            m.frame = 0;
            break;
        case 4:
            m.option_shot_speed_choice = Cycle(m.option_shot_speed_choice, delta, 0, 2);
            break;
        case 7:
            m.option_sweep_step = Clamp(m.option_sweep_step + delta, 0, 10);
            break;
        case 8:
            m.option_sweep_max = Clamp(m.option_sweep_max + 5 * delta, 90, 180);
            break;
        case 9:
            m.option_sweep_min = Clamp(m.option_sweep_min + 5 * delta, 0, 90);
            break;
        case 10:
            m.lock_choice = Cycle(m.lock_choice, delta, 0, 1);
            m.frame = 0;
            break;
        default:
            break;
    }
}

static void ChangeValue(MakerState& m, int delta) {
    switch (m.stage) {
        case kStageBody:
            ChangeBodyValue(m, delta);
            break;
        case kStageShot:
            ChangeShotValue(m, delta);
            break;
        case kStageLaser:
            ChangeLaserValue(m, delta);
            break;
        case kStageOption:
            ChangeOptionValue(m, delta);
            break;
        default:
            break;
    }
}

static void MoveCursor(MakerState& m, int delta) {
    if (m.stage < 0 || m.stage >= kMakerStages) return;
    m.save_message[0] = '\0';
    m.step += delta;
    if (m.stage == kStageLaser && m.laser_choice == 1) {
        if (m.step == 1)
            m.step = 3;
        else if (m.step == 2)
            m.step = 0;
    }
    if (m.stage == kStageOption && m.option_choice == 1) {
        if (m.step == 1)
            m.step = 12;
        else if (m.step == 11)
            m.step = 0;
    }
    const int last = kLastStep[m.stage];
    if (m.step > last) m.step = 0;
    if (m.step < 0) m.step = last;
}

// Edit mode: the directions change the selected entry whatever the key axes are. `value_axis`
// tells whether the direction lies on the design's value axis (only the option shot angle cares).
static void EditEntry(MakerState& m, int row, ButtonId direction, bool value_axis) {
    const int k = Clamp(m.selected, 0, kEditRows[row].entries - 1);
    const bool horizontal = direction == kButtonRight || direction == kButtonLeft;
    const int sign = (direction == kButtonRight || direction == kButtonDown) ? 1 : -1;
    switch (row) {
        case kEditShotPositions:
            if (horizontal)
                m.shot_x[k] = Clamp(m.shot_x[k] + sign, -kOffsetLimit, kOffsetLimit);
            else
                m.shot_y[k] = Clamp(m.shot_y[k] + sign, -kOffsetLimit, kOffsetLimit);
            break;
        case kEditShotAngles:
            m.shot_angle[k] = Clamp(m.shot_angle[k] + 5 * sign, -kAngleLimit, kAngleLimit);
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
    if (m.edit == 1) {
        const int row = EditRowAt(m.stage, m.step);
        if (row >= 0) EditEntry(m, row, direction, value_axis);
        return;
    }
    if (side != 0 && side != 1) return;
    if (value_axis) {
        ChangeValue(m, sign);
    } else {
        MoveCursor(m, sign);
    }
}

static void StepEditForward(MakerState& m, int row) {
    const bool silent = row == kEditOptionPositions;
    if (m.edit == 0) {
        m.edit = 1;
        m.selected = 0;
    } else {
        m.selected++;
        if (m.selected >= kEditRows[row].entries) {
            m.selected = 0;
            m.edit = 0;
        }
    }
    if (!silent) PlaySe(kSeEnter);
}

static void Save(MakerState& m) {
    PlaySe(kSeEnter);
    if (WriteFighter()) {
        LeaveMaker();
        return;
    }
    // the player stays on the save button and may try again
    std::strncpy(m.save_message, MakerSaveFailedText(), kPathSize - 1);
    m.save_message[kPathSize - 1] = '\0';
}

static void StepBack(MakerState& m) {
    PlaySe(kSeCancel);
    if (m.stage == kStageBody) {
        LeaveMaker();
    } else {
        RestartStage(m, m.stage - 1);
    }
}

static void HandleShot(MakerState& m) {
    if (m.stage == kStageSave) {
        if (m.step == 0) {
            PlaySe(kSeCancel);
            RestartStage(m, kStageOption);
        } else if (m.step == 1) {
            Save(m);
        }
        return;
    }
    switch (MakerCursorKind(m.stage, m.step)) {
        case 0: {
            if (m.stage == kStageBody && m.step == 0) {
                PlaySe(kSeEnter);
                m.edit = 1;
                return;
            }
            const int row = EditRowAt(m.stage, m.step);
            if (row >= 0) StepEditForward(m, row);
            break;
        }
        case 2:
            PlaySe(kSeEnter);
            RestartStage(m, m.stage + 1 > kStageSave ? kStageSave : m.stage + 1);
            break;
        case 1:
            StepBack(m);
            break;
        default:
            break;
    }
}

static void HandleBomber(MakerState& m) {
    if (m.edit == 1) {
        PlaySe(kSeCancel);
        if (m.selected == 0) {
            m.edit = 0;
        } else {
            m.selected--;
        }
        return;
    }
    if (m.stage == kStageSave) {
        if (m.step == 0) {
            PlaySe(kSeCancel);
            RestartStage(m, kStageOption);
        }
        return;
    }
    StepBack(m);
}

void UpdateMaker() {
    UpdateButtons();
    MakerState& m = Maker();
    DesignData& design = CurrentDesign();
    StepMakerAnimation(&design, m.stage, m.step);
    StepMakerValueLevels(&design);
    m.frame++;
    StepMakerPreview();

    const ButtonId direction = RepeatedMenuDirection();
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
    m.name[kPathSize - 1] = '\0';
    m.edit = 0;
    // the name is one word in the fighter file and in its file name
    for (char& c : m.name) {
        if (c == ' ') c = '_';
    }
    SanitizeFighterName(m.name, previous);
}
