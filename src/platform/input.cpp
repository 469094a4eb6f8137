// Keyboard and joypad: the live devices, and the scripted keys and virtual pad that replays and
// the headless runner press.
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

constexpr int kKeyCount = 256;
constexpr int kPadDown = 0x1;
constexpr int kPadLeft = 0x2;
constexpr int kPadRight = 0x4;
constexpr int kPadUp = 0x8;
constexpr int kPadButtonCount = 10;
// A stick counts as pushed past about a third of its travel: worn sticks rest well off centre.
constexpr int kStickDeadZone = 12000;

bool joysticks_open = false;
bool live_enabled = true;
SDL_Joystick* joystick = nullptr;  // the first live joystick is pad 1

std::array<bool, kKeyCount> script_keys{};
bool script_pad_connected = false;
int script_pad_bits = 0;

// DirectInput code per SDL scancode, built once from the key map.
const std::array<unsigned char, SDL_NUM_SCANCODES>& CodeTable() {
    static const auto table = [] {
        std::array<unsigned char, SDL_NUM_SCANCODES> codes{};
        for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
            codes[static_cast<size_t>(scancode)] =
                static_cast<unsigned char>(platform::DirectInputCodeFromScancode(scancode));
        }
        return codes;
    }();
    return table;
}

bool LiveDevicesVisible() { return live_enabled && !platform::IsHeadless(); }

void OpenFirstJoystick() {
    if (!joysticks_open || joystick != nullptr || SDL_NumJoysticks() <= 0) return;
    joystick = SDL_JoystickOpen(0);
}

void CloseJoystick() {
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    joystick = nullptr;
}

void ReadLiveKeys(char* keys) {
    std::memset(keys, 0, kKeyCount);
    if (!LiveDevicesVisible() || !platform::internal::IsRunning()) return;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const auto& codes = CodeTable();
    for (int scancode = 0; scancode < count && scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = codes[static_cast<size_t>(scancode)];
        if (state[scancode] != 0 && code != 0) keys[code] = 1;
    }
}

int LivePadCount() { return LiveDevicesVisible() && joysticks_open ? SDL_NumJoysticks() : 0; }

int LivePadBits() {
    if (!LiveDevicesVisible() || joystick == nullptr) return 0;
    int bits = 0;
    if (SDL_JoystickNumHats(joystick) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_DOWN) bits |= kPadDown;
        if (hat & SDL_HAT_LEFT) bits |= kPadLeft;
        if (hat & SDL_HAT_RIGHT) bits |= kPadRight;
        if (hat & SDL_HAT_UP) bits |= kPadUp;
    }
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        const int x = SDL_JoystickGetAxis(joystick, 0);
        const int y = SDL_JoystickGetAxis(joystick, 1);
        if (y > kStickDeadZone) bits |= kPadDown;
        if (x < -kStickDeadZone) bits |= kPadLeft;
        if (x > kStickDeadZone) bits |= kPadRight;
        if (y < -kStickDeadZone) bits |= kPadUp;
    }
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int button = 0; button < kPadButtonCount && button < buttons; ++button) {
        if (SDL_JoystickGetButton(joystick, button) != 0) bits |= 0x10 << button;
    }
    return bits;
}

}  // namespace

namespace platform::internal {

void OpenInput(bool live_joysticks) {
    // Headless runs never look at joysticks: a pad on the test machine must not change a run.
    joysticks_open = live_joysticks && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    OpenFirstJoystick();
}

void CloseInput() {
    CloseJoystick();
    if (joysticks_open) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    joysticks_open = false;
}

void HandleJoystickEvent(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        OpenFirstJoystick();
    } else if (event.type == SDL_JOYDEVICEREMOVED && joystick != nullptr &&
               SDL_JoystickInstanceID(joystick) == event.jdevice.which) {
        CloseJoystick();
        OpenFirstJoystick();
    }
}

}  // namespace platform::internal

int GetHitKeyStateAll(char* key_state_buffer) {
    if (key_state_buffer == nullptr) return -1;
    ReadLiveKeys(key_state_buffer);
    for (int code = 0; code < kKeyCount; ++code) {
        if (script_keys[static_cast<size_t>(code)]) key_state_buffer[code] = 1;
    }
    return 0;
}

int GetJoypadNum() { return LivePadCount() + (script_pad_connected ? 1 : 0); }

int GetJoypadInputState(int pad) {
    if (pad != 1) return 0;
    return LivePadBits() | (script_pad_connected ? script_pad_bits : 0);
}

namespace platform {

void SetScriptKey(int code, bool down) {
    if (code < 0 || code >= kKeyCount) return;
    script_keys[static_cast<size_t>(code)] = down;
}

void SetScriptPadConnected(bool connected) { script_pad_connected = connected; }
void SetScriptPadBits(int bits) { script_pad_bits = bits; }
void SetLiveInputEnabled(bool enabled) { live_enabled = enabled; }
bool LiveInputEnabled() { return live_enabled; }

ScriptInput CurrentScriptInput() {
    ScriptInput input{};
    for (int code = 0; code < kKeyCount; ++code) {
        input.keys[code] = script_keys[static_cast<size_t>(code)];
    }
    input.pad_connected = script_pad_connected;
    input.pad_bits = script_pad_bits;
    input.live_enabled = live_enabled;
    return input;
}

void RestoreScriptInput(const ScriptInput& input) {
    for (int code = 0; code < kKeyCount; ++code) {
        script_keys[static_cast<size_t>(code)] = input.keys[code];
    }
    script_pad_connected = input.pad_connected;
    script_pad_bits = input.pad_bits;
    live_enabled = input.live_enabled;
}

void ReadLiveInput(char* keys, int* pad_count, int* pad_bits) {
    if (keys != nullptr) ReadLiveKeys(keys);
    if (pad_count != nullptr) *pad_count = LivePadCount();
    if (pad_bits != nullptr) *pad_bits = LivePadBits();
}

}  // namespace platform
