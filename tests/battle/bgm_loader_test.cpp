// The music list data/load/bgm.txt.
#include "battle/bgm_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

// Loads `bgm_txt` (null: no such file) in a fresh game folder and returns the log.
std::string LoadBgmFile(const char* bgm_txt) {
    test::TempDir dir;
    test::WriteFile(dir / "data/error.txt", "");
    if (bgm_txt != nullptr) test::WriteFile(dir / "data/load/bgm.txt", bgm_txt);
    test::ScopedChdir in_game(dir.path());
    LoadBgm();
    return test::ReadFile(dir / "data/error.txt");
}

struct ExpectedTune {
    const char* name;
    int loop_ms;
};

void ExpectTunes(const std::vector<ExpectedTune>& expected) {
    ASSERT_EQ(TuneCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const ExpectedTune& t : expected) {
        EXPECT_STREQ(Tune(i).name, t.name) << "tune " << i;
        EXPECT_EQ(Tune(i).loop_ms, t.loop_ms) << "tune " << i;
        // no platform in these tests: every sound load fails, and the failure handle is kept
        EXPECT_EQ(Tune(i).sound, -1) << "tune " << i;
        i++;
    }
}

TEST(BgmLoader, PairsOfLinesGiveTunesInFileOrder) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<ExpectedTune> tunes;
    };
    const Case cases[] = {
        {"three entries",
         "name=storm\nload=1500,data/bgm/a.ogg\nname=calm\nload=0,b.ogg\n"
         "name=final\nload=-20,c.ogg\n",
         {{"storm", 1500}, {"calm", 0}, {"final", -20}}},
        {"CRLF, blank lines, no final newline",
         "name=storm\r\n\r\nload=1500,a.ogg\r\n  name=calm\r\nload=7,b.ogg",
         {{"storm", 1500}, {"calm", 7}}},
        // the last pair has no load= line: it keeps the loop position the buffer holds
        {"ends after a name line",
         "name=storm\nload=1500,a.ogg\nname=calm\n",
         {{"storm", 1500}, {"calm", 1500}}},
        {"ends after name=", "name=storm\nload=1500,a.ogg\nname=", {{"storm", 1500}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(LoadBgmFile(c.text), "BGM ALL OK\n");
        ExpectTunes(c.tunes);
    }
}

TEST(BgmLoader, ListStopsAt256Tunes) {
    std::string text;
    for (int i = 0; i < 300; i++)
        text += "name=t" + std::to_string(i) + "\nload=" + std::to_string(i) + ",a.ogg\n";
    LoadBgmFile(text.c_str());
    EXPECT_EQ(TuneCount(), kMaxTunes);
    EXPECT_STREQ(Tune(kMaxTunes - 1).name, "t255");
    EXPECT_EQ(Tune(kMaxTunes - 1).loop_ms, 255);
}

TEST(BgmLoader, LongNameIsCutAt255Bytes) {
    const std::string long_name(400, 'n');
    LoadBgmFile(("name=" + long_name + "\nload=3,a.ogg\n").c_str());
    ASSERT_EQ(TuneCount(), 1);
    EXPECT_EQ(std::strlen(Tune(0).name), 255u);
    EXPECT_EQ(Tune(0).loop_ms, 3);
}

TEST(BgmLoader, MissingListLeavesNoTunes) {
    LoadBgmFile("name=storm\nload=1500,a.ogg\n");
    ASSERT_EQ(TuneCount(), 1);
    EXPECT_EQ(LoadBgmFile(nullptr), "FILE NAME -> data/load/bgm.txt\n");
    EXPECT_EQ(TuneCount(), 0);
    // a tune past the count (the random and no-music entries) is no tune
    EXPECT_EQ(Tune(0).sound, -1);
    EXPECT_STREQ(Tune(0).name, "");
    EXPECT_EQ(Tune(-1).sound, -1);
}

}  // namespace
