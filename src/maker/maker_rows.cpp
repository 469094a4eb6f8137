// The maker's row tables and the cursor's walk over them.
#include "maker/maker_rows.h"

#include <iterator>

#include "core/play_field.h"
#include "design/design_data.h"
#include "maker/maker_looks.h"

// The design's item sheet holds the labels of the rows above the buttons, in the order of these
// tables; the buttons follow the rows in every stage.
//
// Each row: kind; field, low, high, move, step, restart (value rows); edit, entries (entry rows);
// sweep preview; value display; help line.

static const MakerRow kBodyRows[] = {
    {kRowName, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, DrawFighterName,
     "自機の名前を入力します"},
    {kRowValue, &MakerState::body_row, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawBodyShowcase, "自機のタイプを選択します"},
    {kRowValue, &MakerState::colour, 0, 9, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawBodyShowcase, "自機の色を選択します"},
    {kRowValue, &MakerState::speed_choice, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawMoveSpeeds, "自機の移動速度を選択します"},
    {kRowValue, &MakerState::power_choice, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawPowers, "自機の攻撃力を選択します"},
    {kRowValue, &MakerState::stock, 0, 6, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawBombDigits, "自機のボム数を選択します"},
    {kRowBack, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
    {kRowNext, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
};

static const MakerRow kShotRows[] = {
    {kRowValue, &MakerState::shot_type, 0, 1, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawShotTypes, "弾の種類を選択します"},
    {kRowValue, &MakerState::rate_choice, 0, 2, kCycle, 1, kRestartFrame, kEditNone, 0, false,
     DrawShotIntervals, "弾の発射間隔を選択します"},
    {kRowValue, &MakerState::shot_speed_choice, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawShotSpeeds, "弾の発射速度を選択します"},
    {kRowValue, &MakerState::accel_choice, 0, 5, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawAccelDigits, "弾の加速度を選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditShotPositions, kMakerShots, false,
     DrawShotPositions, "弾の発射座標を選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditShotAngles, kMakerShots, false,
     DrawShotAngles, "弾の発射角度を選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditShotTurns, kMakerShots, false,
     DrawShotTurns, "発射中の変化角度を選択します"},
    {kRowValue, &MakerState::sweep_step, 0, 10, kClamp, 1, kRestartSweep, kEditNone, 0, true,
     DrawShotSweepStep, "移動時における発射角度変化の値です"},
    {kRowValue, &MakerState::sweep_max, kAngleUpDegrees, 180, kClamp, 5, kRestartSweep, kEditNone,
     0, true, DrawShotSweepMax, "発射角度変化の最大値です"},
    {kRowValue, &MakerState::sweep_min, 0, kAngleUpDegrees, kClamp, 5, kRestartSweep, kEditNone, 0,
     true, DrawShotSweepMin, "発射角度変化の最小値です"},
    {kRowValue, &MakerState::sweep_count, 0, 8, kCycle, 1, kRestartSweep, kEditNone, 0, true,
     DrawShotSweepCount, "発射角度変化させる数です"},
    {kRowBack, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
    {kRowNext, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
};

static const MakerRow kLaserRows[] = {
    {kRowValue, &MakerState::laser_choice, 0, 1, kCycle, 1, kRestartLaser, kEditNone, 0, false,
     DrawLaserSwitch, "レーザーを使用するかどうかの確認です"},
    {kRowValue, &MakerState::laser_width_choice, 0, 2, kCycle, 1, kRestartLaser, kEditNone, 0,
     false, DrawLaserWidths, "レーザーのサイズです"},
    {kRowValue, &MakerState::laser_speed_choice, 0, 2, kCycle, 1, kRestartLaser, kEditNone, 0,
     false, DrawLaserSpeeds, "レーザーの速さです"},
    {kRowBack, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
    {kRowNext, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
};

static const MakerRow kOptionRows[] = {
    {kRowValue, &MakerState::option_choice, 0, 1, kCycle, 1, kRestartFrame, kEditNone, 0, false,
     DrawOptionSwitch, "オプションを使用するかどうかの確認です"},
    {kRowValue, &MakerState::option_image, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0, false,
     DrawOptionShowcase, "オプションのタイプを選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditOptionPositions, kMakerOptionCount,
     false, DrawOptionPositions, "オプションの設置座標の選択です"},
    {kRowValue, &MakerState::option_rate_choice, 0, 2, kCycle, 1, kRestartFrame, kEditNone, 0,
     false, DrawOptionIntervals, "オプションの発射間隔を選択します"},
    {kRowValue, &MakerState::option_shot_speed_choice, 0, 2, kCycle, 1, kKeepPreview, kEditNone, 0,
     false, DrawOptionShotSpeeds, "オプションの発射速度を選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditOptionShotPositions,
     kMakerOptionShots, false, DrawOptionShotPositions, "オプションの発射座標を選択します"},
    {kRowEntries, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditOptionShotAngles, kMakerOptionShots,
     false, DrawOptionShotAngles, "オプションの発射角度を選択します"},
    {kRowValue, &MakerState::option_sweep_step, 0, 10, kClamp, 1, kRestartOptionSweep, kEditNone, 0,
     true, DrawOptionSweepStep, "移動時における発射角度変化の値です"},
    {kRowValue, &MakerState::option_sweep_max, kAngleUpDegrees, 180, kClamp, 5, kRestartOptionSweep,
     kEditNone, 0, true, DrawOptionSweepMax, "発射角度変化の最大値です"},
    {kRowValue, &MakerState::option_sweep_min, 0, kAngleUpDegrees, kClamp, 5, kRestartOptionSweep,
     kEditNone, 0, true, DrawOptionSweepMin, "発射角度変化の最小値です"},
    {kRowValue, &MakerState::lock_choice, 0, 1, kCycle, 1, kRestartFrame, kEditNone, 0, true,
     DrawLockOnSwitch, "ロックオンするかどうかの確認です"},
    {kRowBack, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
    {kRowNext, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr, nullptr},
};

// The save stage has only its two buttons, each with a help line of its own.
static const MakerRow kSaveRows[] = {
    {kRowBack, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr,
     "選択しなおします"},
    {kRowSave, nullptr, 0, 0, kCycle, 0, kKeepPreview, kEditNone, 0, false, nullptr,
     "決定し発行します（ゲーム再起動後有効になります）"},
};

struct StageRows {
    const MakerRow* rows;
    int count;
};

static const StageRows kStageRows[kMakerStages] = {
    {kBodyRows, static_cast<int>(std::size(kBodyRows))},
    {kShotRows, static_cast<int>(std::size(kShotRows))},
    {kLaserRows, static_cast<int>(std::size(kLaserRows))},
    {kOptionRows, static_cast<int>(std::size(kOptionRows))},
    {kSaveRows, static_cast<int>(std::size(kSaveRows))},
};

const MakerRow* MakerRowAt(int stage, int step) {
    if (stage < 0 || stage >= kMakerStages) return nullptr;
    if (step < 0 || step >= kStageRows[stage].count) return nullptr;
    return &kStageRows[stage].rows[step];
}

int MakerRowCount(int stage) {
    if (stage < 0 || stage >= kMakerStages) return 0;
    return kStageRows[stage].count;
}

int MakerBackStep(int stage) {
    for (int step = 0; step < MakerRowCount(stage); step++) {
        if (MakerRowAt(stage, step)->kind == kRowBack) return step;
    }
    return -1;
}

// The cursor moves by one row, so it meets a run of hidden rows at its first row going down or
// at its last going up, and jumps over the run.
static int JumpHiddenRows(int step, int first, int last) {
    if (step == first) return last + 1;
    if (step == last) return first - 1;
    return step;
}

int MakerStepAfterMove(const MakerState& m, int delta) {
    int step = m.step + delta;
    // without a laser its size and speed rows are skipped
    if (m.stage == kStageLaser && m.laser_choice == 1) {
        step = JumpHiddenRows(step, 1, MakerBackStep(kStageLaser) - 1);
    }
    // without options every row below the switch is skipped, the back button too: the cursor
    // only goes between the switch and the next button (the original game does the same)
    if (m.stage == kStageOption && m.option_choice == 1) {
        step = JumpHiddenRows(step, 1, MakerBackStep(kStageOption));
    }
    const int last = MakerRowCount(m.stage) - 1;
    if (step > last) step = 0;
    if (step < 0) step = last;
    return step;
}
