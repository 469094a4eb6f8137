// Glide elements, highlight levels, cover scale, the design's sound effects and the reset of a
// design's screens.
#include "design/menu_mechanics.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "platform/platform.h"

// Every glide covers its distance in this many equal steps, so an element moves from `ini` to
// `set` in ten frames when stepped once per frame.
constexpr int kGlideSteps = 10;

// One tenth of the way from `from` to `to`; the step that would reach or pass `to` lands on it.
// The small margin lets the tenth step land although ten tenths of a double may fall just short.
static void GlideAxis(double* current, double from, double to) {
    // The step comes from the fixed ends, not from the current position, so each call moves by the
    // same tenth: from 0 to 100 each step is 10, and after nine steps the remaining 10 (or a hair
    // more from rounding) passes the test below and the element lands on 100.
    const double step = (to - from) / kGlideSteps;
    if (std::fabs(to - *current) <= std::fabs(step) * (1.0 + 1e-9)) {
        *current = to;
        return;
    }
    *current += step;
}

// Both axes step on their own; an element started at `ini` lands on both axes in the same call,
// because each axis uses its own tenth.
void GlideIn(GlideElement* e) {
    GlideAxis(&e->x, e->ini_x, e->set_x);
    GlideAxis(&e->y, e->ini_y, e->set_y);
}

void GlideOut(GlideElement* e) {
    GlideAxis(&e->x, e->set_x, e->ini_x);
    GlideAxis(&e->y, e->set_y, e->ini_y);
}

void PutAtStart(GlideElement* e) {
    e->x = e->ini_x;
    e->y = e->ini_y;
}

void RaiseLevel(int* level, int cap) {
    // The caller's cap is clipped to 255 first, so a cap above the maximum cannot push a level
    // past it.
    cap = std::min(cap, kLevelMax);
    *level = std::min(*level + kLevelStep, cap);
}

void LowerLevel(int* level) { *level = std::max(*level - kLevelStep, 0); }

void SettleLevelAtHalf(int* level) {
    // From 255 this gives 205, 155, then 128, where it stays; from 30 it jumps to 128 at once.
    constexpr int kHalf = 128;
    *level = *level > kHalf ? std::max(*level - kLevelStep, kHalf) : kHalf;
}

void StepHighlight(int* level, bool current) {
    if (current) {
        RaiseLevel(level);
    } else {
        LowerLevel(level);
    }
}

double CoverScale(double width, double height) {
    // a size of 0 from a design file would divide by zero; such a side does not count
    const double by_width = width > 0 ? 640.0 / width : 0.0;
    // For an 800x480 image: by_width is 0.8 and by_height is 1.0.
    const double by_height = height > 0 ? 480.0 / height : 0.0;
    // Taking the larger scale makes the image fill both sides and overflow the other; the 800x480
    // image is drawn at 1.0 and runs past the left and right edges.
    const double scale = std::max(by_width, by_height);
    // Only when both sides were zero or negative are both scales 0, and the image is drawn at its
    // own size.
    return scale > 0 ? scale : 1.0;
}

void DrawCoverBackground(int handle, double width, double height) {
    // Centred on the middle of the 640x480 screen with no rotation, so the overflow from the cover
    // scale is cut evenly on both sides.
    DrawRotaGraph(320, 240, CoverScale(width, height), 0.0, handle, 1);
}

int ToPixel(double value) {
    constexpr double kFarOff = 1e9;
    // The comparisons are negated so that NaN fails both tests: a NaN position goes to the first
    // branch and is drawn at -1e9, off the screen.
    if (!(value > -kFarOff)) return static_cast<int>(-kFarOff);
    if (!(value < kFarOff)) return static_cast<int>(kFarOff);
    return static_cast<int>(value);
}

ButtonId RepeatedMenuDirection() {
    // The fixed order decides ties when several directions repeat at once: Right beats Left, and
    // both beat Down and Up.
    const ButtonId order[] = {kButtonRight, kButtonLeft, kButtonDown, kButtonUp};
    for (ButtonId id : order) {
        if (MenuRepeat(Button(id))) return id;
    }
    return kButtonCount;
}

void PlaySe(SeId id) {
    const int handle = CurrentSounds().sound[id];
    // The volume is set again on every play, so a change to the effect volume applies from the
    // next sound onwards.
    ChangeVolumeSoundMem(VolumeLevel(Settings().active.se), handle);
    PlaySoundMem(handle, PlayMode::kBackground);
}

