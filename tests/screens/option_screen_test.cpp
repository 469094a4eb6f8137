// The option screen: both orientations with their line and value axes, stepping with wrap and
// clamp, joypad button assignment, defaults, save and cancel, and the levels and digits drawn.
#include "screens/option_screen.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "battle/battle_texts.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "design/menu_texts.h"
#include "hud/disp_loader.h"
#include "maker/maker_texts.h"
#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "screens/screen_test_util.h"
#include "test_util.h"

namespace {

using platform_test::Near;
using platform_test::Picture;

// Every test starts on the option scene with the base fixture's settings, whose defaults the cases
// rely on (stock 2, volumes 80).
class OptionScreen : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetScene(kSceneOption);
    }
    // Down until `item` is current (the items are stacked: side 0).
    static void GoTo(int item) {
        // The loop is capped at kOptionItems presses, so a missing item fails the assert instead
        // of looping forever. It relies on Down changing the item, which holds only on side 0.
        for (int i = 0; i < kOptionItems && Screens().option.item != item; i++) Tap(kKeyDown);
        ASSERT_EQ(Screens().option.item, item);
        // This call drops the select sounds of getting there, so a test's own sound checks start
        // clean.
        SoundsPlayed();
    }
    // The screen changes only this edited copy. The tests show Settings().active, the copy in use,
    // unchanged until a save.
    static SystemIni& Edit() { return Settings().edit; }
    static OptionSection& Option() { return CurrentDesign().option; }
    // The buttons are down for exactly one frame and are then released, so the next frame sees
    // them go up.
    static void PressPad(int bits) {
        platform::SetScriptPadBits(bits);
        Frame();
        platform::SetScriptPadBits(0);
    }
};

TEST_F(OptionScreen, VolumeEditingStartsUnchangedStepsByFiveAndClamps) {
    GoTo(kOptionVolume);
    Tap(kKeyRight);
    EXPECT_EQ(Screens().option.editing, 1);
    EXPECT_EQ(Screens().option.line, 0);
    EXPECT_EQ(Edit().bgm, 80);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
    for (int expected : {85, 90, 95, 100, 100}) {
        Tap(kKeyRight);
        EXPECT_EQ(Edit().bgm, expected);
    }
    Tap(kKeyLeft);
    EXPECT_EQ(Edit().bgm, 95);
    Tap(kKeyDown);  // the lines run along the item axis: the effects line, same item
    EXPECT_EQ(Screens().option.item, kOptionVolume);
    EXPECT_EQ(Screens().option.line, 1);
    Edit().se = 5;
    Tap(kKeyLeft);
    Tap(kKeyLeft);
    EXPECT_EQ(Edit().se, 0);
    // The expected 95 is 100 - 5: an out-of-range value is stepped down as if it were at the top
    // of the range.
    Edit().se = 250;  // as a hand-edited system.ini may hold
    Tap(kKeyLeft);
    EXPECT_EQ(Edit().se, 95);
    EXPECT_EQ(Settings().active.bgm, 80) << "nothing applies before a save";
    SoundsPlayed();
    Tap(kKeyX);
    EXPECT_EQ(Screens().option.editing, 0);
    EXPECT_EQ(Scene(), kSceneOption);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter)) << "leaving editing sounds enter, not cancel";
}

