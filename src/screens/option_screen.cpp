// The option screen: the eight items with their line and value axes, joypad button assignment,
// defaults, save and cancel, and the levels and digits it draws.
#include "screens/option_screen.h"

#include <algorithm>

#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "design/menu_texts.h"
#include "hud/disp_loader.h"
#include "platform/platform.h"

constexpr int kPadButtons = kOptionPadButtons;
constexpr int kMaxVolume = 100;  // percent: the digits show 0..100
// a failed save is told on the title for about ten seconds
constexpr const char* kSettingsNotSavedText =
    "The settings could not be saved and will be lost at exit";
constexpr int kSettingsNotSavedFrames = 2 * kShortNoticeFrames;

// What choosing an item does: step its one setting, open its lines for editing, put the defaults
// back, or save and leave.
enum class OptionAction { kStep, kEditLines, kDefaults, kSave };

struct OptionRow {
    OptionAction action;
    // the settings it edits by key: the item's own (kStep) or one a line (kEditLines)
    const char* keys[kMaxOptionLines];
    int line_count;
    OptionLines OptionSection::*lines;  // where the design places those lines
    bool assigns_pad_buttons;           // a pad button pressed while editing becomes the value
};

// One row an item, in the design's item order.
// clang-format off
static const OptionRow kOptionRows[kOptionItems] = {
    /* stock      */ {OptionAction::kStep,      {"stock"},     0, nullptr, false},
    /* auto bomb  */ {OptionAction::kStep,      {"bomb"},      0, nullptr, false},
    /* design     */ {OptionAction::kEditLines, {"design", "ico"}, kDesignLines,
                      &OptionSection::design, false},
    /* volume     */ {OptionAction::kEditLines, {"bgm", "se"}, kVolumeLines,
                      &OptionSection::volume, false},
    /* key layout */ {OptionAction::kStep,      {"position"},  0, nullptr, false},
    /* joypad     */ {OptionAction::kEditLines, {"shot", "bomber", "auto", "burst", "pause"},
                      kJoypadLines, &OptionSection::joypad, true},
    /* defaults   */ {OptionAction::kDefaults,  {},            0, nullptr, false},
    /* save       */ {OptionAction::kSave,      {},            0, nullptr, false},
};
// clang-format on

static bool Pressed(ButtonId id) { return Button(id) == 1; }

static void RefreshPadCounters(OptionScreenState& screen) {
    const int bits = GetJoypadInputState(1);
    for (int b = 1; b <= kPadButtons; b++) {
        int& count = screen.pad_counters[b - 1];
        count = (bits & PadButtonBit(b)) != 0 ? count + 1 : 0;
    }
}

static bool AnyPadButtonDown(OptionScreenState& screen) {
    for (int count : screen.pad_counters) {
        if (count >= 1) return true;
    }
    return false;
}

// One step within lo..hi, wrapping at both ends. A value outside the range (system.ini edited by
// hand) comes back at the end it was stepped towards; an empty range (nothing loaded) keeps lo.
static int StepWrapping(int value, int delta, int lo, int hi) {
    if (hi < lo) return lo;
    if (value < lo || value > hi) return delta > 0 ? lo : hi;
    value += delta;
    if (value > hi) return lo;
    if (value < lo) return hi;
    return value;
}

static int StepClamped(int value, int delta, int lo, int hi) {
    value = std::clamp(value, lo, hi);
    return std::clamp(value + delta, lo, hi);
}

static const OptionRow& Row(int item) { return kOptionRows[item]; }

const SettingField* OptionSetting(int item, int line) {
    if (item < 0 || item >= kOptionItems) return nullptr;
    const OptionRow& row = Row(item);
    const int lines = row.action == OptionAction::kEditLines ? row.line_count : 1;
    if (line < 0 || line >= lines || row.keys[line] == nullptr) return nullptr;
    return FindSetting(row.keys[line]);
}

static int Highest(const SettingField& setting) {
    switch (setting.top) {
        case SettingTop::kDesigns:
            return DesignCount() - 1;
        case SettingTop::kLayouts:
            return LayoutCount() - 1;
        default:
            return setting.highest;
    }
}

// One step of the edit copy's value of `setting`, by its range and way at the ends.
static void StepSetting(const SettingField* setting, int delta) {
    if (setting == nullptr) return;
    int& value = Settings().edit.*setting->field;
    const int step = delta * setting->step;
    const int hi = Highest(*setting);
    value = setting->wraps ? StepWrapping(value, step, setting->lowest, hi)
                           : StepClamped(value, step, setting->lowest, hi);
}

