// The maker's live preview.
#include "maker/maker_preview.h"

#include <cmath>

#include "core/clamp.h"
#include "core/game_math.h"
#include "core/play_field.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "maker/maker_rows.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "platform/platform.h"

// Preview shots from both the fighter and the options; they are moved here, spawned by the stage
// steps, drawn by DrawMakerPreview and exposed read-only through MakerShotPool.
static ProjectilePool pool;
// One slot per laser speed choice; ResetMakerPreview gives slot i the speed kLaserSpeedValues[i],
// and until it runs the zero-initialised slots have speed 0.
static LaserPreviewSlot laser_slots[kLaserPreviewSlots];
// The last sweep mode read from a row, kept while the cursor is on the back or next button.
static int sweep_memory;

// Every 64 frames (frame % 64 == 1) the laser preview restarts and the shot sweep reverses
// direction.
constexpr int kLaserCycle = 64;
constexpr int kOptionCycle = 128;
// Options withdraw on frames where frame % 128 == 1 and come back out on the next frame where
// frame % 32 == 1.
constexpr int kOptionReturn = 32;
constexpr int kOptionSteps = 5;
// Added to an option's y offset in MoveOption's lock-on aiming formula.
constexpr double kLockTargetHeight = 320.0;
// The laser head's y is held between these bounds.
constexpr int kLaserTop = -10;
constexpr int kLaserBottom = 480;

const ProjectilePool& MakerShotPool() { return pool; }
int SweepModeMemory() { return sweep_memory; }

// An out-of-range index falls back to slot 0 instead of reading outside the array.
const LaserPreviewSlot& LaserPreview(int index) {
    if (index < 0 || index >= kLaserPreviewSlots) index = 0;
    return laser_slots[index];
}

// Only deactivates the slots and zeroes their y; each slot keeps its speed and x.
void ClearLaserPreview() {
    for (LaserPreviewSlot& slot : laser_slots) {
        slot.active = false;
        slot.y = 0;
    }
}

// Empties the pool, rebuilds every laser slot zeroed apart from its speed (the last field), and
// resets the sweep memory to 0.
void ResetMakerPreview() {
    ClearPool(&pool);
    for (int i = 0; i < kLaserPreviewSlots; i++) {
        laser_slots[i] = LaserPreviewSlot{0, 0, 0, kLaserSpeedValues[i]};
    }
    sweep_memory = 0;
}

// Shots carry the stream that spawned them. Option shots (source -1) and any out-of-range source
// get no turn; acceleration is the raw choice index used as a value.
static void MoveShots(const MakerState& m) {
    const double accel = m.accel_choice;
    for (int i = 0; i < kPoolSlots; i++) {
        const PoolSlot& slot = pool.slots[i];
        if (!slot.live) continue;
        const int stream = slot.source;
        const int turn = (stream >= 0 && stream < kMakerShots) ? m.shot_turn[stream] : 0;
        MoveShot(&pool, i, turn, accel);
    }
}

// The active slot is the one for the current laser speed choice. A laser_choice other than 0 means
// no laser, and all slots are cleared.
static void StepLaser(const MakerState& m) {
    LaserPreviewSlot& slot = laser_slots[HeldIndex(m.laser_speed_choice, kLaserPreviewSlots)];
    if (m.laser_choice != 0) {
        ClearLaserPreview();
        return;
    }
    // On the cycle frame every slot is cleared, and the block below restarts the current one from
    // the preview position if the laser stage is shown. Otherwise the active slot rises by its
    // speed each frame.
    if (m.frame % kLaserCycle == 1) {
        ClearLaserPreview();
    } else if (slot.active) {
        slot.y -= slot.speed;
        slot.x = kPreviewX;
        if (slot.y < kLaserTop) slot.y = kLaserTop;
        if (slot.y > kLaserBottom) slot.y = kLaserBottom;
    }
    // without a laser no slot may stay active, so only a fighter with one starts the next
    if (m.stage == kStageLaser && !slot.active) {
        slot.active = true;
        slot.x = kPreviewX;
        slot.y = kPreviewY;
    }
}

// 1 on the rows that sweep the preview, 0 on the others; the buttons keep the mode of the row the
// cursor came from.
static int SweepMode(const MakerState& m) {
    // When no row is found, or the cursor is on a button, the memory stays unchanged.
    const MakerRow* row = MakerRowAt(m.stage, m.step);
    if (row != nullptr && row->kind != kRowBack && row->kind != kRowNext) {
        sweep_memory = row->sweep_preview ? 1 : 0;
    }
    return sweep_memory;
}

