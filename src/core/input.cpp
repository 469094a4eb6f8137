// Keyboard counters, logical buttons under the two key layouts and joypad 1, and menu repeat.
#include "core/input.h"

#include <cstring>

#include "core/settings.h"
#include "platform/harness.h"
#include "platform/platform.h"

// Frames each scan code has been held, counted by UpdateKeyboard; the second table counts the
// player's own input the same way.
static int key_counters[256];
static int player_key_counters[256];
static ButtonCounters buttons;

void UpdateKeyboard() {
    char state[256] = {};
    GetHitKeyStateAll(state);
    // the player's keys are the game's but while a replay is watched
    char player[256] = {};
    if (platform::ReplayInputOn()) {
        platform::ReadPlayerInput(player, nullptr, nullptr);
    } else {
        std::memcpy(player, state, sizeof player);
    }
    for (int k = 0; k < 256; k++) {
        // Only a state byte of exactly 1 counts as held; any other value puts the counter back to
        // 0.
        key_counters[k] = (state[k] == 1) ? key_counters[k] + 1 : 0;
        player_key_counters[k] = (player[k] == 1) ? player_key_counters[k] + 1 : 0;
    }
}

int KeyCounter(int code) {
    if (code < 0 || code > 255) return 0;
    return key_counters[code];
}

int PlayerKeyCounter(int code) {
    if (code < 0 || code > 255) return 0;
    return player_key_counters[code];
}

// The keyboard keys of Shot, Bomber, Auto, Burst and Pause under each layout.
static const int kLayoutKeys[2][5] = {
    {kKeyLShift, kKeyX, kKeyZ, kKeyC, kKeyEscape},  // layout 0
    {kKeyS, kKeyD, kKeyF, kKeyZ, kKeyEscape},       // layout 1: Z is Burst here
};

// A button number outside 1..10 never matches.
static bool PadButtonDown(int pad_bits, int number) {
    if (number < 1 || number > 10) return false;
    return (pad_bits & PadButtonBit(number)) != 0;
}

void UpdateButtons() {
    char held[256];
    // The buttons are read from the counters, so UpdateKeyboard must run first in the frame or the
    // buttons see last frame's keys.
    for (int k = 0; k < 256; k++) held[k] = key_counters[k] >= 1 ? 1 : 0;
    // with several pads attached, joypad 1 keeps working as with one
    const bool pad = GetJoypadNum() >= 1;
    // With no pad the pad bits are 0, so only the keyboard counts.
    CountButtonsIn(&buttons, held, pad, pad ? GetJoypadInputState(1) : 0, Settings().active);
}

bool ButtonHeldIn(ButtonId id, const char* keys, bool pad_attached, int pad_bits,
                  const SystemIni& settings) {
    const int pad = pad_attached ? pad_bits : 0;
    switch (id) {
        case kButtonUp:
            return keys[kKeyUp] == 1 || (pad & kPadUp) != 0;
        case kButtonDown:
            return keys[kKeyDown] == 1 || (pad & kPadDown) != 0;
        case kButtonLeft:
            return keys[kKeyLeft] == 1 || (pad & kPadLeft) != 0;
        case kButtonRight:
            return keys[kKeyRight] == 1 || (pad & kPadRight) != 0;
        default:
            break;
    }
    // Shot through Pause become index 0..4 into both kLayoutKeys and pad_numbers, so the enum's
    // order must match those tables: Bomber gives 1, key X under layout 0, D under layout 1, and
    // pad button settings.bomber.
    if (id < kButtonShot || id > kButtonPause) return false;
    const int i = id - kButtonShot;
    const int pad_numbers[5] = {settings.shot, settings.bomber, settings.auto_fire, settings.burst,
                                settings.pause};
    const int position = settings.position;
    // A layout other than 0 or 1 turns off these keys; joypad buttons still work.
    const bool key_down = (position == 0 || position == 1) && keys[kLayoutKeys[position][i]] == 1;
    return key_down || (pad_attached && PadButtonDown(pad, pad_numbers[i]));
}

void CountButtonsIn(ButtonCounters* counters, const char* keys, bool pad_attached, int pad_bits,
                    const SystemIni& settings) {
    for (int i = 0; i < kButtonCount; i++) {
        int& count = counters->count[i];
        // The counter grows by one per held frame and drops to 0 on release, so 1 marks the press
        // frame.
        count = ButtonHeldIn(static_cast<ButtonId>(i), keys, pad_attached, pad_bits, settings)
                    ? count + 1
                    : 0;
    }
}

bool PauseHeldNow() {
    // Reads the raw key state, not the counters, so it works before any UpdateKeyboard.
    char state[256] = {};
    GetHitKeyStateAll(state);
    const bool pad = GetJoypadNum() >= 1;
    return ButtonHeldIn(kButtonPause, state, pad, pad ? GetJoypadInputState(1) : 0,
                        Settings().active);
}

const ButtonCounters& Buttons() { return buttons; }

void SetButtons(const ButtonCounters& counters) { buttons = counters; }

// The id is not range-checked; it must be below kButtonCount.
int Button(ButtonId id) { return buttons.count[id]; }

const char* ButtonName(ButtonId id) {
    static const char* const kNames[kButtonCount] = {"up",     "down", "left",  "right", "shot",
                                                     "bomber", "auto", "burst", "pause"};
    return kNames[id];
}

bool MenuRepeat(int count) {
    // Counts 1 and 13 come from the first clause; from 25 the second gives 25, 29, 33, 37 and on.
    return (count % 12 == 1 && count < 37) || (count % 4 == 1 && count > 24);
}

void ResetInputCounters() {
    for (int& k : key_counters) k = 0;
    for (int& k : player_key_counters) k = 0;
    buttons = ButtonCounters{};
}