static void StartEditing(OptionScreenState& screen) {
    screen.editing = 1;
    screen.line = 0;
}

static void StopEditing(OptionScreenState& screen) {
    screen.editing = 0;
    screen.line = 0;
}

static void LeaveOption(OptionScreenState& screen) {
    screen.item = 0;
    StopEditing(screen);
    RequestTitleMenu();
    SetScene(kSceneTitle);
    // the new design and layout take effect from the title on
    ApplyDisplaySettings(DesignCount(), LayoutCount());
}

// A save that cannot be written still takes the settings into use for this run and leaves as a
// save does; the notice, shown on the title, says they will be lost when the game closes.
static void SaveAndLeave(OptionScreenState& screen) {
    SettingsState& s = Settings();
    // the edit copy has no window mode: the active one is kept and written back unchanged
    const int window = s.active.window;
    s.active = s.edit;
    s.active.window = window;
    s.edit = s.active;
    const bool saved = WriteSystemIni();
    LeaveOption(screen);
    if (!saved) {
        ReportFailedSave(kSettingsNotSavedText, kSystemIniPath, LastWriteFailure(),
                         kSettingsNotSavedFrames);
    }
}

static void ApplyDefaults() {
    SystemIni& e = Settings().edit;
    for (const SettingField& row : kSettingFields) {
        if (row.reset_by_defaults) e.*row.field = row.default_value;
    }
}

// Not editing: a step across the item axis on the current item.
static void StepAcross(OptionScreenState& screen, OptionSection* o, int delta) {
    const OptionRow& row = Row(screen.item);
    if (row.action == OptionAction::kStep) {
        StepSetting(OptionSetting(screen.item, 0), delta);
    } else if (row.action == OptionAction::kEditLines) {
        if ((o->*row.lines).side == 0) {
            // the lines run along the item axis: across it only enters the item
            if (delta > 0) StartEditing(screen);
        } else {
            screen.line = StepWrapping(screen.line, delta, 0, row.line_count - 1);
        }
    }
}

static void ActOnDirection(OptionScreenState& screen, OptionSection* o, ButtonId direction) {
    const bool forward = direction == kButtonRight || direction == kButtonDown;
    const bool vertical = direction == kButtonUp || direction == kButtonDown;
    const int delta = forward ? 1 : -1;
    bool item_axis;
    if (o->side == 0) {
        item_axis = vertical;
    } else if (o->side == 1) {
        item_axis = !vertical;
    } else {
        return;  // the sound is all an unknown orientation gets
    }
    if (screen.editing == 0) {
        if (item_axis) {
            screen.item = (screen.item + kOptionItems + delta) % kOptionItems;
        } else {
            StepAcross(screen, o, delta);
        }
        return;
    }
    // while editing the item never changes: one axis moves the line, the other the value
    const OptionRow& row = Row(screen.item);
    const bool line_axis = (o->*row.lines).side == 0 ? item_axis : !item_axis;
    if (line_axis) {
        screen.line = StepWrapping(screen.line, delta, 0, row.line_count - 1);
    } else {
        StepSetting(OptionSetting(screen.item, screen.line), delta);
    }
}

// A pad button pressed this frame becomes the current line's button; the highest one wins.
static void AssignPadButton(OptionScreenState& screen) {
    if (GetJoypadNum() < 1 || !Row(screen.item).assigns_pad_buttons || screen.editing == 0) return;
    const SettingField* setting = OptionSetting(screen.item, screen.line);
    if (setting == nullptr) return;
    bool assigned = false;
    for (int b = 1; b <= kPadButtons; b++) {
        if (screen.pad_counters[b - 1] == 1) {
            Settings().edit.*setting->field = b;
            assigned = true;
        }
    }
    if (assigned) PlaySe(kSeEnter);
}

// The press that assigned a pad button must not also leave the item.
static bool AssigningPadButton(OptionScreenState& screen) {
    return Row(screen.item).assigns_pad_buttons && screen.editing != 0 && AnyPadButtonDown(screen);
}

static void Confirm(OptionScreenState& screen) {
    if (AssigningPadButton(screen)) return;
    if (screen.editing != 0) {
        PlaySe(kSeEnter);
        StopEditing(screen);
        return;
    }
    PlaySe(kSeSelect);
    switch (Row(screen.item).action) {
        case OptionAction::kStep:
            StepSetting(OptionSetting(screen.item, 0), 1);
            break;
        case OptionAction::kEditLines:
            StartEditing(screen);
            break;
        case OptionAction::kDefaults:
            ApplyDefaults();
            break;
        case OptionAction::kSave:
            SaveAndLeave(screen);
            break;
    }
}

