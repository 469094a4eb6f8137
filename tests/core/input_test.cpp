// Keyboard counters, logical buttons under both layouts and with a joypad, and menu repeat.
#include "core/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

// Fixture that returns the scripted platform to nothing pressed, no joypad and default settings
// before and after each test. This way no test sees keys, pad bits or counters left behind by
// another.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Live input is turned off so only the scripted keys and pad bits set below reach
        // UpdateKeyboard and UpdateButtons.
        platform::SetLiveInputEnabled(false);
        platform::SetScriptPadConnected(false);
        platform::SetScriptPadBits(0);
        // Releases all 256 scripted keys, the same range KeyCounter answers for; -1 and 256 read
        // as 0 in the first test.
        for (int k = 0; k < 256; k++) platform::SetScriptKey(k, false);
        // The layout position and joypad assignments come from Settings().active, and tests change
        // position, shot and bomber there, so the defaults are restored here.
        Settings().active = DefaultSystemIni();
        // Counters are cleared after keys and settings are reset, so every count starts from zero.
        ResetInputCounters();
    }
    // TearDown reuses SetUp so whatever runs next also starts from a released keyboard and default
    // settings.
    void TearDown() override { SetUp(); }

    // One frame as the game runs it: the loop's keyboard refresh, then a screen's button update.
    static void Frame() {
        // The tests expect a press to read 1 after a single Frame, so the keyboard refresh runs
        // before the button update within the same frame.
        UpdateKeyboard();
        UpdateButtons();
    }
};

// The count grows by one for each frame a key stays held (1, then 3 after three frames) and goes
// straight to 0 on release rather than counting down; indexes outside 0..255 give 0.
TEST_F(InputTest, KeyCounterCountsHeldFramesAndDropsToZero) {
    platform::SetScriptKey(kKeyX, true);
    Frame();
    EXPECT_EQ(KeyCounter(kKeyX), 1);
    Frame();
    Frame();
    EXPECT_EQ(KeyCounter(kKeyX), 3);
    platform::SetScriptKey(kKeyX, false);
    Frame();
    EXPECT_EQ(KeyCounter(kKeyX), 0);
    EXPECT_EQ(KeyCounter(-1), 0);
    EXPECT_EQ(KeyCounter(256), 0);
}

// One row of the layout table: with Settings().active.position set and only that key held for one
// frame, expected is the single button reading 1.
struct LayoutCase {
    int position;
    int key;
    ButtonId expected;  // kButtonCount: no button
};

// Positions 0 and 1 are two keyboard layouts for shot, bomber, auto, burst and pause. A key of one
// layout does nothing in the other, and positions 2 and -1 map none of them, not even Escape.
TEST_F(InputTest, KeyLayoutsMapTheFiveButtons) {
    const LayoutCase cases[] = {
        {0, kKeyLShift, kButtonShot},  {0, kKeyX, kButtonBomber},     {0, kKeyZ, kButtonAuto},
        {0, kKeyC, kButtonBurst},      {0, kKeyEscape, kButtonPause}, {1, kKeyS, kButtonShot},
        {1, kKeyD, kButtonBomber},     {1, kKeyF, kButtonAuto},       {1, kKeyZ, kButtonBurst},
        {1, kKeyEscape, kButtonPause}, {1, kKeyLShift, kButtonCount}, {0, kKeyS, kButtonCount},
        {2, kKeyLShift, kButtonCount}, {2, kKeyEscape, kButtonCount}, {-1, kKeyZ, kButtonCount},
    };
    // Each case calls SetUp first so only its own key is held, and SCOPED_TRACE names the case in
    // any failure.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " key " << c.key);
        SetUp();
        Settings().active.position = c.position;
        platform::SetScriptKey(c.key, true);
        Frame();
        // Every button from shot to pause is checked, so a key that fires two buttons fails as
        // surely as one that fires none.
        for (int b = kButtonShot; b <= kButtonPause; b++) {
            EXPECT_EQ(Button(static_cast<ButtonId>(b)), b == c.expected ? 1 : 0) << "button " << b;
        }
    }
}

// Position 2 maps no action buttons, yet the arrows still work. Two frames held read 2, so Button
// gives a held count like KeyCounter does.
TEST_F(InputTest, DirectionsWorkInEveryLayout) {
    Settings().active.position = 2;
    platform::SetScriptKey(kKeyUp, true);
    platform::SetScriptKey(kKeyRight, true);
    Frame();
    Frame();
    EXPECT_EQ(Button(kButtonUp), 2);
    EXPECT_EQ(Button(kButtonRight), 2);
    EXPECT_EQ(Button(kButtonDown), 0);
}

// With a joypad connected, kPadLeft gives left. Under the defaults pad button 8 is shot and 1 is
// burst, while bomber and pause stay 0 because their bits are not set.
TEST_F(InputTest, JoypadDirectionsAndAssignedButtons) {
    platform::SetScriptPadConnected(true);
    platform::SetScriptPadBits(kPadLeft | PadButtonBit(8) | PadButtonBit(1));
    Frame();
    EXPECT_EQ(Button(kButtonLeft), 1);
    EXPECT_EQ(Button(kButtonShot), 1);   // button 8 by default
    EXPECT_EQ(Button(kButtonBurst), 1);  // button 1 by default
    EXPECT_EQ(Button(kButtonBomber), 0);
    EXPECT_EQ(Button(kButtonPause), 0);
}

// Joypad assignments are not exclusive: bomber set to 8, the same as shot, makes one pad bit fire
// both.
TEST_F(InputTest, SeveralButtonsMayShareOneJoypadButton) {
    Settings().active.bomber = 8;
    platform::SetScriptPadConnected(true);
    platform::SetScriptPadBits(PadButtonBit(8));
    Frame();
    EXPECT_EQ(Button(kButtonShot), 1);
    EXPECT_EQ(Button(kButtonBomber), 1);
}

// Shot numbers 0, 11 and -3 match no pad bit even with all set. The second Frame shows shot at 1,
// not 2, because the pad gave nothing in the first.
TEST_F(InputTest, ButtonNumbersOutsideOneToTenNeverMatch) {
    for (int number : {0, 11, -3}) {
        SetUp();
        Settings().active.shot = number;
        platform::SetScriptPadConnected(true);
        platform::SetScriptPadBits(0x3FF0);  // every button
        Frame();
        EXPECT_EQ(Button(kButtonShot), 0) << number;
        platform::SetScriptKey(kKeyLShift, true);
        Frame();
        EXPECT_EQ(Button(kButtonShot), 1) << "the keyboard still fires";
    }
}

// Pad bits set while SetScriptPadConnected is false reach no button, directions included.
TEST_F(InputTest, JoypadBitsAreIgnoredWithoutAJoypad) {
    platform::SetScriptPadBits(kPadUp | PadButtonBit(8));
    Frame();
    EXPECT_EQ(Button(kButtonUp), 0);
    EXPECT_EQ(Button(kButtonShot), 0);
}

// MenuRepeat takes a held count and fires at 1, 13 and 25, then every 4 counts up to 45; 0 and all
// counts between give false.
TEST(MenuRepeat, StepsOnFirstThenAfterTwelveThenEveryFour) {
    std::vector<int> steps;
    for (int count = 0; count <= 45; count++) {
        if (MenuRepeat(count)) steps.push_back(count);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 13, 25, 29, 33, 37, 41, 45}));
}

}  // namespace
