// What the platform's own files share with one another: the window and renderer, the current
// draw state, and small helpers. The game never includes this; it sees platform.h only.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace platform::internal {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Paths in the game's data were written on Windows and may use '\' between folders.
inline std::string HostPath(const char* path) { return platform::HostPathFromSjis(path); }

// Reads `count` bytes at offset `at` of a file; false when the file is shorter.
inline bool ReadAt(SDL_RWops* file, Sint64 at, Uint8* bytes, size_t count) {
    return SDL_RWseek(file, at, RW_SEEK_SET) >= 0 && SDL_RWread(file, bytes, count, 1) == 1;
}

// ---- window.cpp -------------------------------------------------------------------------------

bool IsRunning();
// nullptr until DxLib_Init succeeded; every drawing call checks it.
SDL_Renderer* Renderer();
// The 640x480 render target the game draws to; it is the renderer's target between calls.
SDL_Texture* BackBuffer();
// Where the 640x480 picture lands in a window of that size, centred (black around it): at the
// largest whole-number scale that fits, or filling the window at 4:3 with kFill; a window smaller
// than the screen gets it shrunk to fit either way.
SDL_Rect FitPicture(int window_w, int window_h,
                    PictureScaling scaling = PictureScaling::kWholeNumber);
// The same for the window as it is now, in window pixels.
SDL_Rect PictureRectInWindow();
// The window's size as the X server has it, which a full screen nobody granted leaves as it was;
// false on any other window system or without a window.
bool WindowSizeOnScreen(int* w, int* h);
// Handles what every event loop must (closing, Alt+Enter, joystick hot-plug). True when the
// event was used up and the caller should not look at it.
bool HandleCommonEvent(const SDL_Event& event);
bool QuitRequested();
// True while the present waits for a display running at about 60 Hz (see PaceFrame).
bool PresentWaitsForDisplay();

// ---- memory.cpp -------------------------------------------------------------------------------

// Readies the heap for the loads ahead (once per process; before the first large allocation).
void PrepareHeap();

// Opens a picture or sound for reading; null (SDL's error set) when it is not a regular file
// (a folder, a device, a FIFO that would block) or cannot be opened.
SDL_RWops* OpenRegularFile(const std::string& host_path);
// Says on the terminal that a picture or sound did not load, and why; silent while a load
// observer listens (it reports the failure itself).
void SayFailedLoad(const std::string& host_path, const char* reason);

// ---- graphics.cpp -----------------------------------------------------------------------------

struct DrawState {
    bool blend = false;  // false: opaque; true: alpha blending at `alpha`
    Uint8 alpha = 255;
    Uint8 red = 255;  // brightness multipliers
    Uint8 green = 255;
    Uint8 blue = 255;
};
const DrawState& CurrentDrawState();
void SetCurrentDrawState(const DrawState& state);
// Gives a texture whose pixels carry their own alpha the current brightness and blend level.
void ApplyDrawStateToTexture(SDL_Texture* texture);
void ReleaseImages();
// A new frame's drawing begins (the budget for making kept turned copies starts again).
void StartFrameOfDrawing();
// How many turned copies are kept and drawn in place of turning the picture again.
std::size_t KeptTurnedCopies();

// ---- text.cpp ---------------------------------------------------------------------------------

// Draws UTF-8 text with the current draw state; nothing when no font could be opened.
void DrawUtf8Text(int x, int y, unsigned int color, const std::string& utf8);
// Width in pixels of UTF-8 text; 0 without a font.
int Utf8TextWidth(const std::string& utf8);
int TextLineHeight();
void ReleaseText();

// ---- sound.cpp --------------------------------------------------------------------------------

// Opens the mixer; false when there is no way to make sound (the game then runs silent).
bool OpenSound(bool headless);
void CloseSound();
// Voices of the handle that sound at this moment; -1 for a bad handle.
int CountSoundingVoices(int handle);
// Byte offset of a loop position inside a decoded sample buffer: whole sample frames, and 0 when
// the position is at or beyond the end.
std::size_t LoopOffsetBytes(int loop_ms, int frequency, int frame_bytes, std::size_t total_bytes);
// Length in milliseconds of a decoded sample buffer, rounded up so that a sound is never called
// finished while samples remain.
std::int64_t SampleDurationMs(std::size_t total_bytes, int frequency, int frame_bytes);

// ---- input.cpp --------------------------------------------------------------------------------

void OpenInput(bool live_joysticks);
void CloseInput();

// ---- joypad.cpp -------------------------------------------------------------------------------

// Starts SDL's joystick and game controller layers, adds the mappings of gamecontrollerdb.txt in
// the game folder when there is one, and opens the first pad attached; false when SDL cannot.
bool OpenJoypads();
void CloseJoypads();
// Hot-plug: a pad attached while none is open becomes pad 1; when pad 1 goes, the next one does.
void HandleJoystickEvent(const SDL_Event& event);
// Pads attached (0 before OpenJoypads).
int AttachedJoypadCount();
// Whether pad 1 is read through SDL's game controller layer (SDL has a mapping for it).
bool JoypadIsKnown();
// Pad 1's directions and buttons as GetJoypadInputState gives them; 0 without a pad.
int JoypadBits();

// ---- clock.cpp --------------------------------------------------------------------------------

// Restarts the count from 0.
void StartClock();
std::int64_t NowMs();
// The browser's loop: whether the next pass is due (PaceFrame set when).
bool PassDue();
// The browser's page scales the 640x480 canvas to the window (F9's two ways) and goes full
// screen itself (platform/frame_driver_web.cpp).
void PageScalePicture(platform::PictureScaling scaling);
void PageFullScreen(bool full_screen);
bool PageIsFullScreen();
// Files written (renamed into place, or a screenshot) since the last time this was taken: the
// browser then hands the player's folder to its storage.
void NoteFileWritten();
bool TakeFilesWritten();

// ---- encoding.cpp -----------------------------------------------------------------------------

// Like Utf8ToSjis, but says whether every character had a Shift-JIS form.
bool Utf8ToSjisExact(const std::string& utf8, std::string* sjis);
// The same the other way; false (with '?' for each bad spot) when the bytes are not Shift-JIS.
bool SjisToUtf8Exact(const std::string& sjis, std::string* utf8);
// The first byte of a two-byte Shift-JIS character.
bool IsSjisLead(unsigned char byte);
// Length of the longest prefix of Shift-JIS text that fits in max_bytes without cutting a
// double-byte character in half.
std::size_t SjisPrefixLength(const std::string& sjis, std::size_t max_bytes);
// Byte length of the UTF-8 character that ends at the end of `utf8` (0 for an empty string).
std::size_t LastUtf8CharLength(const std::string& utf8);

// The font text is drawn in, at `size` points: the system's way of finding one (fontconfig on
// Linux, the shipped font or the Windows fonts folder on Windows); nullptr when there is none.
TTF_Font* OpenGameFont(int size);

}  // namespace platform::internal
