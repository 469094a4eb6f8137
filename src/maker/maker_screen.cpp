// The maker screen: animation steps and the draw.
#include "maker/maker_screen.h"

#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "maker/maker_flow.h"
#include "maker/maker_preview.h"
#include "maker/maker_state.h"
#include "maker/maker_texts.h"
#include "maker/sample_loader.h"
#include "platform/platform.h"

// The items of stages 0 to 3 within the 31 maker items.
static const int kStageFirstItem[4] = {0, 6, 17, 20};
static const int kStageItemCount[4] = {6, 11, 3, 11};
// Markers and arrows of entries not being edited are drawn this much fainter.
constexpr int kFaintLevel = 159;

static int CurrentItem(int stage, int step) {
    if (stage < 0 || stage > 3) return -1;
    return kStageFirstItem[stage] + step;
}

static bool ItemInStage(int item, int stage) {
    if (stage < 0 || stage > 3) return false;
    return item >= kStageFirstItem[stage] && item < kStageFirstItem[stage] + kStageItemCount[stage];
}

void StepMakerAnimation(DesignData* design, int stage, int step) {
    MakingSection& k = design->making;
    GlideIn(&design->title.window_glide);
    const bool editing_stage = stage >= 0 && stage <= 3;
    const int current = CurrentItem(stage, step);
    for (int layer = 0; layer < kMenuLayers; layer++) {
        for (int i = 0; i < kMakerItems; i++) {
            if (ItemInStage(i, stage)) {
                GlideIn(&k.items[layer][i]);
                StepHighlight(&k.item_levels[i], i == current);
            } else {
                PutAtStart(&k.items[layer][i]);
                if (editing_stage) {
                    k.item_levels[i] = 0;
                } else {
                    LowerLevel(&k.item_levels[i]);
                }
            }
        }
        for (int b = 0; b < kMakerButtons; b++) {
            if (editing_stage) {
                GlideIn(&k.direction[layer][b]);
                PutAtStart(&k.last[layer][b]);
                k.cursor_kind = MakerCursorKind(stage, step);
                StepHighlight(&k.direction_levels[b], k.cursor_kind == b + 1);
            } else {
                PutAtStart(&k.direction[layer][b]);
                LowerLevel(&k.direction_levels[b]);
                GlideIn(&k.last[layer][b]);
                StepHighlight(&k.last_levels[b], step == b);
            }
        }
    }
    for (int s = 0; s < kMakerStages; s++) StepHighlight(&k.stage_levels[s], s == stage);
}

static void StepGroup(int* levels, int count, int chosen, bool numbers) {
    for (int v = 0; v < count; v++) {
        if (v == chosen) {
            RaiseLevel(&levels[v]);
        } else if (numbers) {
            SettleLevelAtHalf(&levels[v]);
        } else {
            LowerLevel(&levels[v]);
        }
    }
}

void StepMakerValueLevels(DesignData* design) {
    MakingSection& k = design->making;
    const MakerState& m = Maker();
    const int speed_choices[kMakerSpeedGroups] = {m.speed_choice,       m.rate_choice,
                                                  m.shot_speed_choice,  m.laser_speed_choice,
                                                  m.option_rate_choice, m.option_shot_speed_choice};
    for (int g = 0; g < kMakerSpeedGroups; g++) {
        StepGroup(k.speed_levels[g], kMakerValues3, speed_choices[g], false);
    }
    StepGroup(k.power_levels, kMakerValues3, m.power_choice, false);
    StepGroup(k.number_levels[0], kMakerNumbers, m.stock, true);
    StepGroup(k.number_levels[1], kMakerNumbers, m.accel_choice, true);
    StepGroup(k.shot_type_levels, kMakerValues2, m.shot_type, false);
    const int switches[kMakerSwitches] = {m.laser_choice, m.option_choice, m.lock_choice};
    for (int g = 0; g < kMakerSwitches; g++) {
        StepGroup(k.switch_levels[g], kMakerValues2, switches[g], false);
    }
    StepGroup(k.laser_width_levels, kMakerValues3, m.laser_width_choice, false);
}

