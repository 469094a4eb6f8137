// Keyboard and joypad: the DirectInput numbering of every key, scripted keys and the virtual pad,
// and the live report that must leave the scripted input out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "headless_platform.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

// Pairs an SDL scancode with the DirectInput key code that DirectInputCodeFromScancode is expected
// to return for it.
struct KeyCase {
    SDL_Scancode scancode;
    int code;
};

// Builds the expected table from the keys written out one by one, followed by the letter, digit
// and function-key runs that are generated because their codes rise by one per key.
std::vector<KeyCase> ListedKeys() {
    std::vector<KeyCase> keys = {
        {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_MINUS, 0x0C},
        {SDL_SCANCODE_EQUALS, 0x0D},
        {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F},
        {SDL_SCANCODE_LEFTBRACKET, 0x1A},
        {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
        {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_SEMICOLON, 0x27},
        {SDL_SCANCODE_APOSTROPHE, 0x28},
        {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_BACKSLASH, 0x2B},
        {SDL_SCANCODE_COMMA, 0x33},
        {SDL_SCANCODE_PERIOD, 0x34},
        {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_RSHIFT, 0x36},
        {SDL_SCANCODE_KP_MULTIPLY, 0x37},
        {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_CAPSLOCK, 0x3A},
        {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
        {SDL_SCANCODE_SCROLLLOCK, 0x46},
        {SDL_SCANCODE_KP_7, 0x47},
        {SDL_SCANCODE_KP_8, 0x48},
        {SDL_SCANCODE_KP_9, 0x49},
        {SDL_SCANCODE_KP_MINUS, 0x4A},
        {SDL_SCANCODE_KP_4, 0x4B},
        {SDL_SCANCODE_KP_5, 0x4C},
        {SDL_SCANCODE_KP_6, 0x4D},
        {SDL_SCANCODE_KP_PLUS, 0x4E},
        {SDL_SCANCODE_KP_1, 0x4F},
        {SDL_SCANCODE_KP_2, 0x50},
        {SDL_SCANCODE_KP_3, 0x51},
        {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_KP_PERIOD, 0x53},
        {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        {SDL_SCANCODE_F11, 0x57},
        {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_F13, 0x64},
        {SDL_SCANCODE_F14, 0x65},
        {SDL_SCANCODE_F15, 0x66},
        {SDL_SCANCODE_INTERNATIONAL2, 0x70},
        {SDL_SCANCODE_INTERNATIONAL1, 0x73},  // the Japanese "\ _" (ro) key
        {SDL_SCANCODE_INTERNATIONAL4, 0x79},
        {SDL_SCANCODE_INTERNATIONAL5, 0x7B},
        {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
        {SDL_SCANCODE_KP_EQUALS, 0x8D},
        {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_PRINTSCREEN, 0xB7},
        {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_PAUSE, 0xC5},
        {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_END, 0xCF},
        {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_PAGEDOWN, 0xD1},
        {SDL_SCANCODE_INSERT, 0xD2},
        {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_LGUI, 0xDB},
        {SDL_SCANCODE_RGUI, 0xDC},
        {SDL_SCANCODE_APPLICATION, 0xDD},
    };
    // The runs of letters, digits and function keys, in keyboard order.
    const SDL_Scancode digits[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
                                   SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8,
                                   SDL_SCANCODE_9, SDL_SCANCODE_0};
    // The digits are ordered 1 to 9 and then 0, so 1 gets 0x02 and 0 (i = 9) gets 0x0B.
    for (int i = 0; i < 10; ++i) keys.push_back({digits[i], 0x02 + i});
    const struct {
        const char* letters;
        int first_code;
    } rows[] = {{"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
    // Each row's code climbs by one per letter from the row's first code; for example, W is at i =
    // 1 in "QWERTYUIOP", so it gets 0x10 + 1 = 0x11.
    for (const auto& row : rows) {
        for (int i = 0; row.letters[i] != '\0'; ++i) {
            // Adding the letter's offset from 'A' to SDL_SCANCODE_A works because SDL numbers the
            // A to Z scancodes consecutively.
            const auto scancode =
                static_cast<SDL_Scancode>(SDL_SCANCODE_A + (row.letters[i] - 'A'));
            keys.push_back({scancode, row.first_code + i});
        }
    }
    // Only F1 to F10 form a run, giving 0x3B to 0x44; F11 and F12 jump to 0x57 and 0x58, so they
    // are listed above instead.
    for (int i = 0; i < 10; ++i) {
        keys.push_back({static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i), 0x3B + i});
    }
    return keys;
}

// Prints the scancode's name on failure so a wrong entry can be found without counting through the
// table.
TEST(PlatformKeyMap, ListedKeysHaveTheirCodes) {
    for (const KeyCase& key : ListedKeys()) {
        EXPECT_EQ(platform::DirectInputCodeFromScancode(key.scancode), key.code)
            << SDL_GetScancodeName(key.scancode);
    }
}

// Sweeps every SDL scancode, not just the listed ones, so an unlisted key that picks up a code is
// caught too.
TEST(PlatformKeyMap, NoTwoKeysShareACodeAndStrangersHaveNone) {
    std::map<int, int> owner;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = platform::DirectInputCodeFromScancode(scancode);
        // A code of 0 means the scancode has no DirectInput key, so it is left out of the
        // uniqueness check.
        if (code == 0) continue;
        // Codes must fit the 256-entry array that GetHitKeyStateAll fills.
        EXPECT_LT(code, 256);
        // emplace returns false when the code is already taken, and owner[code] then names the
        // scancode that took it first.
        EXPECT_TRUE(owner.emplace(code, scancode).second)
            << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)) << " and "
            << SDL_GetScancodeName(static_cast<SDL_Scancode>(owner[code])) << " share " << code;
    }
    // Covers negative and out-of-range numbers, which must give 0 rather than a table read, plus
    // F24, a real scancode that has no code.
    for (int stranger :
         {-1, 0, static_cast<int>(SDL_SCANCODE_F24), static_cast<int>(SDL_NUM_SCANCODES), 100000}) {
        EXPECT_EQ(platform::DirectInputCodeFromScancode(stranger), 0) << stranger;
    }
}

class PlatformScriptedInput : public platform_test::HeadlessTest {
  protected:
    // The base SetUp runs first so the platform is started before Release touches the scripted
    // state.
    void SetUp() override {
        HeadlessTest::SetUp();
        Release();
    }
    // Releasing on both entry and exit keeps keys, the pad or a disabled live input from carrying
    // over into whichever test runs next.
    void TearDown() override {
        Release();
        HeadlessTest::TearDown();
    }
    static void Release() {
        // Clears all 256 codes, and turns live input back on because
        // LiveReportLeavesScriptedInputOut switches it off.
        for (int code = 0; code < 256; ++code) platform::SetScriptKey(code, false);
        platform::SetScriptPadConnected(false);
        platform::SetScriptPadBits(0);
        platform::SetLiveInputEnabled(true);
    }
    // The codes come out in ascending order because the loop walks upward, which is what lets the
    // tests compare against sorted vectors.
    static std::vector<int> DownKeys() {
        char keys[256];
        GetHitKeyStateAll(keys);
        std::vector<int> down;
        for (int code = 0; code < 256; ++code) {
            if (keys[code] != 0) down.push_back(code);
        }
        return down;
    }
};

TEST_F(PlatformScriptedInput, KeysGoDownAndUp) {
    EXPECT_TRUE(DownKeys().empty());
    platform::SetScriptKey(0x2C, true);
    platform::SetScriptKey(0xC8, true);
    // -1 and 256 lie outside 0 to 255.
    platform::SetScriptKey(-1, true);  // no such codes: ignored
    platform::SetScriptKey(256, true);
    EXPECT_EQ(DownKeys(), (std::vector<int>{0x2C, 0xC8}));
    platform::SetScriptKey(0x2C, false);
    EXPECT_EQ(DownKeys(), (std::vector<int>{0xC8}));
}

TEST_F(PlatformScriptedInput, VirtualPadCountsOnlyWhenConnected) {
    // Setting bits while the pad is disconnected must show neither a pad nor its bits.
    platform::SetScriptPadBits(0x1 | 0x10);
    EXPECT_EQ(GetJoypadNum(), 0);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    platform::SetScriptPadConnected(true);
    EXPECT_EQ(GetJoypadNum(), 1);
    EXPECT_EQ(GetJoypadInputState(1), 0x11);
    EXPECT_EQ(GetJoypadInputState(2), 0);
    // 0x10 << 9 is 0x2000, so the expected state is 0x8 | 0x2000 = 0x2008.
    platform::SetScriptPadBits(0x8 | (0x10 << 9));
    EXPECT_EQ(GetJoypadInputState(1), 0x8 | 0x2000);
}

// Scripted key, pad and bits are all set, yet the live report must show none of them.
TEST_F(PlatformScriptedInput, LiveReportLeavesScriptedInputOut) {
    platform::SetScriptKey(0x1C, true);
    platform::SetScriptPadConnected(true);
    platform::SetScriptPadBits(0xF);
    char keys[256];
    // Starting at -1 proves that ReadLiveInput actually wrote 0 rather than leaving the values
    // untouched.
    int pad_count = -1;
    int pad_bits = -1;
    platform::ReadLiveInput(keys, &pad_count, &pad_bits);
    for (int code = 0; code < 256; ++code) EXPECT_EQ(keys[code], 0) << code;
    EXPECT_EQ(pad_count, 0);
    EXPECT_EQ(pad_bits, 0);
    // The scripted input itself still reaches the game with live input off.
    platform::SetLiveInputEnabled(false);
    EXPECT_EQ(DownKeys(), (std::vector<int>{0x1C}));
    EXPECT_EQ(GetJoypadInputState(1), 0xF);
}

}  // namespace
