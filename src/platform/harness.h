// The platform's harness: what drives and watches the game from outside its own play (the program
// entry, the headless runner, battle replays recorded, checked or watched, the test battle's
// reload, the data checker and the tools): scripted and replayed input, text-entry answers, load
// and path observers, the generator's state, contact sheets. The operations the game plays with
// are in platform/platform.h.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// Makes now the opaque form of every loaded picture that would otherwise be made the first time
// it is drawn without transparency; for tools that watch the heap from the first frames on.
void PrepareOpaquePictures();

struct Options {
    bool headless = false;  // dummy video and audio, software renderer, virtual clock
    // Loads every image as usual but draws and presents nothing; every draw call still checks its
    // handle and answers as it would. For headless runs that need no pictures.
    bool no_draw = false;
};

// Called once before DxLib_Init.
void Configure(const Options& options);
bool IsHeadless();
bool IsDrawingSkipped();

// Scripted input: keys and a virtual joypad that are merged with the live devices.
void SetScriptKey(int code, bool down);
void SetScriptPadConnected(bool connected);
void SetScriptPadBits(int bits);
// Ignore live keyboard and joypads (a replay must not mix with the real devices).
void SetLiveInputEnabled(bool enabled);
bool LiveInputEnabled();

// The scripted input and whether live input counts, to put back after borrowing them.
struct ScriptInput {
    bool keys[256];
    bool pad_connected;
    int pad_bits;
    bool live_enabled;
};
ScriptInput CurrentScriptInput();
void RestoreScriptInput(const ScriptInput& input);

// A battle replay watched in the game: while on, the game's keyboard and joypad (GetHitKeyStateAll,
// GetJoypadNum, GetJoypadInputState) are the replay's alone, and the player's own input (the live
// devices and the script together, as the game reads them otherwise) is read with
// ReadPlayerInput. Turned on or off, the replay's keys start released and its pad detached.
void SetReplayInput(bool on);
bool ReplayInputOn();
void SetReplayKey(int code, bool down);
void SetReplayPadConnected(bool connected);
void SetReplayPadBits(int bits);
// The player's input in this pass, whatever a replay does: keys[256], pad count, pad 1 bits.
void ReadPlayerInput(char* keys, int* pad_count, int* pad_bits);

// While silenced, PlaySoundMem starts nothing (a battle fast-forwarded in one frame).
void SilenceSounds(bool silenced);

// The live devices' state in this pass, for recording: keys[256], pad count, pad 1 bits.
void ReadLiveInput(char* keys, int* pad_count, int* pad_bits);

// The DirectInput keyboard scan code (the index into GetHitKeyStateAll's buffer) of an SDL
// scancode; 0 for a key that has none.
int DirectInputCodeFromScancode(int sdl_scancode);

// Text entries: the runner answers them. Returns true when it took the entry; then
// *accepted says whether `text` (UTF-8) is to be typed or the entry is cancelled.
using TextEntryHook = bool (*)(std::string* text_utf8, bool* accepted);
void SetTextEntryHook(TextEntryHook hook);
// Called after a live entry ended, so a recorder can write it (text is UTF-8).
using TextEntryObserver = void (*)(const std::string& text_utf8, bool accepted);
void SetTextEntryObserver(TextEntryObserver observer);

// What one load of an image or a sound gave, for the data checker (telum --check-data).
struct LoadReport {
    const char* path;  // as the game passed it
    bool sound;
    bool loaded;
    int width;  // the picture's size, when loaded
    int height;
    int cells_across;  // LoadDivGraph's grid and cell size; 0 for a whole image or a sound
    int cells_down;
    int cell_width;
    int cell_height;
};
using LoadObserver = void (*)(const LoadReport& report);
// Every later LoadGraph, LoadDivGraph and LoadSoundMem with a non-empty path is reported.
void SetLoadObserver(LoadObserver observer);
void ReportLoad(const LoadReport& report);

// The generator's whole state as text, for the replay checks' hash; SetRandomState puts back a
// state it gave (false, and the generator unchanged, for text that is not one).
std::string RandomState();
bool SetRandomState(const std::string& state);

// A contact sheet: pictures of the back buffer laid out in a grid of `columns` x `rows`, each
// shrunk by `shrink` (1..8, averaging the pixels it takes together), saved as one PNG.
bool BeginContactSheet(int columns, int rows, int shrink);
// Puts the back buffer as drawn now into the cell; false outside the grid or without a sheet.
bool AddScreenToSheet(int column, int row);
// Saves the sheet and frees it; false when it cannot be written.
bool SaveContactSheet(const char* path);

// How a path was found: the worst of its parts.
enum class PathMatch { kExact, kByEncoding, kByCase };
// Told of every path found only by encoding or by case (for the data checker).
using PathObserver = void (*)(const char* path, const std::string& found, PathMatch how);
void SetPathObserver(PathObserver observer);

}  // namespace platform
