// Paths from data files resolved as Windows resolved them: any letter case, Shift-JIS names
// found under their UTF-8 form or their raw bytes, the exact name first, and UTF-8 names for what
// does not exist yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"
#include "test_util.h"

namespace {

// Shift-JIS bytes of the names used below.
const std::string kJikiSjis = "\x8E\xA9\x8B\x40";  // 自機
const std::string kJikiUtf8 = "\xE8\x87\xAA\xE6\xA9\x9F";
const std::string kOmoteSjis = "\x95\x5C";  // 表: its second byte is '\'
const std::string kOmoteUtf8 = "\xE8\xA1\xA8";

struct Seen {
    std::string path;
    std::string found;
    platform::PathMatch how;
};
std::vector<Seen> seen;

class HostPaths : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ForgetFolderListings();
        seen.clear();
        platform::SetPathObserver(
            [](const char* path, const std::string& found, platform::PathMatch how) {
                seen.push_back({path, found, how});
            });
    }
    void TearDown() override {
        platform::SetPathObserver(nullptr);
        platform::ForgetFolderListings();
    }
    test::TempDir dir_;
    test::ScopedChdir inside_{dir_.path()};
};

TEST_F(HostPaths, APathWrittenOnWindowsFindsTheFileUnzippedOnLinux) {
    test::WriteFile("Data/Jiki/Hayate.TXT", "x");
    test::WriteFile("data2/" + kJikiUtf8 + ".png", "x");  // unzip's UTF-8 name
    test::WriteFile("data3/" + kJikiSjis + ".png", "x");  // an old tool's raw bytes
    test::WriteFile(kOmoteUtf8 + "/a.txt", "x");
    const struct {
        std::string path;
        std::string expected;
    } cases[] = {
        {"data\\jiki\\hayate.txt", "Data/Jiki/Hayate.TXT"},
        {"DATA/JIKI/HAYATE.TXT", "Data/Jiki/Hayate.TXT"},
        {"data2\\" + kJikiSjis + ".png", "data2/" + kJikiUtf8 + ".png"},
        {"DATA2\\" + kJikiSjis + ".PNG", "data2/" + kJikiUtf8 + ".png"},
        {"data3\\" + kJikiSjis + ".png", "data3/" + kJikiSjis + ".png"},
        {kOmoteSjis + "\\a.txt", kOmoteUtf8 + "/a.txt"},
        {"./data/../Data/jiki/hayate.txt", "./Data/../Data/Jiki/Hayate.TXT"},
        // nowhere on disk: what the game creates gets the UTF-8 name
        {"Data\\Jiki\\" + kJikiSjis + ".txt", "Data/Jiki/" + kJikiUtf8 + ".txt"},
        {"new/file.txt", "new/file.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::HostPathFromSjis(c.path.c_str()), c.expected) << c.path;
    }
}

TEST_F(HostPaths, TheExactNameWinsAndOfTwoCaseTwinsTheFirstInByteOrder) {
    test::WriteFile("a.txt", "lower");
    test::WriteFile("A.txt", "upper");
    EXPECT_EQ(platform::HostPathFromSjis("a.txt"), "a.txt");
    EXPECT_EQ(platform::HostPathFromSjis("A.txt"), "A.txt");
    EXPECT_EQ(platform::HostPathFromSjis("A.TXT"), "A.txt");  // 'A' sorts before 'a'
    EXPECT_TRUE(seen.size() == 1 && seen[0].how == platform::PathMatch::kByCase);
}

TEST_F(HostPaths, TheObserverHearsOfEveryPathFoundOnlyByCaseOrEncoding) {
    test::WriteFile("Pics/" + kJikiUtf8 + ".png", "x");
    platform::HostPathFromSjis(("Pics\\" + kJikiSjis + ".png").c_str());
    platform::HostPathFromSjis(("pics\\" + kJikiSjis + ".png").c_str());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].how, platform::PathMatch::kByEncoding);
    EXPECT_EQ(seen[1].how, platform::PathMatch::kByCase);
    EXPECT_EQ(seen[1].found, "Pics/" + kJikiUtf8 + ".png");
}

TEST_F(HostPaths, AFileMadeAfterAListingIsFoundOnceListingsAreForgotten) {
    test::WriteFile("Folder/one.txt", "x");
    EXPECT_EQ(platform::HostPathFromSjis("folder/ONE.txt"), "Folder/one.txt");
    test::WriteFile("Folder/Two.txt", "x");
    platform::ForgetFolderListings();  // what every write of the game does
    EXPECT_EQ(platform::HostPathFromSjis("folder/two.TXT"), "Folder/Two.txt");
}

}  // namespace
