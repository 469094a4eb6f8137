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

constexpr int kPadButtons = 10;
constexpr int kMaxStock = 6;
constexpr int kVolumeStep = 5;
constexpr int kMaxVolume = 100;
// a failed save is told on the title for about ten seconds
constexpr const char* kSettingsNotSavedText =
    "The settings could not be saved and will be lost at exit";
constexpr int kSettingsNotSavedFrames = 2 * kShortNoticeFrames;

static int option_item;
static int editing;  // 1 inside the design, volume or joypad item
static int line;     // the current line of that item
// joypad 1 buttons 1 to 10, counted apart from the logical buttons
static int pad_counters[kPadButtons];
// what the draw shows: copies taken at the end of every update
static int drawn_item;
static int drawn_editing;

int OptionItem() { return option_item; }
int OptionEditing() { return editing; }
int OptionLine() { return line; }

void ResetOptionScreen() {
    option_item = 0;
    editing = 0;
    line = 0;
    for (int& count : pad_counters) count = 0;
    drawn_item = 0;
    drawn_editing = 0;
}

static bool Pressed(ButtonId id) { return Button(id) == 1; }

static void RefreshPadCounters() {
    const int bits = GetJoypadInputState(1);
    for (int b = 1; b <= kPadButtons; b++) {
        int& count = pad_counters[b - 1];
        count = (bits & PadButtonBit(b)) != 0 ? count + 1 : 0;
    }
}