static void PutAllAtStart(GlideElement* elements, int count) {
    for (int i = 0; i < count; i++) PutAtStart(&elements[i]);
}

static void ClearLevels(int* levels, int count) {
    for (int i = 0; i < count; i++) levels[i] = 0;
}

static void ClearLines(OptionLines* lines) {
    ClearLevels(lines->line_levels, kMaxOptionLines);
    ClearLevels(lines->value_levels, kMaxOptionLines);
}

static void ClearOptionValueLevels(OptionSection* o) {
    ClearLevels(o->stock_levels, kStockDigits);
    ClearLevels(o->auto_bomb.levels, kOptionChoices);
    ClearLevels(o->key_layout.levels, kOptionChoices);
    ClearLines(&o->design);
    ClearLines(&o->volume);
    ClearLines(&o->joypad);
}

void HoldMenuScreensAtStart(DesignData* d) {
    PutAllAtStart(d->score.rows, kScoreRowGlides);
    for (int layer = 0; layer < kMenuLayers; layer++) {
        PutAllAtStart(d->help.items[layer], kHelpItems);
        PutAllAtStart(d->option.items[layer], kOptionItems);
    }
    PutAllAtStart(d->help.page_glides, kHelpPages);
    ClearOptionValueLevels(&d->option);
}

static void ResetMakerLevels(MakingSection* m) {
    ClearLevels(m->item_levels, kMakerItems);
    // Stage indicators start fully lit, while every other maker level starts at 0.
    for (int& level : m->stage_levels) level = kLevelMax;
    ClearLevels(m->direction_levels, kMakerButtons);
    ClearLevels(m->last_levels, kMakerButtons);
    for (auto& group : m->speed_levels) ClearLevels(group, kMakerValues3);
    ClearLevels(m->power_levels, kMakerValues3);
    for (auto& group : m->number_levels) ClearLevels(group, kMakerNumbers);
    ClearLevels(m->shot_type_levels, kMakerValues2);
    for (auto& pair : m->switch_levels) ClearLevels(pair, kMakerValues2);
    ClearLevels(m->laser_width_levels, kMakerValues3);
}

void ResetDesignScreens(DesignData* d) {
    // A full reset starts with what the title's menu page holds at the start, then adds the title,
    // maker and fade state.
    HoldMenuScreensAtStart(d);
    for (int layer = 0; layer < kMenuLayers; layer++) {
        PutAllAtStart(d->title.items[layer], kTitleItems);
        PutAllAtStart(d->making.items[layer], kMakerItems);
        PutAllAtStart(d->making.direction[layer], kMakerButtons);
        PutAllAtStart(d->making.last[layer], kMakerButtons);
    }
    PutAtStart(&d->title.window_glide);
    ResetMakerLevels(&d->making);
    d->title.fade_level = 0;
}

void DrawLayeredItems(const int* cells_layer0, const int* cells_layer1,
                      const GlideElement* glides_layer0, const GlideElement* glides_layer1,
                      const int* levels, int count) {
    for (int i = 0; i < count; i++) {
        // Layer 0 fades as the highlight rises: at level 255 it is drawn with alpha 0 and layer 1
        // at full strength; at level 0 the reverse.
        SetDrawBlendMode(BlendMode::kAlpha, kLevelMax - levels[i]);
        DrawGraph(ToPixel(glides_layer0[i].x), ToPixel(glides_layer0[i].y), cells_layer0[i], 1);
    }
    for (int i = 0; i < count; i++) {
        SetDrawBlendMode(BlendMode::kAlpha, levels[i]);
        DrawGraph(ToPixel(glides_layer1[i].x), ToPixel(glides_layer1[i].y), cells_layer1[i], 1);
    }
    // Restores opaque drawing, so draws after this call are not blended at the last item's level.
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}

void DrawDescriptionWindow(int window, const GlideElement& glide, const char* text) {
    DrawGraph(ToPixel(glide.x), ToPixel(glide.y), window, 1);
    // The text is passed through "%s" so that a '%' in a design's text is printed rather than read
    // as a format directive. It sits 10 pixels in from the window's top-left corner.
    DrawFormatString(ToPixel(glide.x + 10), ToPixel(glide.y + 10), GetColor(255, 255, 255), "%s",
                     text);
}
