// The player's game folder: made from the default one, following its changes without ever
// overwriting what the player changed.
#include "core/player_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "test_util.h"

namespace fs = std::filesystem;

namespace {

// Gives a file a modification time `seconds` after the usual stamp, so "changed later" never
// rests on the clock ticking between two writes.
void StampFile(const std::string& path, int seconds) {
    const auto base = fs::file_time_type(std::chrono::seconds(1700000000));
    fs::last_write_time(path, base + std::chrono::seconds(seconds));
}

void WriteStamped(const std::string& path, const std::string& bytes, int seconds) {
    test::WriteFile(path, bytes);
    StampFile(path, seconds);
}

TEST(PlayerFolder, TheFirstStartCopiesTheGameButNotWhatTheGameWrites) {
    test::TempDir dir;
    const std::string source = dir / "share/telum";
    WriteStamped(source + "/data/load/jiki.txt", "load=data/jiki/a.txt\n", 0);
    WriteStamped(source + "/data/jiki/a.txt", "name=A\n", 0);
    WriteStamped(source + "/data/jiki/img/\xE8\x87\xAA\xE6\xA9\x9F.png", "png", 0);
    // what the game writes, left by someone who played in the default folder
    for (const char* written :
         {"system.ini", "check.ini", "window.ini", "data/error.txt", "data/enemy/e/score.txt",
          "screenshots/shot001.png", "data/load/jiki.txt.tmp-abc123", ".telum-copied",
          "replays/last.txt", "data/enemy/e/score-replays/1st.txt"}) {
        WriteStamped(source + "/" + written, "the player's\n", 0);
    }
    const std::string player = dir / "home/.local/share/telum";
    std::string error;
    ASSERT_TRUE(UpdatePlayerFolder(source, player, &error)) << error;

    EXPECT_EQ(test::ReadFile(player + "/data/load/jiki.txt"), "load=data/jiki/a.txt\n");
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/a.txt"), "name=A\n");
    EXPECT_TRUE(test::FileExists(player + "/data/jiki/img/\xE8\x87\xAA\xE6\xA9\x9F.png"));
    for (const char* written : {"system.ini", "check.ini", "window.ini", "data/error.txt",
                                "data/enemy/e/score.txt", "screenshots/shot001.png",
                                "data/load/jiki.txt.tmp-abc123", "replays/last.txt",
                                "data/enemy/e/score-replays/1st.txt"}) {
        EXPECT_FALSE(test::FileExists(player + "/" + written)) << written;
    }
    // the folders made on the way are the owner's alone
    struct stat st;
    ASSERT_EQ(stat((dir / "home/.local/share").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(PlayerFolder, ItFollowsTheDefaultsChangesAndKeepsThePlayers) {
    test::TempDir dir;
    const std::string source = dir / "default";
    const std::string player = dir / "player";
    WriteStamped(source + "/data/load/jiki.txt", "load=data/jiki/a.txt\n", 0);
    WriteStamped(source + "/data/jiki/a.txt", "name=A\n", 0);
    WriteStamped(source + "/data/jiki/b.txt", "name=B\n", 0);
    std::string error;
    ASSERT_TRUE(UpdatePlayerFolder(source, player, &error)) << error;

    // the player's maker adds a fighter to the list and a file of its own
    WriteStamped(player + "/data/load/jiki.txt", "load=data/jiki/a.txt\nload=data/jiki/m.txt\n",
                 50);
    test::WriteFile(player + "/data/jiki/m.txt", "name=M\n");
    // the player deletes a default file
    fs::remove(player + "/data/jiki/b.txt");
    // a new version of the default folder changes the list and a fighter, and adds one
    WriteStamped(source + "/data/load/jiki.txt", "load=data/jiki/a.txt\nload=data/jiki/c.txt\n",
                 100);
    WriteStamped(source + "/data/jiki/a.txt", "name=A2\n", 100);
    WriteStamped(source + "/data/jiki/c.txt", "name=C\n", 100);
    ASSERT_TRUE(UpdatePlayerFolder(source, player, &error)) << error;

    EXPECT_EQ(test::ReadFile(player + "/data/load/jiki.txt"),
              "load=data/jiki/a.txt\nload=data/jiki/m.txt\n");  // the player's, even if older
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/a.txt"), "name=A2\n");
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/c.txt"), "name=C\n");
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/m.txt"), "name=M\n");
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/b.txt"), "name=B\n");  // a lacking file returns

    // copies made before the record was written are known again by their size and time
    fs::remove(player + "/" + kCopiedRecordName);
    ASSERT_TRUE(UpdatePlayerFolder(source, player, &error)) << error;
    WriteStamped(source + "/data/jiki/c.txt", "name=C2\n", 200);
    ASSERT_TRUE(UpdatePlayerFolder(source, player, &error)) << error;
    EXPECT_EQ(test::ReadFile(player + "/data/jiki/c.txt"), "name=C2\n");
    EXPECT_EQ(test::ReadFile(player + "/data/load/jiki.txt"),
              "load=data/jiki/a.txt\nload=data/jiki/m.txt\n");
}

TEST(PlayerFolder, CopiesOfReadOnlyFilesCanBeChangedByThePlayer) {
    test::TempDir dir;
    const std::string source = dir / "default";
    WriteStamped(source + "/data/load/jiki.txt", "load=data/jiki/a.txt\n", 0);
    ASSERT_EQ(chmod(source.c_str(), 0555), 0);  // as an install leaves it
    ASSERT_EQ(chmod((source + "/data/load/jiki.txt").c_str(), 0444), 0);
    std::string error;
    const bool made = UpdatePlayerFolder(source, dir / "player", &error);
    chmod(source.c_str(), 0755);
    ASSERT_TRUE(made) << error;
    struct stat st;
    ASSERT_EQ(stat((dir / "player/data/load/jiki.txt").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST(PlayerFolder, AFolderThatCannotBeMadeIsNamed) {
    test::TempDir dir;
    WriteStamped(dir / "default/data/load/jiki.txt", "", 0);
    test::WriteFile(dir / "home", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(UpdatePlayerFolder(dir / "default", dir / "home/telum", &error));
    EXPECT_NE(error.find(dir / "home"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST(PlayerFolder, ItLivesInTheXdgDataHomeOrTheHomeFolder) {
    const char* saved_xdg = std::getenv("XDG_DATA_HOME");
    const char* saved_home = std::getenv("HOME");
    const std::string xdg = saved_xdg != nullptr ? saved_xdg : "";
    const std::string home = saved_home != nullptr ? saved_home : "";
    setenv("HOME", "/home/pilot", 1);
    setenv("XDG_DATA_HOME", "/data/pilot", 1);
    EXPECT_EQ(PlayerFolderPath(), "/data/pilot/telum");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(PlayerFolderPath(), "/home/pilot/.local/share/telum");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlayerFolderPath(), "/home/pilot/.local/share/telum");
    if (saved_xdg != nullptr) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (saved_home != nullptr) setenv("HOME", home.c_str(), 1);
    else unsetenv("HOME");
}

}  // namespace
