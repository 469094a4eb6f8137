// The state dump is JSON a tool can read whatever text the game holds: every game string is
// Shift-JIS, and the dump writes it as UTF-8, a byte that does not convert as U+FFFD.
#include "tooling/state_dump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/test_overlay.h"
#include "core/notice.h"
#include "core/scene.h"
#include "maker/maker_state.h"
#include "screens/menu_screens.h"
#include "world/battle_world.h"

namespace {

// 表示 and ソフト: each has a second byte of 0x5C, the backslash of ASCII
const char kHyouji[] = "\x95\x5C\x8E\xA6";
const char kSofuto[] = "\x83\x5C\x83\x74\x83\x67";
const char kReplacement[] = "\xEF\xBF\xBD";

struct TextCase {
    const char* what;
    std::string sjis;
    std::string utf8;
};

const TextCase kTexts[] = {
    {"plain", "Saved as data/jiki/my_ship.txt", "Saved as data/jiki/my_ship.txt"},
    {"Japanese with 0x5C", std::string("Saved as data/jiki/") + kHyouji + ".txt",
     "Saved as data/jiki/表示.txt"},
    {"katakana", kSofuto, "ソフト"},
    {"an undefined byte", "a\x80z", std::string("a") + kReplacement + "z"},
    {"a lead byte cut off at the end", std::string("x") + "\x95", std::string("x") + kReplacement},
};

class StateDumpText : public ::testing::Test {
  protected:
    void SetUp() override {
        NewWorld();
        ResetSceneState();
        ResetMakerState();
    }
    void TearDown() override {
        ClearNotice();
        Screens().test_battle = TestBattleAids{};
        ResetMakerState();
    }
};

TEST_F(StateDumpText, EveryTextThatReachesTheDumpIsUtf8) {
    for (const TextCase& text : kTexts) {
        SCOPED_TRACE(text.what);
        PostNotice(text.sjis, kShortNoticeFrames);
        ShowTestReport(Screens().test_battle, {"reloaded", text.sjis}, kTestReportFrames);
        std::snprintf(Maker().name, sizeof Maker().name, "%s", text.sjis.c_str());

        const std::string written = StateDumpJson();
        const nlohmann::json dump = nlohmann::json::parse(written);
        EXPECT_EQ(dump["notice"], text.utf8);
        ASSERT_EQ(dump["test_report"].size(), 2u);
        EXPECT_EQ(dump["test_report"][1], text.utf8);
        EXPECT_EQ(dump["maker"]["name"], text.utf8);
    }
}

}  // namespace