// ---- drawing ----

static double Radians(double degrees) { return degrees * kPi / 180.0; }

static void Blend(int level) { SetDrawBlendMode(BlendMode::kAlpha, level); }

static int HeldIndex(int value, int count) {
    if (value < 0) return 0;
    return value >= count ? count - 1 : value;
}

static int BodyImage() {
    const MakerState& m = Maker();
    return Samples()
        .body[HeldIndex(m.body_row, kSampleBodyRows)][HeldIndex(m.colour, kSampleColours)][2];
}

static int OptionImage() {
    return Samples().option[HeldIndex(Maker().option_image, kSampleOptions)];
}

static void DrawStageIndicator(const MakingSection& k) {
    for (int layer = 0; layer < kMenuLayers; layer++) {
        for (int s = 0; s < kMakerStages; s++) {
            Blend(layer == 0 ? kLevelMax - k.stage_levels[s] : k.stage_levels[s]);
            DrawGraph(ToPixel(k.step_pos[layer][s].x), ToPixel(k.step_pos[layer][s].y),
                      k.step_cells[layer][s], 1);
        }
    }
}

static const char* HelpLine(const MakerState& m, const MakingSection& k) {
    if (m.stage == kStageSave) {
        if (m.save_message[0] != '\0') return m.save_message;
        return MakerSaveText(m.step);
    }
    if (k.cursor_kind == 1 || k.cursor_kind == 2) return MakerButtonText(k.cursor_kind);
    return MakerRowText(m.stage, m.step);
}

// The value images of one group: each value in its normal look while the item is under the
// cursor, the chosen one crossfaded into its highlighted look.
static void DrawCellsAtLevel(const int (*cells)[kMakerValues3],
                             const ScreenPos (*pos)[kMakerValues3], const int* levels, int count,
                             int item_level) {
    for (int v = 0; v < count; v++) {
        for (int layer = 0; layer < kMenuLayers; layer++) {
            Blend(layer == 0 ? item_level - levels[v] : levels[v]);
            DrawGraph(ToPixel(pos[layer][v].x), ToPixel(pos[layer][v].y), cells[layer][v], 1);
        }
    }
}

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
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x), ToPixel(p.y), 1.0, 0.0, k.map, 1);
    if (image != 0) DrawRotaGraph(ToPixel(p.x), ToPixel(p.y), k.preview_scale, 0.0, image, 1);
}

static void DrawMarker(const MakingSection& k, int map, int cell, double dx, double dy, int level) {
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x + dx * k.preview_scale), ToPixel(p.y + dy * k.preview_scale), 1.0,
                  0.0, k.pointer_cells[HeldIndex(cell, kPointerCells)], 1);
}

static void DrawArrow(const MakingSection& k, int map, double dx, double dy, double degrees,
                      int level) {
    const ScreenPos& p = k.map_pos[map];
    Blend(level);
    DrawRotaGraph(ToPixel(p.x + dx * k.preview_scale), ToPixel(p.y + dy * k.preview_scale), 1.0,
                  Radians(degrees), k.arrow, 1);
}

// Level of entry `i` of an edit row: the selected entry stands out while it is being edited.
static int EntryLevel(const MakerState& m, int i, int level) {
    return (m.edit == 1 && i != m.selected) ? level - kFaintLevel : level;
}

// The fan of sweep arrows around a marker: straight up faint, the sweep's angles at the level.
static void DrawSweep(const MakingSection& k, int map, int marker, int level, int first_angle,
                      int second_angle, bool two) {
    DrawMarker(k, map, marker, 0, 0, level);
    DrawArrow(k, map, 0, 0, 0.0, level - kFaintLevel);
    DrawArrow(k, map, 0, 0, first_angle, level);
    if (two) DrawArrow(k, map, 0, 0, second_angle, level);
}