// Stock wraps over 0 to 6. Auto bomb and key layout each wrap between 0 and 1, and Shot also steps
// the value. Design wraps over the three loaded designs, so a value from the file past them (7)
// goes to 0 on Right and to 2 on Left. Layout wraps over two. Pad buttons wrap over 1 to 10 on
// every joypad line.
TEST_F(OptionScreen, ValuesWrapAndIndexesStayInsideTheLoadedTables) {
    struct Case {
        const char* name;
        int item;
        bool edit;  // enter the item first (line 0)
        int down_in_item;
        int key;
        // A pointer to a member lets the one loop below set and read whichever SystemIni field a
        // case names.
        int SystemIni::*field;
        int before;
        int after;
    };
    const Case cases[] = {
        {"stock up", kOptionStock, false, 0, kKeyRight, &SystemIni::stock, 6, 0},
        {"stock down", kOptionStock, false, 0, kKeyLeft, &SystemIni::stock, 0, 6},
        {"stock by shot", kOptionStock, false, 0, kKeyLShift, &SystemIni::stock, 4, 5},
        {"auto bomb", kOptionAutoBomb, false, 0, kKeyRight, &SystemIni::bomb, 1, 0},
        {"auto bomb by shot", kOptionAutoBomb, false, 0, kKeyLShift, &SystemIni::bomb, 1, 0},
        {"key layout", kOptionKeyLayout, false, 0, kKeyLeft, &SystemIni::position, 0, 1},
        {"design back from 0", kOptionDesign, true, 0, kKeyLeft, &SystemIni::design, 0, 2},
        {"design past the last", kOptionDesign, true, 0, kKeyRight, &SystemIni::design, 2, 0},
        {"design from the file, up", kOptionDesign, true, 0, kKeyRight, &SystemIni::design, 7, 0},
        {"design from the file, down", kOptionDesign, true, 0, kKeyLeft, &SystemIni::design, 7, 2},
        {"layout wraps over two", kOptionDesign, true, 1, kKeyRight, &SystemIni::layout, 1, 0},
        {"pad 10 up", kOptionJoypad, true, 0, kKeyRight, &SystemIni::shot, 10, 1},
        {"pad 1 down", kOptionJoypad, true, 0, kKeyLeft, &SystemIni::shot, 1, 10},
        {"pad line 4", kOptionJoypad, true, 4, kKeyRight, &SystemIni::pause, 9, 10},
        {"pad from the file", kOptionJoypad, true, 2, kKeyLeft, &SystemIni::auto_fire, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screens().option = OptionScreenState{};
        // The screen state and the edited copy are reset so that no case inherits another's
        // values.
        Edit() = DefaultSystemIni();
        GoTo(c.item);
        if (c.edit) Tap(kKeyLShift);
        for (int i = 0; i < c.down_in_item; i++) Tap(kKeyDown);
        Edit().*c.field = c.before;
        Tap(c.key);
        EXPECT_EQ(Edit().*c.field, c.after);
        EXPECT_EQ(Screens().option.item, c.item);
    }
}

// With no layouts listed and no designs loaded, stepping either way must leave both indexes at 0.
// Saving then makes 0 the current design and layout.
TEST_F(OptionScreen, NothingLoadedKeepsTheIndexAtZero) {
    test::WriteFile(Path("data/load/disp.txt"), "");
    LoadLayouts();
    ASSERT_EQ(LayoutCount(), 0);
    ClearDesigns();
    GoTo(kOptionDesign);
    Tap(kKeyRight);  // the empty design's lines run along the item axis (side 0)
    ASSERT_EQ(Screens().option.editing, 1);
    for (int key : {kKeyLeft, kKeyRight}) {
        Tap(key);
        EXPECT_EQ(Edit().design, 0);
    }
    Tap(kKeyDown);
    for (int key : {kKeyLeft, kKeyRight}) {
        Tap(key);
        EXPECT_EQ(Edit().layout, 0);
    }
    Tap(kKeyX);
    GoTo(kOptionSave);
    Tap(kKeyLShift);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(Settings().current_design, 0);
    EXPECT_EQ(Settings().current_layout, 0);
}

// The test works in an empty temporary directory with an empty error log. FailingWrites makes the
// sync of system.ini fail for as long as it is in scope. Even so, the screen must leave, apply the
// choices, write no file, post a notice and log the failure.
TEST_F(OptionScreen, ASaveThatFailsStillAppliesTheSettingsAndSaysTheyWillBeLost) {
    test::TempDir dir;
    test::ScopedChdir inside(dir.path());
    test::WriteFile(dir / "data/error.txt", "");
    const SystemIni active = Settings().active;
    GoTo(kOptionStock);
    Tap(kKeyRight);
    const SystemIni chosen = Edit();
    ASSERT_NE(chosen.stock, active.stock);
    GoTo(kOptionSave);
    {
        // The scope limits the failure to the single save press.
        test::FailingWrites full_disk(WriteStep::kSync, "system.ini");
        Tap(kKeyLShift);
    }
    EXPECT_EQ(Scene(), kSceneTitle) << "the screen leaves as after a save";
    EXPECT_EQ(Settings().active.stock, chosen.stock) << "the choices are in use for this run";
    EXPECT_EQ(Edit().stock, chosen.stock);
    EXPECT_FALSE(test::FileExists(dir.path() / "system.ini"));
    // the notice is posted on the title, so the change of scene does not take it away
    EXPECT_EQ(CurrentNotice(),
              "The settings could not be saved and will be lost at exit: No space left on device");
    AdvanceNotice();
    // After the first notice is advanced, another one is still showing.
    EXPECT_NE(CurrentNotice(), "");
    EXPECT_NE(test::ReadFile(dir / "data/error.txt").find("SAVE FAILED -> system.ini"),
              std::string::npos);
}

TEST_F(OptionScreen, OrientationsChooseTheItemLineAndValueAxes) {
    struct Case {
        const char* name;
        int option_side;
        int lines_side;  // of the volume and joypad items
        int item;
        int keys[3];
        int expected_item;
        int expected_editing;
        int expected_line;
        int expected_bgm;
        int expected_stock;
    };
    const Case cases[] = {
        // option side 1: Left/Right move between the items, Up/Down step values
        {"side 1 moves with right", 1, 0, 0, {kKeyRight}, 1, 0, 0, 80, 2},
        {"side 1 steps stock with down", 1, 0, 0, {kKeyDown, kKeyDown}, 0, 0, 0, 80, 4},
        {"side 1 enters volume, then steps it", 1, 0, 3, {kKeyDown, kKeyDown}, 3, 1, 0, 85, 2},
        {"side 1 lines along the items", 1, 0, 3, {kKeyDown, kKeyRight}, 3, 1, 1, 80, 2},
        // lines across the item axis: across moves the line without entering the item
        {"lines across, not editing", 0, 1, 3, {kKeyRight}, 3, 0, 1, 80, 2},
        {"lines across, back wraps", 0, 1, 3, {kKeyLeft}, 3, 0, 1, 80, 2},
        {"lines across, editing", 0, 1, 3, {kKeyLShift, kKeyRight, kKeyRight}, 3, 1, 0, 80, 2},
        {"lines across, value on items", 0, 1, 3, {kKeyLShift, kKeyDown}, 3, 1, 0, 85, 2},
        {"lines across, value back", 0, 1, 3, {kKeyLShift, kKeyUp}, 3, 1, 0, 75, 2},
        {"lines along, back does nothing", 0, 0, 3, {kKeyLeft}, 3, 0, 0, 80, 2},
        {"unknown side: sound only", 2, 0, 0, {kKeyDown, kKeyRight}, 0, 0, 0, 80, 2},
        // the joypad item's back step moves the line too
        {"joypad lines across, back", 0, 1, 5, {kKeyLeft}, 5, 0, 4, 80, 2},
        {"joypad lines along, up", 0, 0, 5, {kKeyLShift, kKeyUp}, 5, 1, 4, 80, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screens().option = OptionScreenState{};
        Edit() = DefaultSystemIni();
        Option().side = 0;
        GoTo(c.item);
        Option().side = c.option_side;
        Option().volume.side = c.lines_side;
        Option().joypad.side = c.lines_side;
        for (int key : c.keys) {
            // Shorter key lists leave zeros in the rest of keys[3], and those are skipped.
            if (key != 0) Tap(key);
        }
        EXPECT_EQ(Screens().option.item, c.expected_item);
        EXPECT_EQ(Screens().option.editing, c.expected_editing);
        EXPECT_EQ(Screens().option.line, c.expected_line);
        EXPECT_EQ(Edit().bgm, c.expected_bgm);
        EXPECT_EQ(Edit().stock, c.expected_stock);
        EXPECT_NE(SoundsPlayed() & Bit(kSeSelect), 0) << "every direction sounds";
    }
}

TEST_F(OptionScreen, PadAssignmentTakesTheHighestButtonPressedAndDoesNotConfirm) {
    platform::SetScriptPadConnected(true);
    Settings().active.shot = 7;  // the assigning press is also a Shot press
    GoTo(kOptionJoypad);
    Tap(kKeyLShift);
    Tap(kKeyDown);
    Tap(kKeyDown);
    ASSERT_EQ(Screens().option.line, 2);
    SoundsPlayed();

    PressPad(PadButtonBit(7));
    EXPECT_EQ(Edit().auto_fire, 7);
    EXPECT_EQ(Screens().option.editing, 1) << "the Shot press from the pad does not leave the item";
    // Exactly one voice of the enter sound plays for the press.
    EXPECT_EQ(platform::internal::CountSoundingVoices(CurrentSounds().sound[kSeEnter]), 1);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
    Frame();

    // With two buttons down at once, the higher one, 6, is taken.
    PressPad(PadButtonBit(3) | PadButtonBit(6));
    EXPECT_EQ(Edit().auto_fire, 6);
    Frame();

    // a held button assigns once, on the frame it goes down
    platform::SetScriptPadBits(PadButtonBit(2));
    Frames(3);
    EXPECT_EQ(Edit().auto_fire, 2);
    Edit().auto_fire = 5;
    Tap(kKeyX);  // Bomber while a pad button is down does nothing either
    EXPECT_EQ(Screens().option.editing, 1);
    EXPECT_EQ(Edit().auto_fire, 5);
    platform::SetScriptPadBits(0);
    Frame();
    // 4 is the active value the fixture starts with. No assignment reaches it without a save.
    EXPECT_EQ(Settings().active.auto_fire, 4) << "assignments wait for a save";

    // with no joypad nothing is assigned
    platform::SetScriptPadConnected(false);
    platform::SetScriptPadBits(PadButtonBit(9));
    Frame();
    EXPECT_EQ(Edit().auto_fire, 5);
}

// A setting added to system.ini but forgotten on the screen (or a key misspelt in its rows) shows
// here: every setting but the window mode is edited by exactly one line of one item.
TEST(OptionRows, EverySettingButTheWindowHasExactlyOneLine) {
    // This counts, for each setting key, how many pairs of item and line edit it. A key that no
    // line edits is never inserted, so operator[] reads it as 0 below.
    std::map<std::string, int> lines_of;
    for (int item = 0; item < kOptionItems; item++) {
        for (int line = 0; line < kMaxOptionLines; line++) {
            if (const SettingField* setting = OptionSetting(item, line)) lines_of[setting->key]++;
        }
    }
    for (const SettingField& row : kSettingFields) {
        EXPECT_EQ(lines_of[row.key], std::string(row.key) == "window" ? 0 : 1) << row.key;
    }
    // A negative item, an item past the last, a line past an item's lines, and the save item all
    // have no setting.
    EXPECT_EQ(OptionSetting(-1, 0), nullptr);
    EXPECT_EQ(OptionSetting(kOptionItems, 0), nullptr);
    EXPECT_EQ(OptionSetting(kOptionStock, 1), nullptr);
    EXPECT_EQ(OptionSetting(kOptionSave, 0), nullptr);
}

// The defaults item resets only the edited copy (stock 2, effects 80, pause 9) and stays on the
// screen without writing system.ini. Cancelling then copies the active values back, returns to the
// title with the cancel sound and resets the item to 0.
TEST_F(OptionScreen, DefaultsAreNotSavedUntilTheSaveItem) {
    SettingsState& s = Settings();
    s.active.stock = 5;
    s.active.se = 35;
    s.active.pause = 2;
    s.edit = s.active;
    GoTo(kOptionDefaults);
    Tap(kKeyLShift);
    EXPECT_EQ(Edit().stock, 2);
    EXPECT_EQ(Edit().se, 80);
    EXPECT_EQ(Edit().pause, 9);
    EXPECT_EQ(s.active.stock, 5);
    EXPECT_EQ(Scene(), kSceneOption);
    EXPECT_FALSE(test::FileExists(Path("system.ini")));

    SoundsPlayed();
    Tap(kKeyX);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeCancel));
    EXPECT_EQ(Edit().stock, 5) << "cancel takes the active copy back";
    EXPECT_EQ(Edit().pause, 2);
    EXPECT_EQ(Screens().option.item, 0);
    EXPECT_FALSE(test::FileExists(Path("system.ini")));
}