static void Cancel(OptionScreenState& screen) {
    if (AssigningPadButton(screen)) return;
    if (screen.editing != 0) {
        PlaySe(kSeEnter);
        StopEditing(screen);
        return;
    }
    PlaySe(kSeCancel);
    SettingsState& s = Settings();
    s.edit = s.active;
    LeaveOption(screen);
}

// ---- Animation ----

static void StepChoice(OptionChoice* choice, bool current, int value, int cap) {
    for (int v = 0; v < kOptionChoices; v++) {
        if (current && v == value) {
            RaiseLevel(&choice->levels[v], cap);
        } else {
            LowerLevel(&choice->levels[v]);
        }
    }
}

static void StepLines(OptionScreenState& screen, OptionLines* lines, int count, int item, int cap) {
    if (screen.item == item && screen.editing != 0) {
        for (int l = 0; l < count; l++) {
            if (l == screen.line) {
                RaiseLevel(&lines->line_levels[l], cap);
                RaiseLevel(&lines->value_levels[l], cap);
            } else {
                LowerLevel(&lines->line_levels[l]);
                SettleLevelAtHalf(&lines->value_levels[l]);
            }
        }
    } else if (screen.item != item && screen.editing == 0) {
        for (int l = 0; l < count; l++) LowerLevel(&lines->line_levels[l]);
    }
    // on the item but not editing, the levels stay as they are
}

static void StepAnimation(OptionScreenState& screen, DesignData* d) {
    OptionSection& o = d->option;
    for (auto& layer : o.items) {
        for (GlideElement& item : layer) GlideIn(&item);
    }
    for (int i = 0; i < kOptionItems; i++) StepHighlight(&o.item_levels[i], i == screen.item);
    GlideIn(&d->title.window_glide);

    const SystemIni& e = Settings().edit;
    for (int digit = 0; digit < kStockDigits; digit++) {
        int& level = o.stock_levels[digit];
        if (screen.item != kOptionStock) {
            LowerLevel(&level);
        } else if (digit == e.stock) {
            RaiseLevel(&level, o.item_levels[kOptionStock]);
        } else {
            SettleLevelAtHalf(&level);
        }
    }
    StepChoice(&o.auto_bomb, screen.item == kOptionAutoBomb, e.bomb,
               o.item_levels[kOptionAutoBomb]);
    StepChoice(&o.key_layout, screen.item == kOptionKeyLayout, e.position,
               o.item_levels[kOptionKeyLayout]);
    StepLines(screen, &o.design, kDesignLines, kOptionDesign, o.item_levels[kOptionDesign]);
    StepLines(screen, &o.volume, kVolumeLines, kOptionVolume, o.item_levels[kOptionVolume]);
    StepLines(screen, &o.joypad, kJoypadLines, kOptionJoypad, o.item_levels[kOptionJoypad]);
}

void UpdateOption(OptionScreenState& screen) {
    RefreshPadCounters(screen);
    UpdateButtons();
    DesignData& d = CurrentDesign();
    StepAnimation(screen, &d);

    const ButtonId direction = RepeatedMenuDirection();
    if (direction != kButtonCount) {
        PlaySe(kSeSelect);
        ActOnDirection(screen, &d.option, direction);
    }
    AssignPadButton(screen);
    if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
        Confirm(screen);
    } else if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
        Cancel(screen);
    }
    screen.drawn_item = screen.item;
    screen.drawn_editing = screen.editing;
}

// ---- Drawing ----

static void Blend(int level) { SetDrawBlendMode(BlendMode::kAlpha, level); }
static void BlendOff() { SetDrawBlendMode(BlendMode::kOpaque, 0); }

static void DrawAt(double x, double y, int handle) { DrawGraph(ToPixel(x), ToPixel(y), handle, 1); }

static void DrawChoice(const OptionChoice& choice, int item_level) {
    for (int v = 0; v < kOptionChoices; v++) {
        Blend(item_level - choice.levels[v]);
        DrawAt(choice.pos[0][v].x, choice.pos[0][v].y, choice.cells[0][v]);
        Blend(choice.levels[v]);
        DrawAt(choice.pos[1][v].x, choice.pos[1][v].y, choice.cells[1][v]);
    }
    BlendOff();
}

static void DrawLines(const OptionScreenState& screen, const OptionLines& lines, int count,
                      int item_level) {
    for (int l = 0; l < count; l++) {
        // outside editing the lines show only their normal look, at the item's level
        const int level = screen.drawn_editing != 0 ? lines.line_levels[l] : 0;
        Blend(item_level - level);
        DrawAt(lines.pos[0][l].x, lines.pos[0][l].y, lines.cells[0][l]);
        Blend(level);
        DrawAt(lines.pos[1][l].x, lines.pos[1][l].y, lines.cells[1][l]);
    }
    BlendOff();
}