static bool AnyPadButtonDown() {
    for (int count : pad_counters) {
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

static int LineCount(int item) {
    if (item == kOptionJoypad) return kJoypadLines;
    return item == kOptionDesign ? kDesignLines : kVolumeLines;
}

static OptionLines& LinesOf(OptionSection* o, int item) {
    if (item == kOptionDesign) return o->design;
    return item == kOptionVolume ? o->volume : o->joypad;
}

// The button number that joypad line `index` edits; anything past Burst is Pause.
static int* PadSetting(SystemIni* s, int index) {
    switch (index) {
        case 0:
            return &s->shot;
        case 1:
            return &s->bomber;
        case 2:
            return &s->auto_fire;
        case 3:
            return &s->burst;
        default:
            return &s->pause;
    }
}

static void StartEditing() {
    editing = 1;
    line = 0;
}

static void StopEditing() {
    editing = 0;
    line = 0;
}

static void LeaveOption() {
    option_item = 0;
    StopEditing();
    RequestTitleMenu();
    SetScene(kSceneTitle);
    // the new design and layout take effect from the title on
    ApplyDisplaySettings(DesignCount(), LayoutCount());
}

// A save that cannot be written still takes the settings into use for this run and leaves as a
// save does; the notice, shown on the title, says they will be lost when the game closes.
static void SaveAndLeave() {
    SettingsState& s = Settings();
    // the edit copy has no window mode: the active one is kept and written back unchanged
    const int window = s.active.window;
    s.active = s.edit;
    s.active.window = window;
    s.edit = s.active;
    const bool saved = WriteSystemIni();
    LeaveOption();
    if (!saved) {
        ReportFailedSave(kSettingsNotSavedText, kSystemIniPath, LastWriteFailure(),
                         kSettingsNotSavedFrames);
    }
}

static void ApplyDefaults() {
    SettingsState& s = Settings();
    SystemIni& e = s.edit;
    for (const SettingField& row : kSettingFields) {
        if (row.reset_by_defaults) e.*row.field = row.default_value;
    }
    for (int i = 0; i < kJoypadLines; i++) *PadSetting(&e, i) = s.pad_defaults[i];
}

// Not editing: a step across the item axis on the current item.
static void StepAcross(OptionSection* o, int delta) {
    SystemIni& e = Settings().edit;
    switch (option_item) {
        case kOptionStock:
            e.stock = StepWrapping(e.stock, delta, 0, kMaxStock);
            break;
        case kOptionAutoBomb:
            e.bomb = StepWrapping(e.bomb, delta, 0, 1);
            break;
        case kOptionKeyLayout:
            e.position = StepWrapping(e.position, delta, 0, 1);
            break;
        case kOptionDesign:
        case kOptionVolume:
        case kOptionJoypad:
            if (LinesOf(o, option_item).side == 0) {
                // the lines run along the item axis: across it only enters the item
                if (delta > 0) StartEditing();
            } else {
                line = StepWrapping(line, delta, 0, LineCount(option_item) - 1);
            }
            break;
        default:
            break;
    }
}

// Editing: a step of the current line's value.
static void StepValue(int delta) {
    SystemIni& e = Settings().edit;
    switch (option_item) {
        case kOptionDesign:
            if (line == 0) {
                e.design = StepWrapping(e.design, delta, 0, DesignCount() - 1);
            } else {
                e.ico = StepWrapping(e.ico, delta, 0, LayoutCount() - 1);
            }
            break;
        case kOptionVolume: {
            int& volume = line == 0 ? e.bgm : e.se;
            volume = StepClamped(volume, delta * kVolumeStep, 0, kMaxVolume);
            break;
        }
        case kOptionJoypad: {
            int* button = PadSetting(&e, line);
            *button = StepWrapping(*button, delta, 1, kPadButtons);
            break;
        }
        default:
            break;
    }
}

static void ActOnDirection(OptionSection* o, ButtonId direction) {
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
    if (editing == 0) {
        if (item_axis) {
            option_item = (option_item + kOptionItems + delta) % kOptionItems;
        } else {
            StepAcross(o, delta);
        }
        return;
    }
    // while editing the item never changes: one axis moves the line, the other the value
    const bool line_axis = LinesOf(o, option_item).side == 0 ? item_axis : !item_axis;
    if (line_axis) {
        line = StepWrapping(line, delta, 0, LineCount(option_item) - 1);
    } else {
        StepValue(delta);
    }
}

// A pad button pressed this frame becomes the current line's button; the highest one wins.
static void AssignPadButton() {
    if (GetJoypadNum() < 1 || option_item != kOptionJoypad || editing == 0) return;
    bool assigned = false;
    for (int b = 1; b <= kPadButtons; b++) {
        if (pad_counters[b - 1] == 1) {
            *PadSetting(&Settings().edit, line) = b;
            assigned = true;
        }
    }
    if (assigned) PlaySe(kSeEnter);
}

static void Confirm() {
    // the press that assigned a pad button must not also leave the item
    if (option_item == kOptionJoypad && editing != 0 && AnyPadButtonDown()) return;
    if (editing != 0) {
        PlaySe(kSeEnter);
        StopEditing();
        return;
    }
    PlaySe(kSeSelect);
    SystemIni& e = Settings().edit;
    switch (option_item) {
        case kOptionStock:
            e.stock = StepWrapping(e.stock, 1, 0, kMaxStock);
            break;
        case kOptionAutoBomb:
            e.bomb = StepWrapping(e.bomb, 1, 0, 1);
            break;
        case kOptionKeyLayout:
            e.position = StepWrapping(e.position, 1, 0, 1);
            break;
        case kOptionDesign:
        case kOptionVolume:
        case kOptionJoypad:
            StartEditing();
            break;
        case kOptionDefaults:
            ApplyDefaults();
            break;
        case kOptionSave:
            SaveAndLeave();
            break;
        default:
            break;
    }
}

static void Cancel() {
    if (option_item == kOptionJoypad && editing != 0 && AnyPadButtonDown()) return;
    if (editing != 0) {
        PlaySe(kSeEnter);
        StopEditing();
        return;
    }
    PlaySe(kSeCancel);
    SettingsState& s = Settings();
    s.edit = s.active;
    LeaveOption();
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

static void StepLines(OptionLines* lines, int count, int item, int cap) {
    if (option_item == item && editing != 0) {
        for (int l = 0; l < count; l++) {
            if (l == line) {
                RaiseLevel(&lines->line_levels[l], cap);
                RaiseLevel(&lines->value_levels[l], cap);
            } else {
                LowerLevel(&lines->line_levels[l]);
                SettleLevelAtHalf(&lines->value_levels[l]);
            }
        }
    } else if (option_item != item && editing == 0) {
        for (int l = 0; l < count; l++) LowerLevel(&lines->line_levels[l]);
    }
    // on the item but not editing, the levels stay as they are
}

static void StepAnimation(DesignData* d) {
    OptionSection& o = d->option;
    for (auto& layer : o.items) {
        for (GlideElement& item : layer) GlideIn(&item);
    }
    for (int i = 0; i < kOptionItems; i++) StepHighlight(&o.item_levels[i], i == option_item);
    GlideIn(&d->title.window_glide);

    const SystemIni& e = Settings().edit;
    for (int digit = 0; digit < kStockDigits; digit++) {
        int& level = o.stock_levels[digit];
        if (option_item != kOptionStock) {
            LowerLevel(&level);
        } else if (digit == e.stock) {
            RaiseLevel(&level, o.item_levels[kOptionStock]);
        } else {
            SettleLevelAtHalf(&level);
        }
    }
    StepChoice(&o.auto_bomb, option_item == kOptionAutoBomb, e.bomb,
               o.item_levels[kOptionAutoBomb]);
    StepChoice(&o.key_layout, option_item == kOptionKeyLayout, e.position,
               o.item_levels[kOptionKeyLayout]);
    StepLines(&o.design, kDesignLines, kOptionDesign, o.item_levels[kOptionDesign]);
    StepLines(&o.volume, kVolumeLines, kOptionVolume, o.item_levels[kOptionVolume]);
    StepLines(&o.joypad, kJoypadLines, kOptionJoypad, o.item_levels[kOptionJoypad]);
}

void UpdateOption() {
    RefreshPadCounters();
    UpdateButtons();
    DesignData& d = CurrentDesign();
    StepAnimation(&d);

    const ButtonId direction = RepeatedMenuDirection();
    if (direction != kButtonCount) {
        PlaySe(kSeSelect);
        ActOnDirection(&d.option, direction);
    }
    AssignPadButton();
    if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
        Confirm();
    } else if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
        Cancel();
    }
    drawn_item = option_item;
    drawn_editing = editing;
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

static void DrawLines(const OptionLines& lines, int count, int item_level) {
    for (int l = 0; l < count; l++) {
        // outside editing the lines show only their normal look, at the item's level
        const int level = drawn_editing != 0 ? lines.line_levels[l] : 0;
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
    if (e.ico >= 0 && e.ico < LayoutCount()) {
        Blend(l.value_levels[1]);
        DrawFormatString(ToPixel(l.value_pos[1].x), ToPixel(l.value_pos[1].y), white, "%s",
                         Layout(e.ico).name);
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

static void DrawPadNumbers(const OptionSection& o, SystemIni e) {
    const double w = o.digit_width;
    for (int l = 0; l < kJoypadLines; l++) {
        const int n = *PadSetting(&e, l);
        const ScreenPos& at = o.joypad.value_pos[l];
        Blend(o.joypad.value_levels[l]);
        if (n == kPadButtons) DrawDigit(o, 1, at.x, at.y);
        DrawDigit(o, n % 10, at.x + w, at.y);
    }
    BlendOff();
}

void DrawOption() {
    const DesignData& d = CurrentDesign();
    const OptionSection& o = d.option;
    const SystemIni& e = Settings().edit;
    DrawCoverBackground(d.title.menu_back, d.title.menu_back_width, d.title.menu_back_height);
    DrawAt(o.frame_pos.x, o.frame_pos.y, o.frame);
    DrawLayeredItems(o.item_cells[0], o.item_cells[1], o.items[0], o.items[1], o.item_levels,
                     kOptionItems);
    DrawStockDigits(o);
    DrawChoice(o.auto_bomb, o.item_levels[kOptionAutoBomb]);
    DrawLines(o.design, kDesignLines, o.item_levels[kOptionDesign]);
    const bool editing_drawn = drawn_editing != 0;
    if (drawn_item == kOptionDesign && editing_drawn) DrawNames(o, e);
    DrawLines(o.volume, kVolumeLines, o.item_levels[kOptionVolume]);
    if (drawn_item == kOptionVolume && editing_drawn) DrawVolumes(o, e);
    DrawChoice(o.key_layout, o.item_levels[kOptionKeyLayout]);
    DrawLines(o.joypad, kJoypadLines, o.item_levels[kOptionJoypad]);
    if (drawn_item == kOptionJoypad && editing_drawn) DrawPadNumbers(o, e);
    DrawDescriptionWindow(d.title.window, d.title.window_glide, OptionDescription(drawn_item));
}