// With direction 1, the first n shots move toward lo and the last n toward hi by s per frame,
// clamped at the bound. Otherwise they move back to their own angle. For example, s 5, lo -30 and
// angle 0 reach -30 after six frames and stay there. A shot in both ranges takes the first branch.
static void SweepShots(MakerState& m) {
    if (m.frame % kLaserCycle == 1) m.sweep_direction = -m.sweep_direction;
    const int n = m.sweep_count;
    const int s = m.sweep_step;
    // the working angles count from straight up
    const int lo = m.sweep_min - kAngleUpDegrees;
    const int hi = m.sweep_max - kAngleUpDegrees;
    for (int i = 0; i < kMakerShots; i++) {
        int& angle = m.working_angle[i];
        const int own = m.shot_angle[i];
        if (m.sweep_direction == 1) {
            if (i < n && angle > lo) {
                angle -= s;
                if (angle <= lo) angle = lo;
            } else if (i > kMakerShots - 1 - n && angle < hi) {
                angle += s;
                if (angle >= hi) angle = hi;
            }
        } else {
            if (i < n && angle < own) {
                angle += s;
                if (angle >= own) angle = own;
            } else if (i > kMakerShots - 1 - n && angle > own) {
                angle -= s;
                if (angle <= own) angle = own;
            }
        }
    }
}

static void StepShotStage(MakerState& m) {
    // In mode 0 the working angles are reset to the stored ones every frame, so a sweep never
    // outlives its row.
    if (SweepMode(m) == 0) {
        for (int i = 0; i < kMakerShots; i++) m.working_angle[i] = m.shot_angle[i];
    } else {
        SweepShots(m);
    }
    const int interval = ChoiceValue(kRateValues, m.rate_choice);
    // Firing happens on frames where frame % interval == 1.
    if (m.frame % interval != 1) return;
    const double speed = ChoiceValue(kShotSpeedValues, m.shot_speed_choice);
    for (int i = 0; i < kMakerShots; i++) {
        // Each shot is spawned with its own index as the stream, so MoveShots applies shot_turn to
        // it; kAngleUp turns the offset back into an absolute angle.
        SpawnShot(&pool, i, kPreviewX + m.shot_x[i], kPreviewY + m.shot_y[i],
                  m.working_angle[i] + kAngleUp, speed);
    }
}

// One fifth of the way from `from` to `to`; the fifth step lands exactly on `to`.
static void StepOffset(double* offset, double step, double to) {
    // Snaps to the target once it is within one step, with a small tolerance for rounding.
    // AtPosition compares offsets with ==, so without the snap the options could never count as
    // arrived.
    if (std::fabs(to - *offset) <= std::fabs(step) * (1.0 + 1e-9)) {
        *offset = to;
    } else {
        *offset += step;
    }
}

// Exact comparison, which works only because StepOffset lands exactly on the target.
static bool AtPosition(const MakerState& m, int h) {
    return m.option_offset_x[h] == m.option_x[h] && m.option_offset_y[h] == m.option_y[h];
}

// Option 0 swings between option_sweep_min and straight up, option 1 between straight up and
// option_sweep_max. The sign g mirrors the pair, so direction 1 moves them apart, and each
// reverses and clamps at a bound. These limits are compared as absolute angles.
static void SweepOption(MakerState& m, int h) {
    const int g = h == 0 ? -1 : 1;
    double& angle = m.option_angle[h];
    int& direction = m.option_sweep_direction[h];
    angle += direction == 1 ? g * m.option_sweep_step : -g * m.option_sweep_step;
    if (h == 0) {
        if (angle >= kAngleUp) {
            direction = -direction;
            angle = kAngleUp;
        } else if (angle <= m.option_sweep_min) {
            direction = -direction;
            angle = m.option_sweep_min;
        }
    } else {
        if (angle >= m.option_sweep_max) {
            direction = -direction;
            angle = m.option_sweep_max;
        } else if (angle <= kAngleUp) {
            direction = -direction;
            angle = kAngleUp;
        }
    }
}

static void MoveOption(MakerState& m, int h, int mode) {
    // Each move takes five equal steps of a fifth of the target offset, out when motion is 1 and
    // back to 0 when motion is -1.
    const double step_x = m.option_x[h] / static_cast<double>(kOptionSteps);
    const double step_y = m.option_y[h] / static_cast<double>(kOptionSteps);
    if (m.option_motion == 1) {
        // While moving out, the option points straight up; once in place, mode 0 keeps it up,
        // lock_choice 1 sweeps it, and otherwise it aims.
        if (!AtPosition(m, h)) {
            StepOffset(&m.option_offset_x[h], step_x, m.option_x[h]);
            StepOffset(&m.option_offset_y[h], step_y, m.option_y[h]);
            m.option_angle[h] = kAngleUp;
        } else if (mode == 0) {
            m.option_angle[h] = kAngleUp;
        } else if (m.lock_choice == 1) {
            SweepOption(m, h);
        } else {
            // Aim angle in degrees from the arctangent of x over (y + kLockTargetHeight), taken
            // from straight up; an option at offset_x 0 points straight up.
            m.option_angle[h] = kAngleUp - ArcTangent(m.option_offset_x[h] /
                                                 (m.option_offset_y[h] + kLockTargetHeight)) *
                                           180.0 / kPi;
        }
    } else if (m.option_offset_x[h] != 0.0 || m.option_offset_y[h] != 0.0) {
        StepOffset(&m.option_offset_x[h], -step_x, 0.0);
        StepOffset(&m.option_offset_y[h], -step_y, 0.0);
        m.option_angle[h] = kAngleUp;
    }
}

