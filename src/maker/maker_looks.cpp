// The value displays of the maker's rows.
#include "maker/maker_looks.h"

#include "core/clamp.h"
#include "core/play_field.h"
#include "design/design_data.h"
#include "maker/maker_flow.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "platform/platform.h"

// Markers and arrows of entries not being edited are drawn this much fainter.
constexpr int kFaintLevel = 159;
// DrawAccelDigits passes this as its count, but DrawDigits still stops at kDesignDigits if that is
// smaller.
constexpr int kAccelDigits = 6;  // acceleration 0 to 5
// Indices into k.map_pos: every shot row draws on map 1 and every option row on map 2, so rows of
// one group share a showcase position.
constexpr int kBodyMap = 0;
constexpr int kShotMap = 1;
constexpr int kOptionMap = 2;
// Pointer cell indices for the sweep rows: the step and min rows mark the centre with cell 0 and
// the max row with cell 15, both passed through HeldIndex against kPointerCells.
constexpr int kStraightUpMarker = 0;
constexpr int kSweepMaxMarker = 15;

// Every draw in this file goes through alpha blending at the level given here; a level that has
// gone below zero through kFaintLevel is passed on unchanged.
static void Blend(int level) { SetDrawBlendMode(BlendMode::kAlpha, level); }

// Reads the body row and colour from Maker(), not from any state passed to a display, and takes
// the image at index 2 of that sample entry.
static int BodyImage() {
    const MakerState& m = Maker();
    return Samples()
        .body[HeldIndex(m.body_row, kSampleBodyRows)][HeldIndex(m.colour, kSampleColours)][2];
}

// The option sample image, chosen by Maker().option_image through HeldIndex against
// kSampleOptions.
static int OptionImage() {
    return Samples().option[HeldIndex(Maker().option_image, kSampleOptions)];
}

// The value images of one group: each value in its normal look while the item is under the
// cursor, the chosen one crossfaded into its highlighted look.
static void DrawCellsAtLevel(const int (*cells)[kMakerValues3],
                             const ScreenPos (*pos)[kMakerValues3], const int* levels, int count,
                             int item_level) {
    // `count` must not exceed kMakerValues3, since it indexes both the cell and position arrays
    // for every layer.
    for (int v = 0; v < count; v++) {
        for (int layer = 0; layer < kMenuLayers; layer++) {
            // Layer 0 gets what the value's own level leaves of the item level. With item_level
            // 255 and levels[v] 200, the plain look is drawn at 55 and the other layers at 200;
            // with levels[v] 0 only the plain look shows.
            Blend(layer == 0 ? item_level - levels[v] : levels[v]);
            DrawGraph(ToPixel(pos[layer][v].x), ToPixel(pos[layer][v].y), cells[layer][v], 1);
        }
    }
}

// The same crossfade as DrawCellsAtLevel for rows with exactly kMakerValues2 values, so the count
// comes from the array type rather than a parameter.
static void DrawPairAtLevel(const int (*cells)[kMakerValues2],
                            const ScreenPos (*pos)[kMakerValues2], const int* levels,
                            int item_level) {
    for (int v = 0; v < kMakerValues2; v++) {
        for (int layer = 0; layer < kMenuLayers; layer++) {
            Blend(layer == 0 ? item_level - levels[v] : levels[v]);
            DrawGraph(ToPixel(pos[layer][v].x), ToPixel(pos[layer][v].y), cells[layer][v], 1);
        }
    }
}

// The item level is not used: each digit blends at its own level. Side 1 lays the digits out in a
// row, stepping digit_width; any other side stacks them, stepping digit_height. For example, side
// 1 and d = 2 put the digit at start.x + 2 * digit_width.
static void DrawDigits(const MakingSection& k, const int* levels, int count, ScreenPos start,
                       int side) {
    for (int d = 0; d < count && d < kDesignDigits; d++) {
        Blend(levels[d]);
        const double x = start.x + (side == 1 ? d * k.digit_width : 0);
        const double y = start.y + (side == 1 ? 0 : d * k.digit_height);
        DrawGraph(ToPixel(x), ToPixel(y), k.digit_cells[d], 1);
    }
}

