// The maker screen: animation steps and the draw.
#include "maker/maker_screen.h"

#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "maker/maker_flow.h"
#include "maker/maker_preview.h"
#include "maker/maker_rows.h"
#include "maker/maker_state.h"
#include "maker/maker_texts.h"
#include "platform/platform.h"

// The first item of stages 0 to 3 within the 31 maker items: a stage's items are the labels of
// its rows above the buttons.
static const int kStageFirstItem[4] = {0, 6, 17, 20};

// Maps the cursor to its item among the maker items: the stage's first item plus the step. For
// example, stage 1 at step 3 gives item 6 + 3 = 9. Outside stages 0 to 3 it gives -1. On a button
// the result runs past the stage's own items, so callers check ItemInStage or the item range.
static int CurrentItem(int stage, int step) {
    if (stage < 0 || stage > 3) return -1;
    return kStageFirstItem[stage] + step;
}

// An item belongs to a stage from the stage's first item up to its back step, not including the
// back step. For example, the laser stage, whose back step is 3, owns items 17 to 19, and the
// option stage starts at 20.
static bool ItemInStage(int item, int stage) {
    if (stage < 0 || stage > 3) return false;
    return item >= kStageFirstItem[stage] && item < kStageFirstItem[stage] + MakerBackStep(stage);
}

// Items of the current stage glide in, and the item under the cursor is highlighted. Other items
// jump back to their start. While editing, their levels drop to 0 at once; in the save stage they
// fall gradually. In stages 0 to 3 the direction buttons show and the one matching the cursor kind
// is highlighted (kind 1 is button 0, kind 2 is button 1). In the save stage the last buttons show
// instead, highlighted by step (0 is back, 1 is save).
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
                // Set once per layer with the same value. It is left unchanged in the save stage,
                // and HelpLine reads it in the draw.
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

// The chosen index rises. The others fall, except number groups, whose digits settle at half so
// the unchosen ones stay faintly visible.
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

// The speed choices must be listed in the order of k.speed_levels' groups, because group g is
// stepped with speed_choices[g].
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

static void Blend(int level) { SetDrawBlendMode(BlendMode::kAlpha, level); }

// Layer 0 is drawn with the complement of the stage's level and layer 1 with the level, so a stage
// at kLevelMax shows only its layer 1 cell.
static void DrawStageIndicator(const MakingSection& k) {
    for (int layer = 0; layer < kMenuLayers; layer++) {
        for (int s = 0; s < kMakerStages; s++) {
            Blend(layer == 0 ? kLevelMax - k.stage_levels[s] : k.stage_levels[s]);
            DrawGraph(ToPixel(k.step_pos[layer][s].x), ToPixel(k.step_pos[layer][s].y),
                      k.step_cells[layer][s], 1);
        }
    }
}

// The buttons of stages 0 to 3 go by the cursor kind, which the animation step set before this
// frame's move: for one frame after the cursor lands on a button the line is empty, and for one
// frame after it leaves one the button's line stays.
static const char* HelpLine(const MakerState& m, const MakingSection& k) {
    // A non-empty save_message, the failure line, takes the place of the row's help line.
    if (m.stage == kStageSave) {
        if (m.save_message[0] != '\0') return m.save_message;
        return MakerRowText(m.stage, m.step);
    }
    if (k.cursor_kind == 1 || k.cursor_kind == 2) return MakerButtonText(k.cursor_kind);
    return MakerRowText(m.stage, m.step);
}

// The item range check stops the option stage's buttons (steps 11 and 12 give items 31 and 32).
// The buttons of other stages land on a later stage's items, but their rows have no draw function.
// The blend is reset afterwards because the draw functions leave their own mode set.
static void DrawValueDisplay(const MakerState& m, const MakingSection& k) {
    const int item = CurrentItem(m.stage, m.step);
    if (item < 0 || item >= kMakerItems) return;
    const MakerRow* row = MakerRowAt(m.stage, m.step);
    if (row != nullptr && row->draw != nullptr) row->draw(m, k, k.item_levels[item]);
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}

// The preview is drawn first, so the background, items and buttons lie over it. The value display
// comes last and only in stages 0 to 3.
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
    // Opaque again so the description window is not drawn with the last button's alpha.
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    DrawDescriptionWindow(design.title.window, design.title.window_glide, HelpLine(m, k));
    if (m.stage >= kStageBody && m.stage <= kStageOption) DrawValueDisplay(m, k);
}
