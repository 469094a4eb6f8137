// Input scripts: text files of timed key, joypad and text-entry events that drive a run, as
// written by --record and read by --input.
#pragma once

#include <string>
#include <vector>

#include "tooling/battle_replay.h"

enum class ScriptEventKind {
    kKeyDown,
    kKeyUp,
    kPadConnect,
    kPadDisconnect,
    kPadDown,
    kPadUp,
    kType,    // the next text entry receives `text`, then Enter
    kCancel,  // the next text entry is cancelled
    kCheck,   // the state hash at the end of the pass must equal `text` (written by --record)
};

struct ScriptEvent {
    long long pass;
    ScriptEventKind kind;
    int code;          // key code (0..255) or joypad bit
    std::string text;  // UTF-8, for kType; 16 lower-case hex digits for kCheck
};

struct InputScript {
    bool has_seed = false;
    unsigned int seed = 0;
    BattleSetup battle;               // a battle replay's start
    std::vector<ScriptEvent> events;  // ordered by pass; same-pass events keep the file's order
};

// Parses a script. false with "line N: ..." naming the first bad line.
bool ParseInputScript(const std::string& text, InputScript* script, std::string* error);

// Key names: ESCAPE, 1..5, SPACE, LSHIFT, Z, X, C, S, D, F, UP, DOWN, LEFT, RIGHT, RETURN,
// BACKSPACE, the other letters and digits, and KEY<n> for any code n.
bool KeyCodeFromName(const std::string& name, int* code);
// The name the recorder writes for a key code.
std::string KeyNameFromCode(int code);
// PAD1..PAD10, PADUP, PADDOWN, PADLEFT, PADRIGHT.
bool PadBitFromName(const std::string& name, int* bit);
std::string PadNameFromBit(int bit);

// The keyboard and joypad a script's key and pad events press.
struct ScriptDevices {
    void (*key)(int code, bool down);
    void (*pad_connected)(bool connected);
    void (*pad_bits)(int bits);
};
// Applies a key or pad event to `devices`; `*pad_bits` holds the pad's buttons from event to
// event. false for the other kinds (text entries, checks), which it leaves alone.
bool PressScriptInput(const ScriptEvent& event, const ScriptDevices& devices, int* pad_bits);

// The input of each pass as script lines, only what changed since the pass before: what a
// recording writes.
class InputChanges {
  public:
    // The lines (each ending in a newline) that take the input last written to the player's
    // input held in this pass: the keyboard, whether joypad 1 is attached and its buttons.
    std::string Lines(long long pass);

  private:
    char keys_[256] = {};
    bool pad_connected_ = false;
    int pad_bits_ = 0;
};