static void DrawDigit(const OptionSection& o, int digit, double x, double y) {
    if (digit < 0 || digit >= kDesignDigits) return;
    DrawAt(x, y, o.digit_cells[digit]);
}

static void DrawStockDigits(const OptionSection& o) {
    for (int digit = 0; digit < kStockDigits; digit++) {
        Blend(o.stock_levels[digit]);
        const double along = digit * o.digit_interval;
        if (o.digit_side == 1) {
            DrawDigit(o, digit, o.digit_pos.x + along, o.digit_pos.y);
        } else {
            DrawDigit(o, digit, o.digit_pos.x, o.digit_pos.y + along);
        }
    }
    BlendOff();
}

static void DrawNames(const OptionSection& o, const SystemIni& e) {
    const unsigned int white = GetColor(255, 255, 255);
    const OptionLines& l = o.design;
    // a design or layout index from a hand-edited system.ini may name nothing loaded
    if (e.design >= 0 && e.design < DesignCount()) {
        Blend(l.value_levels[0]);
        DrawFormatString(ToPixel(l.value_pos[0].x), ToPixel(l.value_pos[0].y), white, "%s",
                         Design(e.design).name);
    }
    if (e.layout >= 0 && e.layout < LayoutCount()) {
        Blend(l.value_levels[1]);
        DrawFormatString(ToPixel(l.value_pos[1].x), ToPixel(l.value_pos[1].y), white, "%s",
                         Layout(e.layout).name);
    }
    BlendOff();
}

static void DrawVolumes(const OptionSection& o, const SystemIni& e) {
    const int volumes[kVolumeLines] = {e.bgm, e.se};
    const double w = o.digit_width;
    for (int l = 0; l < kVolumeLines; l++) {
        // a volume read from system.ini is shown as the 0..100 it sounds at
        const int v = std::clamp(volumes[l], 0, kMaxVolume);
        const ScreenPos& at = o.volume.value_pos[l];
        Blend(o.volume.value_levels[l]);
        if (v == kMaxVolume) DrawDigit(o, 1, at.x, at.y);
        DrawDigit(o, v / 10 % 10, at.x + w, at.y);
        DrawDigit(o, v % 10, at.x + 2 * w, at.y);
    }
    BlendOff();
}

static void DrawPadNumbers(const OptionSection& o, const SystemIni& e) {
    const double w = o.digit_width;
    for (int l = 0; l < kJoypadLines; l++) {
        const SettingField* setting = OptionSetting(kOptionJoypad, l);
        if (setting == nullptr) continue;
        const int n = e.*setting->field;
        const ScreenPos& at = o.joypad.value_pos[l];
        Blend(o.joypad.value_levels[l]);
        if (n == kPadButtons) DrawDigit(o, 1, at.x, at.y);
        DrawDigit(o, n % 10, at.x + w, at.y);
    }
    BlendOff();
}

void DrawOption(const OptionScreenState& screen) {
    const DesignData& d = CurrentDesign();
    const OptionSection& o = d.option;
    const SystemIni& e = Settings().edit;
    DrawCoverBackground(d.title.menu_back, d.title.menu_back_width, d.title.menu_back_height);
    DrawAt(o.frame_pos.x, o.frame_pos.y, o.frame);
    DrawLayeredItems(o.item_cells[0], o.item_cells[1], o.items[0], o.items[1], o.item_levels,
                     kOptionItems);
    DrawStockDigits(o);
    DrawChoice(o.auto_bomb, o.item_levels[kOptionAutoBomb]);
    DrawLines(screen, o.design, kDesignLines, o.item_levels[kOptionDesign]);
    const bool editing_drawn = screen.drawn_editing != 0;
    if (screen.drawn_item == kOptionDesign && editing_drawn) DrawNames(o, e);
    DrawLines(screen, o.volume, kVolumeLines, o.item_levels[kOptionVolume]);
    if (screen.drawn_item == kOptionVolume && editing_drawn) DrawVolumes(o, e);
    DrawChoice(o.key_layout, o.item_levels[kOptionKeyLayout]);
    DrawLines(screen, o.joypad, kJoypadLines, o.item_levels[kOptionJoypad]);
    if (screen.drawn_item == kOptionJoypad && editing_drawn) DrawPadNumbers(o, e);
    DrawDescriptionWindow(d.title.window, d.title.window_glide,
                          OptionDescription(screen.drawn_item));
}