// The showcase: the map image at a map position, optionally with a sample image scaled on it.
static void DrawShowcase(const MakingSection& k, int map, int level, int image) {
    // The map is drawn at scale 1 and the sample at preview_scale, both centred on the same map
    // position.
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x), ToPixel(p.y), 1.0, 0.0, k.map, 1);
    // An image handle of 0 means no sample; DrawSweep relies on this to show the bare map.
    if (image != 0) DrawRotaGraph(ToPixel(p.x), ToPixel(p.y), k.preview_scale, 0.0, image, 1);
}

// Offsets are in preview units and are scaled onto the showcase. With preview_scale 0.5, a dx of
// 20 lands 10 pixels right of the map centre.
static void DrawMarker(const MakingSection& k, int map, int cell, double dx, double dy, int level) {
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x + dx * k.preview_scale), ToPixel(p.y + dy * k.preview_scale), 1.0,
                  0.0, k.pointer_cells[HeldIndex(cell, kPointerCells)], 1);
}

// The angle is in degrees, converted with Radians; 0 draws the arrow unrotated, which the sweep
// rows use as straight up.
static void DrawArrow(const MakingSection& k, int map, double dx, double dy, double degrees,
                      int level) {
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x + dx * k.preview_scale), ToPixel(p.y + dy * k.preview_scale), 1.0,
                  Radians(degrees), k.arrow, 1);
}

// Level of entry `i` of an edit row: the selected entry stands out while it is being edited.
static int EntryLevel(const MakerState& m, int i, int level) {
    // Only in edit mode 1 do the unselected entries lose kFaintLevel, so level 255 drops them to
    // 96 while the selected entry stays at 255.
    return (m.edit == 1 && i != m.selected) ? level - kFaintLevel : level;
}

// The markers of one group of entries on a showcase, each with its arrow when `angles` is given.
static void DrawEntryMarkers(const MakerState& m, const MakingSection& k, int map, int count,
                             const int* xs, const int* ys, const int* angles, int level) {
    // The entry index doubles as the pointer cell, so each entry is drawn with its own marker
    // image.
    for (int i = 0; i < count; i++) {
        const int entry_level = EntryLevel(m, i, level);
        DrawMarker(k, map, i, xs[i], ys[i], entry_level);
        // Position rows pass no angles and show markers only.
        if (angles != nullptr) DrawArrow(k, map, xs[i], ys[i], angles[i], entry_level);
    }
}

// The fan of sweep arrows around a marker: straight up faint, the sweep's angles at the level.
static void DrawSweep(const MakingSection& k, int map, int marker, int level, int first_angle,
                      int second_angle, bool two) {
    // The sweep rows show the bare map with a single marker at its centre. The faint arrow is the
    // straight-up reference, and the step rows add the mirrored pair +step and -step.
    DrawShowcase(k, map, level, 0);
    DrawMarker(k, map, marker, 0, 0, level);
    DrawArrow(k, map, 0, 0, 0.0, level - kFaintLevel);
    DrawArrow(k, map, 0, 0, first_angle, level);
    if (two) DrawArrow(k, map, 0, 0, second_angle, level);
}

// ---- body ----

void DrawFighterName(const MakerState& m, const MakingSection& k, int level) {
    // the name entry is modal and draws itself
    if (m.edit == 1) {
        // The name entry is drawn instead of the text, and returning here keeps the stored name
        // from being drawn over it.
        RunMakerNameEntry(ToPixel(k.name_pos.x), ToPixel(k.name_pos.y));
        return;
    }
    Blend(level);
    DrawFormatString(ToPixel(k.name_pos.x), ToPixel(k.name_pos.y), GetColor(255, 255, 255), "%s",
                     m.name);
}