TEST_F(OptionScreen, SaveAppliesWritesAndSwitchesTheDesignWhenLeft) {
    // The window mode is set only in the active copy. The file written must keep it, since no line
    // edits it.
    Settings().active.window = 0;
    Tap(kKeyRight);  // stock 3
    GoTo(kOptionDesign);
    Tap(kKeyRight);  // edit the design line
    Tap(kKeyRight);  // design 1, red
    Tap(kKeyLShift);
    Frames(12);
    Picture editing;
    ASSERT_TRUE(editing.Valid());
    // Column 630, row 470 shows the menu background in the design in use: red appears only after
    // the save has switched designs.
    EXPECT_TRUE(Near(editing.At(630, 470), screen_test::kMenuBackColor))
        << "the screen keeps its own design until it is left";
    EXPECT_EQ(Settings().current_design, 0);

    GoTo(kOptionSave);
    Hold(kKeyLShift);
    Frame();
    Release(kKeyLShift);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(Settings().active.stock, 3);
    EXPECT_EQ(Settings().active.design, 1);
    EXPECT_EQ(Settings().active.window, 0) << "the window mode is kept";
    EXPECT_EQ(Settings().edit.design, 1);
    EXPECT_EQ(Settings().current_design, 1);
    // The file holds the active values in this order, window first.
    EXPECT_EQ(test::ReadFile(Path("system.ini")),
              "window=0\nstock=3\nbomb=1\ndesign=1\nico=0\nbgm=80\nse=80\nposition=0\n"
              "shot=8\nbomber=3\nauto=4\nburst=1\npause=9\n");
    Frame();  // the title, on its menu page, in the new design
    Picture title;
    ASSERT_TRUE(title.Valid());
    EXPECT_TRUE(Near(title.At(630, 470), screen_test::kRedMenuBackColor));
}

