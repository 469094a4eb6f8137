// The platform operations the game calls: window and frame, images, Shift-JIS text, sound, input,
// text entry, clock and chance. Everything SDL lives behind this header, in src/platform/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// ---- Window and frame -------------------------------------------------------------------------

// Caption in Shift-JIS bytes; shown converted to UTF-8. May be called before DxLib_Init.
int SetMainWindowText(const char* sjis_caption);
// 1 windowed, 0 full screen; takes effect at DxLib_Init (or at once when the window exists).
int ChangeWindowMode(int windowed);
// Starts the platform; 0 on success, -1 on failure. A second call while running returns 0.
int DxLib_Init();
// Where drawing goes. The back buffer is the only surface the game draws to.
enum class DrawTarget { kBackBuffer };
// Selects the surface drawing goes to; returns 0.
int SetDrawScreen(DrawTarget target);
// Clears the back buffer to black; 0 on success.
int ClearDrawScreen();
// Presents the back buffer, scaled to the window; 0 on success.
int ScreenFlip();
// Pumps the window's messages; non-zero once the window was closed or the platform failed.
int ProcessMessage();
// Frees every image (handles become invalid).
int InitGraph();
// Frees every sound.
int InitSoundMem();
// Shuts the platform down.
int DxLib_End();

// ---- Images and drawing -----------------------------------------------------------------------

// Handle of the loaded image, -1 on failure. A path from a data file may use '\'.
int LoadGraph(const char* path);
// Cuts an image into cells (left to right, then top to bottom) and writes all_num handles.
// Returns 0, or -1 (and every handle -1) when the image cannot be loaded.
int LoadDivGraph(const char* path, int all_num, int x_num, int y_num, int x_size, int y_size,
                 int* handles);
