// What the screen tests share: the headless platform, a copy of a screens_* fixture folder with
// the images and sounds its designs name written into it, one frame of the main loop driven by
// scripted keys, and which of the design's sounds a frame started.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/menu_mechanics.h"
#include "platform/headless_platform.h"
#include "test_util.h"

namespace screen_test {

// Colours of the generated pictures. Layered sheets: the normal look of item i is
// (10, 20 + 30 i, 250), the highlighted look (250, 20 + 30 i, 10).
platform_test::Rgb ItemColor(int layer, int item);
platform_test::Rgb PageColor(int slot);
platform_test::Rgb DigitColor(int digit);
inline constexpr platform_test::Rgb kTitleColor{200, 200, 0};
inline constexpr platform_test::Rgb kTitleBackColor{0, 0, 120};
inline constexpr platform_test::Rgb kPushColor{255, 255, 255};
inline constexpr platform_test::Rgb kMenuBackColor{0, 80, 0};
inline constexpr platform_test::Rgb kRedMenuBackColor{120, 0, 0};
inline constexpr platform_test::Rgb kWindowColor{40, 40, 40};

// A 24-bit BMP of one colour, or 2 x rows cells of cell_w x cell_h in the layered colours.
void WriteBmp(const std::string& path, int width, int height, platform_test::Rgb color);
void WriteLayeredSheet(const std::string& path, int rows, int cell_w, int cell_h);
// A mono 16-bit WAV of `ms` milliseconds.
void WriteWav(const std::string& path, int ms);

// Copies tests/fixtures/<fixture> into `dir` and writes every picture and sound the screens_game
// designs name (harmless for other fixtures).
void MakeGameFolder(const test::TempDir& dir, const char* fixture);

// A fixture game folder made current, its designs (and display layouts) loaded with default
// settings, input and screens at their start, as the program is just before its first frame.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual const char* Fixture() const { return "screens_game"; }

    // One pass of the main loop: clear, keyboard, the current scene's routines.
    static void Frame();
    static void Frames(int count);
    static void Hold(int key);
    static void Release(int key);
    // Down for one frame, then up for one frame: the button reads 1, then 0.
    static void Tap(int key);
    // Key held for `frames` frames, then released (with one more frame).
    static void HoldFor(int key, int frames);

    // Bit s set when sound s of the current design sounded since the last call; stops them all.
    static int SoundsPlayed();
    static int Bit(SeId id) { return 1 << id; }

    std::string Path(const std::string& relative) const { return dir_ / relative; }

    test::TempDir dir_;

  private:
    std::unique_ptr<test::ScopedChdir> chdir_;
};

}  // namespace screen_test