// Every description getter with the key a design gives it by; `given` nullptr: the design's
// texts.txt lacks the key.
struct ShownText {
    const char* key;
    // A captureless lambda converts to this function pointer, so one table can hold getters that
    // take different arguments.
    const char* (*text)();
    const char* given;
};

// The red design is loaded from a path written with backslashes, from a folder that also holds a
// texts.txt; blue and green are loaded without one. After saving red, each key its texts.txt gives
// shows that text and the rest keep the built-in text. Green, which has no texts, shows the
// built-in text for every key.
TEST_F(OptionScreen, SavingAnotherDesignSwitchesEveryDescriptionAtOnce) {
    // red (design 1) in a folder of its own beside its texts.txt; blue and green have none
    test::WriteFile(Path("data/en/red.txt"), test::ReadFile(Path("data/design/red.txt")));
    test::WriteFile(Path("data/en/texts.txt"),
                    "title1=Start\nhelp8=Back\noption3=Design\npause2=Retry\n"
                    "maker_body1=Name\nmaker_option11=Lock\nmaker_save2=Save\n"
                    "maker_back=Back\nmaker_next=Next\nmaker_save_failed=Not saved\n");
    test::WriteFile(Path("data/load/design.txt"),
                    "load=data/design/blue.txt\nload=data\\en\\red.txt\n"
                    "load=data/design/green.txt\n");
    ClearDesigns();
    ASSERT_TRUE(LoadDesigns());
    ConvertBattleTexts();
    ConvertMakerTexts();
    const ShownText shown[] = {
        {"title1", [] { return TitleDescription(0); }, "Start"},
        {"title2", [] { return TitleDescription(1); }, nullptr},
        {"help8", [] { return HelpDescription(7); }, "Back"},
        {"option3", [] { return OptionDescription(2); }, "Design"},
        {"pause2", [] { return BattleMenuDescription(1); }, "Retry"},
        {"pause3", [] { return BattleMenuDescription(2); }, nullptr},
        {"maker_body1", [] { return MakerRowText(0, 0); }, "Name"},
        {"maker_option11", [] { return MakerRowText(3, 10); }, "Lock"},
        {"maker_save2", [] { return MakerRowText(4, 1); }, "Save"},
        {"maker_back", [] { return MakerButtonText(1); }, "Back"},
        {"maker_next", [] { return MakerButtonText(2); }, "Next"},
        {"maker_save_failed", [] { return MakerSaveFailedText(); }, "Not saved"},
    };
    std::vector<std::string> built_in;
    for (const ShownText& s : shown) {
        // These are read while design 0, which has no texts.txt, is current. They must differ from
        // the given texts, or the switch below would prove nothing.
        built_in.push_back(s.text());
        EXPECT_NE(built_in.back(), "") << s.key;
        if (s.given != nullptr) {
            EXPECT_NE(built_in.back(), s.given) << s.key;
        }
    }

    GoTo(kOptionDesign);
    Tap(kKeyRight);  // edit the design line
    Tap(kKeyRight);  // design 1, red
    Tap(kKeyLShift);
    // built_in[3] belongs to option3, read by OptionDescription(2). The keys number from 1 and the
    // getters from 0, as title1 is TitleDescription(0).
    EXPECT_EQ(OptionDescription(2), built_in[3]) << "the screen keeps its design until it is left";
    GoTo(kOptionSave);
    Tap(kKeyLShift);
    ASSERT_EQ(Settings().current_design, 1);
    for (size_t i = 0; i < std::size(shown); i++) {
        const std::string expected = shown[i].given != nullptr ? shown[i].given : built_in[i];
        EXPECT_EQ(shown[i].text(), expected) << shown[i].key;
    }

    // This sets the current design directly, without the screen, to show that the texts follow it.
    Settings().current_design = 2;
    for (size_t i = 0; i < std::size(shown); i++) {
        EXPECT_EQ(shown[i].text(), built_in[i]) << shown[i].key << " in green, without texts";
    }
}