static void FireOptions(const MakerState& m) {
    // Fires only with options on (choice 0) and out; each option fires only once it has reached
    // its position.
    if (m.option_choice != 0 || m.option_motion != 1) return;
    const int interval = ChoiceValue(kOptionRateValues, m.option_rate_choice);
    // An interval of 1 is let through explicitly, because frame % 1 is never 1.
    if (interval != 1 && m.frame % interval != 1) return;
    const double speed = ChoiceValue(kOptionShotSpeedValues, m.option_shot_speed_choice);
    for (int h = 0; h < kMakerOptionCount; h++) {
        if (!AtPosition(m, h)) continue;
        const int mirror = h == 0 ? 1 : -1;  // option 1 fires the pattern mirrored
        for (int k = 0; k < kMakerOptionShots; k++) {
            const double x = kPreviewX + m.option_offset_x[h] + mirror * m.option_shot_x[k];
            const double y = kPreviewY + m.option_offset_y[h] + m.option_shot_y[k];
            // Source -1 marks option shots, so MoveShots gives them no turn.
            SpawnShot(&pool, -1, static_cast<int>(x), static_cast<int>(y),
                      m.option_angle[h] + mirror * m.option_shot_angle[k], speed);
        }
    }
}

static void StepOptionStage(MakerState& m) {
    // Since 128 is a multiple of 32, a withdraw frame also passes the % 32 test, and the else
    // keeps it from flipping straight back. Frame 129 withdraws and frame 161 sends the options
    // out again. A motion of 0 matches neither branch.
    if (m.frame % kOptionCycle == 1 && m.option_motion == 1) {
        m.option_motion = -1;
    } else if (m.frame % kOptionReturn == 1 && m.option_motion == -1) {
        m.option_motion = 1;
    }
    const int mode = SweepMode(m);
    for (int h = 0; h < kMakerOptionCount; h++) MoveOption(m, h, mode);
    FireOptions(m);
}

// Existing shots move before new ones spawn, so a new shot is first drawn at its spawn point. The
// laser steps in every stage, while shots and options step only in their own stages.
void StepMakerPreview() {
    MakerState& m = Maker();
    MoveShots(m);
    StepLaser(m);
    if (m.stage == kStageShot) StepShotStage(m);
    if (m.stage == kStageOption) StepOptionStage(m);
}

void DrawMakerPreview() {
    const MakerState& m = Maker();
    const SampleData& s = Samples();
    const MakingSection& making = CurrentDesign().making;
    const int colour = HeldIndex(m.colour, kSampleColours);
    // The stage backdrop is drawn first at a fixed position, then the body at the preview
    // position, then the shots, the laser and the options over them.
    DrawGraph(160, 10, making.stage, 0);
    DrawRotaGraph(kPreviewX, kPreviewY, 1.0, 0.0,
                  s.body[HeldIndex(m.body_row, kSampleBodyRows)][colour][2], 1);
    // Shot type 1 uses the beam image; any other type uses the solid one.
    const int shot_image = m.shot_type == 1 ? s.beam[colour] : s.solid[colour];
    for (const PoolSlot& slot : pool.slots) {
        if (!slot.live) continue;
        // Pool angles are absolute, so subtracting kAngleUp turns them into rotations from the
        // upright image.
        DrawRotaGraph(static_cast<int>(slot.x), static_cast<int>(slot.y), 1.0,
                      Radians(slot.angle - kAngleUp), shot_image, 1);
    }
    if (m.laser_choice == 0) {
        const int width = HeldIndex(m.laser_width_choice, kChoiceCount);
        // Alternates 0, 0, 1, 1 to animate the laser's ends every two frames.
        const int frame = (m.frame % 4) / 2;
        for (const LaserPreviewSlot& slot : laser_slots) {
            if (!slot.active) continue;
            // The laser body is one image per pixel row, upward from y 384, for as many rows as
            // the head is above kPreviewY; a head at or below kPreviewY draws no body.
            for (int i = 0; i < kPreviewY - slot.y; i++) {
                DrawRotaGraph(slot.x, 384 - i, 1.0, 0.0, s.laser[width][colour], 1);
            }
            DrawRotaGraph(slot.x, kPreviewY, 1.0, 0.0, s.bottom[width][colour][frame], 1);
            DrawRotaGraph(slot.x, slot.y - 16, 1.0, 0.0, s.top[width][colour][frame], 1);
        }
    }
    // Options are drawn only on the option stage and only while they are switched on.
    if (m.stage == kStageOption && m.option_choice == 0) {
        const int image = s.option[HeldIndex(m.option_image, kSampleOptions)];
        for (int h = 0; h < kMakerOptionCount; h++) {
            DrawRotaGraph(static_cast<int>(kPreviewX + m.option_offset_x[h]),
                          static_cast<int>(kPreviewY + m.option_offset_y[h]), 1.0,
                          Radians(m.option_angle[h] - kAngleUp), image, 1);
        }
    }
}