static void DrawBodyValue(const MakerState& m, const MakingSection& k, int level) {
    switch (m.step) {
        case 0:
            if (m.edit == 1) {
                RunMakerNameEntry(ToPixel(k.name_pos.x), ToPixel(k.name_pos.y));
                return;
            }
            Blend(level);
            DrawFormatString(ToPixel(k.name_pos.x), ToPixel(k.name_pos.y), GetColor(255, 255, 255),
                             "%s", m.name);
            break;
        case 1:
        case 2:
            DrawShowcase(k, 0, level, BodyImage());
            break;
        case 3:
            DrawCellsAtLevel(k.speed_cells, k.body_speed_pos, k.speed_levels[0], kMakerValues3,
                             level);
            break;
        case 4:
            DrawCellsAtLevel(k.power_cells, k.power_pos, k.power_levels, kMakerValues3, level);
            break;
        case 5:
            DrawDigits(k, k.number_levels[0], 7, k.bomb_pos, k.bomb_side);
            break;
        default:
            break;
    }
}

static void DrawShotValue(const MakerState& m, const MakingSection& k, int level) {
    switch (m.step) {
        case 0:
            DrawPairAtLevel(k.shot_cells, k.type_pos, k.shot_type_levels, level);
            break;
        case 1:
            DrawCellsAtLevel(k.speed_cells, k.shot_interval_pos, k.speed_levels[1], kMakerValues3,
                             level);
            break;
        case 2:
            DrawCellsAtLevel(k.speed_cells, k.shot_speed_pos, k.speed_levels[2], kMakerValues3,
                             level);
            break;
        case 3:
            DrawDigits(k, k.number_levels[1], 6, k.accel_pos, k.accel_side);
            break;
        case 4:
        case 5:
        case 6:
            DrawShowcase(k, 1, level, BodyImage());
            for (int i = 0; i < kMakerShots; i++) {
                const int entry_level = EntryLevel(m, i, level);
                DrawMarker(k, 1, i, m.shot_x[i], m.shot_y[i], entry_level);
                if (m.step == 5)
                    DrawArrow(k, 1, m.shot_x[i], m.shot_y[i], m.shot_angle[i], entry_level);
                if (m.step == 6) {
                    DrawArrow(k, 1, m.shot_x[i], m.shot_y[i], m.working_angle[i], entry_level);
                }
            }
            break;
        case 7:
            DrawShowcase(k, 1, level, 0);
            DrawSweep(k, 1, 0, level, m.sweep_step, -m.sweep_step, true);
            break;
        case 8:
            DrawShowcase(k, 1, level, 0);
            DrawSweep(k, 1, 15, level, m.sweep_max - 90, 0, false);
            break;
        case 9:
            DrawShowcase(k, 1, level, 0);
            DrawSweep(k, 1, 0, level, m.sweep_min - 90, 0, false);
            break;
        case 10:
            DrawShowcase(k, 1, level, BodyImage());
            for (int i = 0; i < kMakerShots; i++) {
                const bool sweeps = i < m.sweep_count || i > kMakerShots - 1 - m.sweep_count;
                DrawMarker(k, 1, i, m.shot_x[i], m.shot_y[i], sweeps ? level : level - kFaintLevel);
            }
            break;
        default:
            break;
    }
}

static void DrawLaserValue(const MakerState& m, const MakingSection& k, int level) {
    switch (m.step) {
        case 0:
            DrawPairAtLevel(k.use_cells, k.laser_pos, k.switch_levels[0], level);
            break;
        case 1:
            DrawCellsAtLevel(k.laser_cells, k.laser_size_pos, k.laser_width_levels, kMakerValues3,
                             level);
            break;
        case 2:
            DrawCellsAtLevel(k.speed_cells, k.laser_speed_pos, k.speed_levels[3], kMakerValues3,
                             level);
            break;
        default:
            break;
    }
}