// The current item is at 255. Among the stock digits, the one for the current value is at 255 and
// the rest at 128. After the step to 3, digit 2 has fallen from 255 to 205 and digit 3 has risen
// from 128 to 178, each by 50. On another item the stock digits go to 0, and the auto bomb value
// shown (1) is at 255.
TEST_F(OptionScreen, LevelsFollowTheCurrentItemAndTheEditedValues) {
    Frames(8);
    const OptionSection& o = Option();
    EXPECT_EQ(o.item_levels[kOptionStock], 255);
    for (int digit = 0; digit < kStockDigits; digit++) {
        EXPECT_EQ(o.stock_levels[digit], digit == 2 ? 255 : 128) << digit;
    }
    Tap(kKeyRight);  // stock 3: the old digit falls to half, the new one rises
    EXPECT_EQ(o.stock_levels[2], 205);
    EXPECT_EQ(o.stock_levels[3], 178);
    GoTo(kOptionAutoBomb);
    Frames(8);
    for (int digit = 0; digit < kStockDigits; digit++) EXPECT_EQ(o.stock_levels[digit], 0);
    EXPECT_EQ(o.auto_bomb.levels[1], 255);
    EXPECT_EQ(o.auto_bomb.levels[0], 0);

    GoTo(kOptionVolume);
    Tap(kKeyRight);
    Tap(kKeyDown);  // line 1
    Frames(8);
    EXPECT_EQ(o.volume.line_levels[1], 255);
    EXPECT_EQ(o.volume.value_levels[1], 255);
    EXPECT_EQ(o.volume.line_levels[0], 0);
    EXPECT_EQ(o.volume.value_levels[0], 128);
    Tap(kKeyLShift);  // out of editing: the levels stay
    Frames(3);
    EXPECT_EQ(o.volume.line_levels[1], 255);
    Tap(kKeyDown);  // another item: the line levels fall, the number levels stay
    Frames(8);
    EXPECT_EQ(o.volume.line_levels[1], 0);
    EXPECT_EQ(o.volume.value_levels[1], 255);
}