// The state parameter is unused; the signature is kept the same as every other row display.
void DrawBodyShowcase(const MakerState&, const MakingSection& k, int level) {
    DrawShowcase(k, kBodyMap, level, BodyImage());
}

void DrawMoveSpeeds(const MakerState&, const MakingSection& k, int level) {
    // The speed rows all use speed_cells but read separate level sets: 0 move, 1 shot interval, 2
    // shot speed, 3 laser speed, 4 option interval, 5 option shot speed.
    DrawCellsAtLevel(k.speed_cells, k.body_speed_pos, k.speed_levels[0], kMakerValues3, level);
}

void DrawPowers(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.power_cells, k.power_pos, k.power_levels, kMakerValues3, level);
}

// The digits carry levels of their own.
void DrawBombDigits(const MakerState&, const MakingSection& k, int) {
    // Uses level set 0 of number_levels, with kStockDigits digits laid out by bomb_side.
    DrawDigits(k, k.number_levels[0], kStockDigits, k.bomb_pos, k.bomb_side);
}

// ---- main shot ----

void DrawShotTypes(const MakerState&, const MakingSection& k, int level) {
    // The two shot types crossfade with their own levels, as the switches do.
    DrawPairAtLevel(k.shot_cells, k.type_pos, k.shot_type_levels, level);
}

void DrawShotIntervals(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.speed_cells, k.shot_interval_pos, k.speed_levels[1], kMakerValues3, level);
}

void DrawShotSpeeds(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.speed_cells, k.shot_speed_pos, k.speed_levels[2], kMakerValues3, level);
}

void DrawAccelDigits(const MakerState&, const MakingSection& k, int) {
    // Uses level set 1 of number_levels; the accel row's digits blend independently of the row's
    // item level.
    DrawDigits(k, k.number_levels[1], kAccelDigits, k.accel_pos, k.accel_side);
}

void DrawShotPositions(const MakerState& m, const MakingSection& k, int level) {
    DrawShowcase(k, kShotMap, level, BodyImage());
    // Markers sit at each shot's offset from the fighter, drawn over the body sample.
    DrawEntryMarkers(m, k, kShotMap, kMakerShots, m.shot_x, m.shot_y, nullptr, level);
}

void DrawShotAngles(const MakerState& m, const MakingSection& k, int level) {
    DrawShowcase(k, kShotMap, level, BodyImage());
    // Each marker carries an arrow at the shot's own stored angle.
    DrawEntryMarkers(m, k, kShotMap, kMakerShots, m.shot_x, m.shot_y, m.shot_angle, level);
}

// The turn row shows the angles the preview is firing at.
void DrawShotTurns(const MakerState& m, const MakingSection& k, int level) {
    DrawShowcase(k, kShotMap, level, BodyImage());
    // working_angle is rewritten every frame by the preview's sweep, so these arrows move while
    // the preview sweeps.
    DrawEntryMarkers(m, k, kShotMap, kMakerShots, m.shot_x, m.shot_y, m.working_angle, level);
}

void DrawShotSweepStep(const MakerState& m, const MakingSection& k, int level) {
    // The two arrows are mirrored about straight up by the step size.
    DrawSweep(k, kShotMap, kStraightUpMarker, level, m.sweep_step, -m.sweep_step, true);
}

void DrawShotSweepMax(const MakerState& m, const MakingSection& k, int level) {
    // sweep_max is stored as an absolute angle, so subtracting kAngleUpDegrees turns it into the
    // offset from straight up that the arrow expects.
    DrawSweep(k, kShotMap, kSweepMaxMarker, level, m.sweep_max - kAngleUpDegrees, 0, false);
}

void DrawShotSweepMin(const MakerState& m, const MakingSection& k, int level) {
    DrawSweep(k, kShotMap, kStraightUpMarker, level, m.sweep_min - kAngleUpDegrees, 0, false);
}

