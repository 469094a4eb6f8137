// Helpers of the screen tests.
#include "screens/screen_test_util.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/scene_table.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "hud/disp_loader.h"
#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/menu_screens.h"

namespace fs = std::filesystem;
using platform_test::Rgb;

namespace screen_test {

// Layer 0 picks the normal look (the left column of a layered sheet) and any other layer the
// highlighted look. Green steps 30 per item, so item 2 gives (10, 80, 250) and item 7 reaches 230.
Rgb ItemColor(int layer, int item) {
    return layer == 0 ? Rgb{10, 20 + 30 * item, 250} : Rgb{250, 20 + 30 * item, 10};
}

// Red steps 10 per slot, so slot 0 is (5, 180, 60) and slot 19 is (195, 180, 60), which tells the
// twenty page pictures apart.
Rgb PageColor(int slot) { return Rgb{10 * slot + 5, 180, 60}; }

// Red steps 20 per digit, from (30, 240, 240) for 0 to (210, 240, 240) for 9, so neighbouring
// cells of the digit sheet differ in colour.
Rgb DigitColor(int digit) { return Rgb{20 * digit + 30, 240, 240}; }

// Appends the low `bytes` bytes of value, least significant first, the little-endian order BMP and
// WAV headers use; 54 with 4 bytes gives 36 00 00 00.
static void Put(std::vector<unsigned char>* out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The parent folders are made first, since img/ or se/ may not exist yet. If the open fails,
// ASSERT_NE records a fatal failure and returns from this helper before anything is written.
static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A bottom-up 24-bit BMP whose pixel colour `color_at(x, y)` gives.
template <typename ColorAt>
static void WriteBmpWith(const std::string& path, int width, int height, ColorAt color_at) {
    // Each pixel row is padded to a multiple of 4 bytes: width 5 needs 15 bytes, rounded up to 16.
    const int row_bytes = (width * 3 + 3) / 4 * 4;
    const auto data_bytes = static_cast<std::uint32_t>(row_bytes * height);
    std::vector<unsigned char> bmp = {'B', 'M'};
    // The file size is the 14-byte file header plus the 40-byte info header (hence the pixel
    // offset 54), plus the pixel data.
    Put(&bmp, 54 + data_bytes, 4);
    Put(&bmp, 0, 4);
    Put(&bmp, 54, 4);
    Put(&bmp, 40, 4);
    Put(&bmp, static_cast<std::uint32_t>(width), 4);
    Put(&bmp, static_cast<std::uint32_t>(height), 4);
    // One plane, 24 bits per pixel, then no compression and the size of the pixel data.
    Put(&bmp, 1, 2);
    Put(&bmp, 24, 2);
    Put(&bmp, 0, 4);
    Put(&bmp, data_bytes, 4);
    // Horizontal and vertical resolution, then zero palette colours and zero important colours.
    Put(&bmp, 2835, 4);
    Put(&bmp, 2835, 4);
    Put(&bmp, 0, 4);
    Put(&bmp, 0, 4);
    // A positive height means rows are stored bottom first, so the loop starts at height - 1 and
    // color_at's y = 0 ends up as the top row of the picture.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = color_at(x, y);
            // Each pixel is stored blue, green, red.
            bmp.push_back(static_cast<unsigned char>(c.b));
            bmp.push_back(static_cast<unsigned char>(c.g));
            bmp.push_back(static_cast<unsigned char>(c.r));
        }
        for (int pad = width * 3; pad < row_bytes; ++pad) bmp.push_back(0);
    }
    WriteBytes(path, bmp);
}

void WriteBmp(const std::string& path, int width, int height, Rgb color) {
    WriteBmpWith(path, width, height, [color](int, int) { return color; });
}

void WriteLayeredSheet(const std::string& path, int rows, int cell_w, int cell_h) {
    // Two columns of cells: x / cell_w picks the layer (normal left, highlighted right) and y /
    // cell_h the item. A 7-row sheet of 100x20 cells is therefore 200x140.
    WriteBmpWith(path, 2 * cell_w, rows * cell_h,
                 [=](int x, int y) { return ItemColor(x / cell_w, y / cell_h); });
}

void WriteWav(const std::string& path, int ms) {
    constexpr std::uint32_t kRate = 22050;
    // At 200 ms this gives 4410 frames, 8820 data bytes and a RIFF size of 36 + 8820.
    const std::uint32_t frames = kRate * static_cast<std::uint32_t>(ms) / 1000u;
    std::vector<unsigned char> wav = {'R', 'I', 'F', 'F'};
    Put(&wav, 36 + frames * 2, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<unsigned char>(c));
    Put(&wav, 16, 4);
    Put(&wav, 1, 2);  // PCM
    Put(&wav, 1, 2);  // mono
    Put(&wav, kRate, 4);
    // Byte rate and block align for a single 16-bit channel.
    Put(&wav, kRate * 2, 4);
    Put(&wav, 2, 2);
    Put(&wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<unsigned char>(c));
    Put(&wav, frames * 2, 4);
    // A square wave: the sample switches between 3000 and 0xF448 every 20 frames, so one period
    // takes 40 frames.
    for (std::uint32_t i = 0; i < frames; ++i) Put(&wav, (i / 20) % 2 == 0 ? 3000 : 0xF448, 2);
    WriteBytes(path, wav);
}

