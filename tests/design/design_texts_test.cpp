// A design's texts.txt: what a line gives, what is ignored, where the file is looked for, and
// what --check-data hears about the lines the game ignores.
#include "design/design_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "test_util.h"

namespace {

// Each test runs inside a fresh temporary folder. TearDown removes the findings hook and the
// loaded texts so a later test neither calls Note nor sees design 0's texts.
class DesignTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        ClearDesignTexts();
    }
    void TearDown() override {
        SetDataFindingHook(nullptr);
        ClearDesignTexts();
        chdir_.reset();
    }

    // Design 0 read from data/design/en/design.txt with `bytes` as its texts.txt.
    void LoadWith(const std::string& bytes) {
        // texts.txt is written in the folder of the design path given to LoadDesignTexts, which is
        // where the loader looks for it.
        test::WriteFile(dir_ / "data/design/en/texts.txt", bytes);
        LoadDesignTexts(0, "data/design/en/design.txt");
    }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

// What one texts.txt gives for one key; nullptr: the design gives nothing (the built-in shows).
struct TextCase {
    const char* what;
    std::string file;
    DesignTextGroup group;
    // Zero-based index within the group; a key's number is item + 1, so title1 is item 0 and help8
    // is item 7.
    int item;
    const char* expected;
};

// Key names match exactly and must carry a number only where the group takes one, within its
// range. The text is everything after the first '=', with a leading byte-order mark and a CR
// before the line feed removed, and the last repeated key wins.
TEST_F(DesignTexts, EachLineGivesTheTextOfItsKeyOnly) {
    const std::vector<TextCase> cases = {
        {"numbers count from 1", "title1=Start\n", kTextTitle, 0, "Start"},
        {"the last item of a group", "help8=Back\n", kTextHelp, 7, "Back"},
        {"CR before LF is not text", "option3=Design\r\n", kTextOption, 2, "Design"},
        {"no final line break", "pause3=Menu", kTextPause, 2, "Menu"},
        {"a byte-order mark", "\xEF\xBB\xBFpause1=Resume\n", kTextPause, 0, "Resume"},
        {"the text runs to the line's end", "title4=a = b, c #d\n", kTextTitle, 3, "a = b, c #d"},
        {"an empty text is a text", "title3=\n", kTextTitle, 2, ""},
        {"Shift-JIS bytes as they are", "title5=\x83\x5C\x83\x74\x83\x67\n", kTextTitle, 4,
         "\x83\x5C\x83\x74\x83\x67"},
        {"a repeated key: the last wins", "pause2=one\npause2=two\n", kTextPause, 1, "two"},
        {"a comment", "#title1=Start\n", kTextTitle, 0, nullptr},
        {"a key with spaces is another key", "title1 =Start\n", kTextTitle, 0, nullptr},
        {"lines after an unknown key still count", "titel1=x\n\nhelp2=Rules\n", kTextHelp, 1,
         "Rules"},
        {"an out-of-range number lands nowhere", "title8=x\ntitle0=y\n", kTextTitle, 6, nullptr},
        {"no number on a numbered key", "title=x\n", kTextTitle, 0, nullptr},
        {"a number on a single key", "maker_back1=x\n", kTextMakerBack, 0, nullptr},
        {"option is not maker_option", "maker_option1=m\noption1=o\n", kTextOption, 0, "o"},
        {"maker_option is not option", "option1=o\nmaker_option1=m\n", kTextMakerOption, 0, "m"},
        {"maker_save_failed is not maker_save", "maker_save_failed=F\n", kTextMakerSaveFailed, 0,
         "F"},
        {"maker_save is not maker_save_failed", "maker_save_failed=F\n", kTextMakerSave, 0,
         nullptr},
        {"a maker stage's last row", "maker_shot11=Count\n", kTextMakerShot, 10, "Count"},
        {"a button row of stage 0 has no key", "maker_body7=x\n", kTextMakerBody, 6, nullptr},
        {"the save stage's second button", "maker_save2=Save\n", kTextMakerSave, 1, "Save"},
        {"the next button", "maker_next=Next\n", kTextMakerNext, 0, "Next"},
    };
    for (const TextCase& c : cases) {
        // Texts are cleared between cases so one file's text can never satisfy a later case that
        // expects nullptr.
        ClearDesignTexts();
        LoadWith(c.file);
        const char* text = DesignText(0, c.group, c.item);
        if (c.expected == nullptr) {
            EXPECT_EQ(text, nullptr) << c.what;
        } else {
            ASSERT_NE(text, nullptr) << c.what;
            EXPECT_STREQ(text, c.expected) << c.what;
        }
    }
}