// The shots that sweep are the first and the last `sweep_count`; the others are faint.
void DrawShotSweepCount(const MakerState& m, const MakingSection& k, int level) {
    DrawShowcase(k, kShotMap, level, BodyImage());
    for (int i = 0; i < kMakerShots; i++) {
        // With sweep_count 2, indices 0 and 1 and the last two sweep. Once 2 * sweep_count reaches
        // kMakerShots, every shot sweeps, matching the index tests in the preview's SweepShots.
        const bool sweeps = i < m.sweep_count || i > kMakerShots - 1 - m.sweep_count;
        DrawMarker(k, kShotMap, i, m.shot_x[i], m.shot_y[i], sweeps ? level : level - kFaintLevel);
    }
}

// ---- laser ----

void DrawLaserSwitch(const MakerState&, const MakingSection& k, int level) {
    // Switch level sets: 0 laser, 1 options, 2 lock-on.
    DrawPairAtLevel(k.use_cells, k.laser_pos, k.switch_levels[0], level);
}

void DrawLaserWidths(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.laser_cells, k.laser_size_pos, k.laser_width_levels, kMakerValues3, level);
}

void DrawLaserSpeeds(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.speed_cells, k.laser_speed_pos, k.speed_levels[3], kMakerValues3, level);
}

// ---- options ----

void DrawOptionSwitch(const MakerState&, const MakingSection& k, int level) {
    DrawPairAtLevel(k.use_cells, k.option_pos, k.switch_levels[1], level);
}

void DrawOptionShowcase(const MakerState&, const MakingSection& k, int level) {
    // Shows the option sample image, not the body, on the option map.
    DrawShowcase(k, kOptionMap, level, OptionImage());
}

void DrawOptionPositions(const MakerState& m, const MakingSection& k, int level) {
    // Option positions are offsets from the fighter, so they are drawn over the body sample.
    DrawShowcase(k, kOptionMap, level, BodyImage());
    DrawEntryMarkers(m, k, kOptionMap, kMakerOptionCount, m.option_x, m.option_y, nullptr, level);
}

void DrawOptionIntervals(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.speed_cells, k.option_interval_pos, k.speed_levels[4], kMakerValues3, level);
}

void DrawOptionShotSpeeds(const MakerState&, const MakingSection& k, int level) {
    DrawCellsAtLevel(k.speed_cells, k.option_speed_pos, k.speed_levels[5], kMakerValues3, level);
}

void DrawOptionShotPositions(const MakerState& m, const MakingSection& k, int level) {
    // Option shot positions are offsets from the option itself, so they are drawn over the option
    // sample.
    DrawShowcase(k, kOptionMap, level, OptionImage());
    DrawEntryMarkers(m, k, kOptionMap, kMakerOptionShots, m.option_shot_x, m.option_shot_y, nullptr,
                     level);
}

void DrawOptionShotAngles(const MakerState& m, const MakingSection& k, int level) {
    DrawShowcase(k, kOptionMap, level, OptionImage());
    DrawEntryMarkers(m, k, kOptionMap, kMakerOptionShots, m.option_shot_x, m.option_shot_y,
                     m.option_shot_angle, level);
}

void DrawOptionSweepStep(const MakerState& m, const MakingSection& k, int level) {
    // Mirrored arrows at plus and minus the option sweep step around the centre marker.
    DrawSweep(k, kOptionMap, kStraightUpMarker, level, m.option_sweep_step, -m.option_sweep_step,
              true);
}

void DrawOptionSweepMax(const MakerState& m, const MakingSection& k, int level) {
    DrawSweep(k, kOptionMap, kSweepMaxMarker, level, m.option_sweep_max - kAngleUpDegrees, 0,
              false);
}

void DrawOptionSweepMin(const MakerState& m, const MakingSection& k, int level) {
    DrawSweep(k, kOptionMap, kStraightUpMarker, level, m.option_sweep_min - kAngleUpDegrees, 0,
              false);
}

void DrawLockOnSwitch(const MakerState&, const MakingSection& k, int level) {
    // Uses switch level set 2 for the lock-on row.
    DrawPairAtLevel(k.use_cells, k.lock_on_pos, k.switch_levels[2], level);
}