// Frees one image; its picture goes with the last image cut from it. 0, or -1 for a handle that
// names nothing. The handle is never given out again.
int DeleteGraph(int handle);
// The handle the next image loaded will get: the images loaded from here to a later mark are the
// handles between the two.
int NextGraphHandle();
// Top-left at (x, y). trans 1 honours the image's alpha (black is keyed out of images without it).
int DrawGraph(int x, int y, int handle, int trans);
// The picture's size in pixels; -1 for a handle that names none.
int GetGraphSize(int handle, int* width, int* height);
// Centred at (x, y), scaled, turned clockwise by angle (radians); turn 1 mirrors horizontally.
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int trans, int turn = 0);
// x2 and y2 exclusive; fill 0 draws the outline only.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill);
// printf-style format; the resulting bytes are Shift-JIS.
int DrawFormatString(int x, int y, unsigned int color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The width in pixels that DrawFormatString gives `length` bytes of Shift-JIS text; 0 without a
// font.
int GetDrawStringWidth(const char* sjis, int length);
unsigned int GetColor(int red, int green, int blue);
enum class BlendMode {
    kOpaque,  // pictures replace what is below (the level is not used)
    kAlpha,   // blended at level/255 (clamped to 0..255)
};
int SetDrawBlendMode(BlendMode mode, int level);
// Multiplies drawn colours by value/255 (clamped to 0..255).
int SetDrawBright(int red, int green, int blue);
// The current blend mode and level, and brightness (for drawing that must leave them as found).
int GetDrawBlendMode(BlendMode* mode, int* level);
int GetDrawBright(int* red, int* green, int* blue);
// While it lives, drawing starts from plain colours (full brightness, opaque); its end puts back
// the blend mode, level and brightness it found: for a layer drawn over whatever a scene left set.
class KeptDrawState {
  public:
    KeptDrawState();
    ~KeptDrawState();
    KeptDrawState(const KeptDrawState&) = delete;
    KeptDrawState& operator=(const KeptDrawState&) = delete;

  private:
    BlendMode mode_ = BlendMode::kOpaque;
    int level_ = 255;
    int red_ = 255;
    int green_ = 255;
    int blue_ = 255;
};

// ---- Sound ------------------------------------------------------------------------------------

// Handle that can sound `buffers` times at once, -1 on failure.
int LoadSoundMem(const char* path, int buffers = 3);
enum class PlayMode {
    kBackground,  // once, in the background
    kLoop,        // again and again, each repeat from the loop position
};
// Every play starts from the beginning of the sound.
int PlaySoundMem(int handle, PlayMode mode);
int StopSoundMem(int handle);
// 1 while the sound is playing, 0 when not, -1 for a bad handle.
int CheckSoundMem(int handle);
// volume 0..255.
int ChangeVolumeSoundMem(int volume, int handle);
int SetLoopPosSoundMem(int loop_ms, int handle);

// ---- Input ------------------------------------------------------------------------------------

// Fills 256 bytes indexed by DirectInput keyboard scan codes: 1 down, 0 up.
int GetHitKeyStateAll(char* key_state_buffer);
// Number of joypads attached.
int GetJoypadNum();
// Bits of joypad `pad` (1 only): down 0x1, left 0x2, right 0x4, up 0x8, button n 0x10 << (n-1).
int GetJoypadInputState(int pad);
// Modal text box over the last frame. Stores at most max_bytes Shift-JIS bytes plus the
// terminator in buffer. Returns 1 when accepted, 0 when cancelled (buffer unchanged), -1 on error.
int KeyInputString(int x, int y, int max_bytes, char* buffer, int cancel_ok);

// ---- Clock and chance -------------------------------------------------------------------------

// Milliseconds; in headless runs a virtual clock that only Sleep advances.
int GetNowCount();
// The host's millisecond sleep used by the frame pacing.
void Sleep(int ms);
// 0..max inclusive, from the one seeded generator (a 32-bit Mersenne Twister, whose sequence the
// C++ standard fixes, reduced modulo max + 1). max below 0 gives 0.
int GetRand(int max);
// Re-seeds the generator.
int SRand(int seed);

namespace platform {

// True in the frame whose messages told that the window lost the keyboard focus (the player
// chose another window). Never in a headless run or while a script alone drives the input, so
// scripts and replays play the same in a window.
bool WindowFocusLost();
// Tests: as if the window had lost the focus in this frame.
void SimulateFocusLoss();

// Saves the back buffer as it will be (or was last) presented, as PNG. false on failure.
bool SaveScreenshot(const char* path);

// A path read from a data file (Shift-JIS, '\' or '/' between folders; the second byte of a
// double-byte character is never a separator), resolved on disk as Windows resolved it: each part
// is the exact name when it exists, else its UTF-8 form, else a name of that folder equal to
// either without regard to ASCII letter case (of two such names, the first in byte order). A part
// found nowhere takes its UTF-8 form, so what the game creates has UTF-8 names. Folder listings
// are kept until ForgetFolderListings.
std::string HostPathFromSjis(const char* path);
void ForgetFolderListings();
// ---- The host system: what the file layer needs that differs between systems ----
// Every path here is UTF-8 (the Windows build runs with UTF-8 as its code page).

// Renames `from` over `to`, replacing a file there in one step; false with errno set.
bool RenameReplacing(const char* from, const char* to);
// Swaps the names of two existing folders in one step where the file system can; false with
// errno EINVAL, ENOSYS or ENOTSUP where it cannot (the caller falls back to two renames), any
// other errno when it failed.
bool ExchangePaths(const char* a, const char* b);
// Pushes an open file's written bytes to the disk; false with errno set.
bool FlushToDisk(int fd);
// Makes a rename in `folder` survive a power cut, where the system asks for it.
void FlushFolderToDisk(const char* folder);
// The running program's own file; "" when it cannot be told.
std::string ProgramPath();
// Where a user's programs keep their own files: $XDG_DATA_HOME or ~/.local/share on Linux,
// %APPDATA% on Windows; "" when there is none.
std::string UserDataFolder();
// A std::filesystem path for a UTF-8 host path, and back: the library's plain strings are not
// UTF-8 on every system.
std::filesystem::path FsPath(const std::string& utf8);
std::string FsString(const std::filesystem::path& path);

// Shift-JIS <-> UTF-8 conversion (CP932); invalid bytes become '?'.
std::string SjisToUtf8(const std::string& sjis);
// The same, with U+FFFD for each byte that does not convert: for text that leaves the game as
// UTF-8 (the state dump), where a '?' would pass for a real one.
std::string SjisToUtf8Marked(const std::string& sjis);
std::string Utf8ToSjis(const std::string& utf8);

// Live runs, once a pass after the present: waits until the next pass may start. Passes start
// on absolute deadlines a 60th of a second apart (`budget_ms` apart when that is longer), so the
// game's speed never drifts; where the present already waits for a display running at about
// 60 Hz, that wait paces the default budget instead. A pass that ran late lets the next start at
// once: no pass is skipped, the schedule starts again from there. Headless runs keep their
// virtual clock and do not call this.
void PaceFrame(int budget_ms);

// Runs the game's passes until `pass` says false, then `finish`, whose status it returns. On the
// desktop a plain loop (each pass ends with PaceFrame's wait). In the browser the page's display
// refresh calls each pass once it is due, PaceFrame only sets when that is, and this returns
// nothing: `finish` runs when the game ends, and the page hears its status.
int RunFrames(bool (*pass)(), int (*finish)());

// Carries out the drawing asked for so far. The renderer may queue draw calls and run them all at
// the present; the frame log calls this first so that drawing and presenting are timed apart.
void FinishDrawing();

// How the 640x480 picture fills a window larger than it.
enum class PictureScaling {
    kWholeNumber,  // the largest whole-number scale that fits: every game pixel the same size
    kFill,         // as large as the window allows, keeping 4:3: pixels of uneven size
};
// Takes effect at the next present; windows smaller than the picture shrink it in either mode.
void SetPictureScaling(PictureScaling scaling);
PictureScaling CurrentPictureScaling();

// Asks for image `handle` turned by each of `radians` to be ready before it is first drawn so:
// the software renderer then makes those turned copies a little every frame (a few milliseconds'
// worth) instead of all in the frame that first draws them. The pixels drawn are the same either
// way; other renderers ignore it.
void PrepareTurnedCopies(int handle, const double* radians, int count);

}  // namespace platform