// The design path's last component is replaced by texts.txt, and '\\' also counts as a separator.
// The Shift-JIS case's folder is looked for under the on-disk name in texts_on_disk, and a bare
// file name means the current folder.
TEST_F(DesignTexts, TheFileIsLookedForBesideTheDesignFile) {
    struct PathCase {
        const char* what;
        const char* design_path;  // Shift-JIS, as design.txt names it
        const char* texts_on_disk;
    };
    const std::vector<PathCase> cases = {
        {"'/' between folders", "data/design/en/design.txt", "data/design/en/texts.txt"},
        {"'\\' between folders", "data\\design\\en\\design.txt", "data/design/en/texts.txt"},
        // 0x5C as the second byte of a double-byte character is no separator
        {"names in Shift-JIS", "data/\x95\x5C/\x95\x5C.txt", "data/\xE8\xA1\xA8/texts.txt"},
        {"a design file in the game folder", "design.txt", "texts.txt"},
    };
    // Each case loads into its own design index i. Each texts.txt holds the case's description, so
    // the lookup proves which file was read.
    for (int i = 0; i < static_cast<int>(cases.size()); i++) {
        const PathCase& c = cases[i];
        test::WriteFile(dir_ / c.texts_on_disk, "title1=" + std::string(c.what) + "\n");
        LoadDesignTexts(i, c.design_path);
        const char* text = DesignText(i, kTextTitle, 0);
        ASSERT_NE(text, nullptr) << c.what;
        EXPECT_STREQ(text, c.what);
    }
}

TEST_F(DesignTexts, WithoutTheFileADesignGivesNothingAndLoadingAgainForgets) {
    LoadWith("title1=Start\n");
    ASSERT_NE(DesignText(0, kTextTitle, 0), nullptr);
    // A design whose folder has no texts.txt gives nullptr for every key.
    LoadDesignTexts(1, "data/design/none/design.txt");
    EXPECT_EQ(DesignText(1, kTextTitle, 0), nullptr);
    std::filesystem::remove(dir_ / "data/design/en/texts.txt");
    // Loading a design again replaces what it had, so "Start" is gone once the file is removed.
    LoadDesignTexts(0, "data/design/en/design.txt");
    EXPECT_EQ(DesignText(0, kTextTitle, 0), nullptr) << "the file is gone";
}

// Findings collected by Note as "path:line: message" strings for exact comparison.
std::vector<std::string> noted;

void Note(const std::string& path, int line, const std::string& message) {
    noted.push_back(path + ":" + std::to_string(line) + ": " + message);
}

// Findings give the texts.txt path and one-based line numbers. Comments, blank lines and valid
// lines give none, and a numbered key out of range names its valid range, such as title1..title7.
TEST_F(DesignTexts, TheCheckerHearsOfEveryLineTheGameIgnores) {
    noted.clear();
    SetDataFindingHook(Note);
    LoadWith(
        "# English\r\n"
        "title1=Start\r\n"
        "\r\n"
        "titel2=Scores\r\n"
        "title8=Quit\r\n"
        "maker_laser4=Speed\r\n"
        "maker_back2=Back\r\n"
        "Start the game\r\n"
        "maker_save_failed=Not saved\r\n");
    const std::string file = "data/design/en/texts.txt";
    EXPECT_EQ(noted, (std::vector<std::string>{
                         file + ":4: unknown key \"titel2\": the line is ignored",
                         file + ":5: unknown key \"title8\" (title1..title7): the line is ignored",
                         file + ":6: unknown key \"maker_laser4\" (maker_laser1..maker_laser3): "
                                "the line is ignored",
                         file + ":7: unknown key \"maker_back2\": the line is ignored",
                         file + ":8: no \"=\" on the line: it is ignored",
                     }));
    noted.clear();
    // A design with no texts.txt yields no findings at all.
    LoadDesignTexts(1, "data/design/none/design.txt");
    EXPECT_TRUE(noted.empty()) << "a design without texts.txt is no finding";
}

}  // namespace