// The music value 5 is drawn as two digits, 0 and 5, in cells 10 pixels wide starting at x 260, so
// x 252 falls on background. The bomber value 10 on the joypad's second line starts at x 250
// instead.
TEST_F(OptionScreen, NumbersAreDrawnWithTheDigitCells) {
    Edit().bgm = 5;
    Edit().se = 100;
    GoTo(kOptionVolume);
    Tap(kKeyRight);
    Frames(10);  // the music line's number at full level; the effects number at half
    Picture volumes;
    ASSERT_TRUE(volumes.Valid());
    // music 5 shows as 0 and 5, from x 250 + digit width
    EXPECT_TRUE(Near(volumes.At(252, 122), screen_test::kMenuBackColor));
    EXPECT_TRUE(Near(volumes.At(262, 122), screen_test::DigitColor(0)));
    EXPECT_TRUE(Near(volumes.At(272, 122), screen_test::DigitColor(5)));
    // stock digits run rightwards 12 pixels apart; none shows while another item is current
    EXPECT_TRUE(Near(volumes.At(150 + 2 * 12 + 2, 22), screen_test::kMenuBackColor));

    // Shot leaves the volume item's editing, so GoTo's Downs move between items again.
    Tap(kKeyLShift);
    GoTo(kOptionJoypad);
    Edit().bomber = 10;
    // Shot enters the joypad item and Down selects its second line, the bomber button.
    Tap(kKeyLShift);
    Tap(kKeyDown);
    Frames(10);
    Picture pads;
    ASSERT_TRUE(pads.Valid());
    EXPECT_TRUE(Near(pads.At(252, 222), screen_test::DigitColor(1)));
    EXPECT_TRUE(Near(pads.At(262, 222), screen_test::DigitColor(0)));
    EXPECT_TRUE(Near(pads.At(155, 222), screen_test::ItemColor(1, 1)))
        << "the current line in its highlighted look";
}

}  // namespace
