// Input as frame counters: 256 keyboard counters refreshed by the main loop, and the nine logical
// buttons that every screen refreshes at the start of its update.
#pragma once

// DirectInput keyboard scan codes the game reads.
constexpr int kKeyEscape = 0x01;
constexpr int kKey1 = 0x02;  // 1..5 are 0x02..0x06
constexpr int kKeyReturn = 0x1C;
constexpr int kKeyS = 0x1F;
constexpr int kKeyD = 0x20;
constexpr int kKeyF = 0x21;
constexpr int kKeyLShift = 0x2A;
constexpr int kKeyZ = 0x2C;
constexpr int kKeyX = 0x2D;
constexpr int kKeyC = 0x2E;
constexpr int kKeySpace = 0x39;
constexpr int kKeyUp = 0xC8;
constexpr int kKeyLeft = 0xCB;
constexpr int kKeyRight = 0xCD;
constexpr int kKeyDown = 0xD0;

// Joypad 1 bits.
constexpr int kPadDown = 0x0001;
constexpr int kPadLeft = 0x0002;
constexpr int kPadRight = 0x0004;
constexpr int kPadUp = 0x0008;
constexpr int PadButtonBit(int n) { return 0x10 << (n - 1); }  // n = 1..10

enum ButtonId {
    kButtonUp,
    kButtonDown,
    kButtonLeft,
    kButtonRight,
    kButtonShot,
    kButtonBomber,
    kButtonAuto,
    kButtonBurst,
    kButtonPause,
    kButtonCount,
};

// 0 while up, n after n frames held; exactly 1 means pressed in this frame.
struct ButtonCounters {
    int count[kButtonCount];
};

// Refreshes the 256 keyboard counters from the platform; once per frame, by the main loop.
void UpdateKeyboard();
// Frames key `code` (0..255) has been held; 0 for a code outside the table.
int KeyCounter(int code);
// The same for the player's own keyboard, which differs only while a replay is watched (the game
// then reads the replay's keys): for the keys that work in every scene, F9 and F12.
int PlayerKeyCounter(int code);

// Whether Pause (its key or joypad 1's button) is down right now, read without touching any
// counter: what a player holds while the game loads.
bool PauseHeldNow();

// Refreshes the logical buttons from the keyboard counters, joypad 1 and the active settings.
void UpdateButtons();

struct SystemIni;
// Whether `id` is held in an input read apart from the game's own (keys[256] as
// GetHitKeyStateAll gives them, joypad 1's bits when a pad is attached), under `settings`.
bool ButtonHeldIn(ButtonId id, const char* keys, bool pad_attached, int pad_bits,
                  const SystemIni& settings);
// Counts `counters` on by one pass of such an input, as UpdateButtons counts the game's.
void CountButtonsIn(ButtonCounters* counters, const char* keys, bool pad_attached, int pad_bits,
                    const SystemIni& settings);
const ButtonCounters& Buttons();
// A battle replay starts with the counters its recording started with.
void SetButtons(const ButtonCounters& counters);
int Button(ButtonId id);
const char* ButtonName(ButtonId id);

// The menus' auto-repeat: true on counts 1, 13, 25 and then every fourth count.
bool MenuRepeat(int count);

// Puts every counter back to 0 (tests).
void ResetInputCounters();
