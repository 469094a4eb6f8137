// Keyboard and joypad: the live devices, and the scripted keys and virtual pad that replays and
// the headless runner press.
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Key arrays are indexed by DirectInput code, so every key code is 0..255; the setters ignore any
// code outside that range.
constexpr int kKeyCount = 256;
// While false, the live keyboard reads as no keys and the live pads as none, but script input
// still counts.
bool live_enabled = true;

std::array<bool, kKeyCount> script_keys{};
bool script_pad_connected = false;
// Counts only while script_pad_connected is true; the bits are kept across disconnects.
int script_pad_bits = 0;

// a replay watched in the game: the only input the game sees while on
bool replay_on = false;
// SetReplayInput clears this replay state every time it is called, whether turning replay on or
// off.
std::array<bool, kKeyCount> replay_keys{};
bool replay_pad_connected = false;
int replay_pad_bits = 0;

// DirectInput code per SDL scancode, built once from the key map.
const std::array<unsigned char, SDL_NUM_SCANCODES>& CodeTable() {
    // Built on first use. A scancode with no DirectInput key maps to 0, which ReadLiveKeys skips.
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

// Headless runs never see the live keyboard or pads, even with live input enabled.
bool LiveDevicesVisible() { return live_enabled && !platform::IsHeadless(); }

// keys must hold kKeyCount bytes. It is cleared first, so a hidden device or a window that is not
// running gives all zeros.
void ReadLiveKeys(char* keys) {
    std::memset(keys, 0, kKeyCount);
    if (!LiveDevicesVisible() || !platform::internal::IsRunning()) return;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const auto& codes = CodeTable();
    // Bounded by both SDL's reported count and the table size, in case SDL reports more scancodes
    // than the table holds.
    for (int scancode = 0; scancode < count && scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = codes[static_cast<size_t>(scancode)];
        if (state[scancode] != 0 && code != 0) keys[code] = 1;
    }
}

int LivePadCount() { return LiveDevicesVisible() ? platform::internal::AttachedJoypadCount() : 0; }

int LivePadBits() { return LiveDevicesVisible() ? platform::internal::JoypadBits() : 0; }

}  // namespace

namespace platform::internal {

void OpenInput(bool live_joysticks) {
    // Headless runs never look at joysticks: a pad on the test machine must not change a run.
    if (live_joysticks) OpenJoypads();
}

void CloseInput() { CloseJoypads(); }

}  // namespace platform::internal

// The player's keys: the live keyboard and the script's keys together.
void ReadPlayerKeys(char* keys) {
    // The script's keys are ORed onto the live ones, so a script can press a key but cannot
    // release one held on the real keyboard.
    ReadLiveKeys(keys);
    for (int code = 0; code < kKeyCount; ++code) {
        if (script_keys[static_cast<size_t>(code)]) keys[code] = 1;
    }
}

// The script's pad adds one to the count, so one live pad plus a connected script pad gives 2.
int PlayerPadCount() { return LivePadCount() + (script_pad_connected ? 1 : 0); }

// Both sources merge into pad 1's bits. For example, live down (0x1) plus script button 1 (0x10)
// gives 0x11.
int PlayerPadBits() { return LivePadBits() | (script_pad_connected ? script_pad_bits : 0); }

int GetHitKeyStateAll(char* key_state_buffer) {
    if (key_state_buffer == nullptr) return -1;
    // While replay is on, it replaces the player's input entirely; the live keyboard and script
    // keys are not read at all.
    if (replay_on) {
        for (int code = 0; code < kKeyCount; ++code) {
            key_state_buffer[code] = replay_keys[static_cast<size_t>(code)] ? 1 : 0;
        }
        return 0;
    }
    ReadPlayerKeys(key_state_buffer);
    return 0;
}

int GetJoypadNum() {
    if (replay_on) return replay_pad_connected ? 1 : 0;
    return PlayerPadCount();
}

int GetJoypadInputState(int pad) {
    // Only pad 1 is ever read; any other pad number gives 0.
    if (pad != 1) return 0;
    if (replay_on) return replay_pad_connected ? replay_pad_bits : 0;
    return PlayerPadBits();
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

// Snapshot of the script state and live_enabled for RestoreScriptInput; replay state is not part
// of it.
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

// Replay keys and pad start cleared, so call SetReplayKey and the pad setters after turning replay
// on.
void SetReplayInput(bool on) {
    replay_on = on;
    replay_keys.fill(false);
    replay_pad_connected = false;
    replay_pad_bits = 0;
}

bool ReplayInputOn() { return replay_on; }

void SetReplayKey(int code, bool down) {
    if (code < 0 || code >= kKeyCount) return;
    replay_keys[static_cast<size_t>(code)] = down;
}

void SetReplayPadConnected(bool connected) { replay_pad_connected = connected; }
void SetReplayPadBits(int bits) { replay_pad_bits = bits; }

void ReadPlayerInput(char* keys, int* pad_count, int* pad_bits) {
    if (keys != nullptr) ReadPlayerKeys(keys);
    if (pad_count != nullptr) *pad_count = PlayerPadCount();
    if (pad_bits != nullptr) *pad_bits = PlayerPadBits();
}

// Same as ReadPlayerInput without the script's keys and pad, so the caller sees only real devices.
void ReadLiveInput(char* keys, int* pad_count, int* pad_bits) {
    if (keys != nullptr) ReadLiveKeys(keys);
    if (pad_count != nullptr) *pad_count = LivePadCount();
    if (pad_bits != nullptr) *pad_bits = LivePadBits();
}

}  // namespace platform