static void DrawOptionValue(const MakerState& m, const MakingSection& k, int level) {
    switch (m.step) {
        case 0:
            DrawPairAtLevel(k.use_cells, k.option_pos, k.switch_levels[1], level);
            break;
        case 1:
            DrawShowcase(k, 2, level, OptionImage());
            break;
        case 2:
            DrawShowcase(k, 2, level, BodyImage());
            for (int h = 0; h < kMakerOptionCount; h++) {
                DrawMarker(k, 2, h, m.option_x[h], m.option_y[h], EntryLevel(m, h, level));
            }
            break;
        case 3:
            DrawCellsAtLevel(k.speed_cells, k.option_interval_pos, k.speed_levels[4], kMakerValues3,
                             level);
            break;
        case 4:
            DrawCellsAtLevel(k.speed_cells, k.option_speed_pos, k.speed_levels[5], kMakerValues3,
                             level);
            break;
        case 5:
        case 6:
            DrawShowcase(k, 2, level, OptionImage());
            for (int i = 0; i < kMakerOptionShots; i++) {
                const int entry_level = EntryLevel(m, i, level);
                DrawMarker(k, 2, i, m.option_shot_x[i], m.option_shot_y[i], entry_level);
                if (m.step == 6) {
                    DrawArrow(k, 2, m.option_shot_x[i], m.option_shot_y[i], m.option_shot_angle[i],
                              entry_level);
                }
            }
            break;
        case 7:
            DrawShowcase(k, 2, level, 0);
            DrawSweep(k, 2, 0, level, m.option_sweep_step, -m.option_sweep_step, true);
            break;
        case 8:
            DrawShowcase(k, 2, level, 0);
            DrawSweep(k, 2, 15, level, m.option_sweep_max - 90, 0, false);
            break;
        case 9:
            DrawShowcase(k, 2, level, 0);
            DrawSweep(k, 2, 0, level, m.option_sweep_min - 90, 0, false);
            break;
        case 10:
            DrawPairAtLevel(k.use_cells, k.lock_on_pos, k.switch_levels[2], level);
            break;
        default:
            break;
    }
}

static void DrawValueDisplay(const MakerState& m, const MakingSection& k) {
    const int item = CurrentItem(m.stage, m.step);
    if (item < 0 || item >= kMakerItems) return;
    const int level = k.item_levels[item];
    switch (m.stage) {
        case kStageBody:
            DrawBodyValue(m, k, level);
            break;
        case kStageShot:
            DrawShotValue(m, k, level);
            break;
        case kStageLaser:
            DrawLaserValue(m, k, level);
            break;
        case kStageOption:
            DrawOptionValue(m, k, level);
            break;
        default:
            break;
    }
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}

void DrawMaker() {
    DesignData& design = CurrentDesign();
    const MakingSection& k = design.making;
    const MakerState& m = Maker();
    DrawMakerPreview();
    DrawGraph(0, 0, k.back, 1);
    DrawGraph(ToPixel(k.heading_pos.x), ToPixel(k.heading_pos.y), k.heading, 1);
    DrawStageIndicator(k);
    DrawLayeredItems(k.item_cells[0], k.item_cells[1], k.items[0], k.items[1], k.item_levels,
                     kMakerItems);
    DrawLayeredItems(k.direction_cells[0], k.direction_cells[1], k.direction[0], k.direction[1],
                     k.direction_levels, kMakerButtons);
    DrawLayeredItems(k.last_cells[0], k.last_cells[1], k.last[0], k.last[1], k.last_levels,
                     kMakerButtons);
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    DrawDescriptionWindow(design.title.window, design.title.window_glide, HelpLine(m, k));
    if (m.stage >= kStageBody && m.stage <= kStageOption) DrawValueDisplay(m, k);
}
