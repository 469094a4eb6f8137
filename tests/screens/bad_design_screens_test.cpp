// The title, help and option screens run on designs no one would draw: orientations that are
// neither 0 nor 1, positions and sizes at the 32-bit limits, and no design at all. Nothing may
// crash and every cursor stays inside its menu.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "core/input.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/screen_test_util.h"
#include "screens/menu_screens.h"

namespace {

// Every run of digits in `text` becomes `number`.
std::string ReplaceNumbers(const std::string& text, const char* number) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] < '0' || text[i] > '9') {
            out += text[i];
            continue;
        }
        out += number;
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') i++;
    }
    return out;
}

class BadDesignScreens : public screen_test::ScreenTest {
  protected:
    const char* Fixture() const override { return "screens_designs"; }

    // Loads data/design/coded.txt with every number replaced by `number` as design 0.
    void LoadCodedWith(const char* number) {
        std::string text = test::ReadFile(Path("data/design/coded.txt"));
        if (number != nullptr) text = ReplaceNumbers(text, number);
        test::WriteFile(Path("data/design/bad.txt"), text);
        test::WriteFile(Path("data/load/design.txt"), "load=data/design/bad.txt\n");
        ClearDesigns();
        ASSERT_TRUE(LoadDesigns());
    }

    // Presses every key the screens read, a few frames each, in every screen.
    void Wander() {
        const int keys[] = {kKeyDown,  kKeyRight, kKeyUp, kKeyLeft,   kKeyLShift,
                            kKeyRight, kKeyDown,  kKeyZ,  kKeyLShift, kKeyX};
        for (int scene : {kSceneTitle, kSceneHelp, kSceneOption}) {
            for (int round = 0; round < 3; round++) {
                for (int key : keys) {
                    SetScene(scene);
                    HoldFor(key, 1 + round * 13);
                    EXPECT_GE(Screens().title.cursor, 0);
                    EXPECT_LT(Screens().title.cursor, kTitleItems);
                    EXPECT_GE(Screens().help.item, 0);
                    EXPECT_LT(Screens().help.item, kHelpItems);
                    if (Screens().help.item < kHelpItems - 1) {
                        EXPECT_GE(HelpPageSlot(Screens().help.item, Screens().help.page), 0);
                    }
                    EXPECT_GE(Screens().option.item, 0);
                    EXPECT_LT(Screens().option.item, kOptionItems);
                    EXPECT_GE(Screens().option.line, 0);
                    EXPECT_LT(Screens().option.line, 5);
                    EXPECT_EQ(QuitFlag(), 0);
                }
            }
        }
    }
};

TEST_F(BadDesignScreens, OrientationsOutsideZeroAndOne) {
    LoadCodedWith(nullptr);  // every side is in the thousands
    Wander();
}

TEST_F(BadDesignScreens, NumbersAtTheLimits) {
    LoadCodedWith("99999999999");
    Wander();
    LoadCodedWith("-99999999999");
    Wander();
}

TEST_F(BadDesignScreens, NoDesignAtAll) {
    ClearDesigns();
    Wander();
}

}  // namespace