void MakeGameFolder(const test::TempDir& dir, const char* fixture) {
    // The fixture is copied over the folder, replacing files already there, before the generated
    // pictures and sounds are added on top.
    fs::copy(fs::path(TELUM_FIXTURES) / fixture, dir.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // what the sections these screens do not draw name, so that loading stays quiet
    WriteBmp(dir / "img/unused.bmp", 1, 1, Rgb{1, 1, 1});
    WriteBmp(dir / "img/title.bmp", 200, 50, kTitleColor);
    WriteBmp(dir / "img/title_back.bmp", 320, 240, kTitleBackColor);
    WriteBmp(dir / "img/push.bmp", 100, 20, kPushColor);
    WriteBmp(dir / "img/menu.bmp", 8, 8, Rgb{90, 90, 90});
    WriteBmp(dir / "img/menu_back.bmp", 640, 480, kMenuBackColor);
    WriteBmp(dir / "img/menu_back_red.bmp", 640, 480, kRedMenuBackColor);
    WriteBmp(dir / "img/menu_back_green.bmp", 640, 480, Rgb{60, 60, 0});
    WriteLayeredSheet(dir / "img/title_items.bmp", 7, 100, 20);
    WriteBmp(dir / "img/window.bmp", 600, 60, kWindowColor);
    WriteBmp(dir / "img/help_frame.bmp", 40, 40, Rgb{100, 100, 100});
    WriteLayeredSheet(dir / "img/help_items.bmp", 8, 100, 20);
    // page00.bmp to page19.bmp, each in its own PageColor, so a test can tell which page was
    // drawn.
    for (int slot = 0; slot < 20; slot++) {
        char name[32];
        std::snprintf(name, sizeof name, "img/page%02d.bmp", slot);
        WriteBmp(dir / name, 200, 150, PageColor(slot));
    }
    WriteBmp(dir / "img/option_frame.bmp", 40, 40, Rgb{100, 100, 100});
    WriteLayeredSheet(dir / "img/option_items.bmp", 8, 100, 20);
    // Ten 10x16 cells: digit d covers x 10 d to 10 d + 9 in DigitColor(d).
    WriteBmpWith(dir / "img/digits.bmp", 100, 16, [](int x, int) { return DigitColor(x / 10); });
    WriteLayeredSheet(dir / "img/two.bmp", 2, 40, 16);
    WriteLayeredSheet(dir / "img/five.bmp", 5, 40, 16);
    // Every design sound is written as a 200 ms WAV.
    for (const char* name :
         {"title", "enter", "cancel", "select", "bomb", "break", "burst_up", "burst_down"}) {
        WriteWav(dir / (std::string("se/") + name + ".wav"), 200);
    }
}

// Runs in both SetUp and TearDown, so no key or pad bit scripted by one test carries into the
// next. Live input is switched off, so only scripted keys reach the game.
static void ReleaseAllInput() {
    platform::SetLiveInputEnabled(false);
    platform::SetScriptPadConnected(false);
    platform::SetScriptPadBits(0);
    for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
    ResetInputCounters();
}

void ScreenTest::SetUp() {
    // The platform is started before anything writes or loads pictures and sounds.
    ASSERT_TRUE(platform_test::StartHeadlessPlatform());
    MakeGameFolder(dir_, Fixture());
    // An empty error log, so every test starts without load-error text left from the fixture or an
    // earlier run.
    test::WriteFile(dir_ / "data/error.txt", "");
    // The game folder becomes the working directory, so design paths and the tests' relative paths
    // such as "img/row.bmp" resolve inside it. Resetting the ScopedChdir restores the previous
    // directory.
    chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
    ReleaseAllInput();
    ResetSceneState();
    SettingsState& s = Settings();
    // The file, active and edit settings all start from the same defaults.
    s.file = s.active = s.edit = DefaultSystemIni();
    ClearDesigns();
    ASSERT_TRUE(LoadDesigns());
    LoadLayouts();
    // Applying display settings needs the counts of loaded designs and layouts, so it comes after
    // both loads.
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    Screens() = ScreenStates{};
    TakeTitleMenuRequest();
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    // Stops and discards any sound started during setup, so a test's first SoundsPlayed reports
    // only what the test itself caused.
    SoundsPlayed();
}

void ScreenTest::TearDown() {
    ReleaseAllInput();
    // Sounds still playing are stopped before the scene state is reset.
    for (int id = 0; id < kSeCount; id++) StopSoundMem(CurrentSounds().sound[id]);
    ResetSceneState();
    // Leaves the temporary game folder before dir_ is destroyed with the fixture.
    chdir_.reset();
}

void ScreenTest::Frame() {
    // The order matches the main loop: the screen is cleared, then keys are read, then the scene
    // draws and reacts.
    ClearDrawScreen();
    UpdateKeyboard();
    RunSceneRoutines();
}

void ScreenTest::Frames(int count) {
    for (int i = 0; i < count; i++) Frame();
}

void ScreenTest::Hold(int key) { platform::SetScriptKey(key, true); }
void ScreenTest::Release(int key) { platform::SetScriptKey(key, false); }

void ScreenTest::Tap(int key) { HoldFor(key, 1); }

// Tap(key) is HoldFor(key, 1): two frames in all, with the key down in the first and up in the
// second.
void ScreenTest::HoldFor(int key, int frames) {
    Hold(key);
    Frames(frames);
    Release(key);
    // The extra frame lets the game read the release, so the next Tap or Hold starts from a key
    // that is up.
    Frame();
}

int ScreenTest::SoundsPlayed() {
    int played = 0;
    for (int id = 0; id < kSeCount; id++) {
        const int handle = CurrentSounds().sound[id];
        // A sound counts when any of its voices is still sounding. Stopping it afterwards means
        // the next call sees only sounds started after this one.
        if (platform::internal::CountSoundingVoices(handle) > 0) played |= 1 << id;
        StopSoundMem(handle);
    }
    return played;
}

}  // namespace screen_test
