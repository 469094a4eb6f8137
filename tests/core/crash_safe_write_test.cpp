// Crash-safe writes: every file the game writes keeps its old content or gets the new one, never a
// mix, whatever step of the write a full or read-only disk breaks or a kill stops; and a write
// that failed is never reported as done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/check_ini.h"
#include "core/data_files.h"
#include "core/file_io.h"
#include "core/settings.h"
#include "maker/fighter_writer.h"
#include "maker/maker_state.h"
#include "maker/maker_test_util.h"
#include "rankings/ranking.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// ---- The injected failures ----

// The step the hook breaks, and at which of its calls (a large file has one kWrite per piece).
struct Fault {
    WriteStep step = WriteStep::kCreateTemp;
    int occurrence = 0;
    // only writes to paths containing this are broken ("" breaks every write)
    std::string path_part;
    int calls = 0;
};
Fault fault;

bool Matches(WriteStep step, const char* path) {
    if (step != fault.step || std::string(path).find(fault.path_part) == std::string::npos) {
        return false;
    }
    return fault.calls++ == fault.occurrence;
}

bool FailingDisk(WriteStep step, const char* path) { return !Matches(step, path); }

// Thrown at the chosen step: nothing after it runs, as when the process is killed there. What is
// on disk at that moment is what a kill leaves.
struct Killed {};
bool KillingHook(WriteStep step, const char* path) {
    if (Matches(step, path)) throw Killed{};
    return true;
}

class HookScope {
public:
    HookScope(WriteStepHook hook, WriteStep step, int occurrence = 0, std::string path_part = "") {
        fault = Fault{step, occurrence, std::move(path_part), 0};
        SetWriteStepHook(hook);
    }
    ~HookScope() { SetWriteStepHook(nullptr); }
};

// A killed write leaves its temporary file open; the test closes it so descriptors do not pile up.
void CloseAbandonedFiles(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
        const fs::path target = fs::read_symlink(entry.path(), ec);
        if (!ec && target.parent_path() == fs::canonical(folder) &&
            target.filename().string().find(".tmp-") != std::string::npos) {
            close(std::stoi(entry.path().filename().string()));
        }
    }
}

// The files of `folder` other than the temporary ones a killed write may leave.
std::vector<std::string> PlayerFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") == std::string::npos) names.push_back(name);
    }
    return names;
}

bool HasTemporaryFiles(const fs::path& folder) {
    return PlayerFiles(folder).size() !=
           static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

const WriteStep kFailingSteps[] = {WriteStep::kCreateTemp, WriteStep::kWrite, WriteStep::kSync,
                                   WriteStep::kClose, WriteStep::kRename};

// Large enough to go out in several pieces, so a kill can stop it half written.
std::string LargeText(char fill) { return std::string(3 * kWritePiece + 100, fill) + "\n"; }

// ---- WriteFileAtomic itself ----

class AtomicWrite : public ::testing::Test {
protected:
    std::string Target() const { return dir_ / "player.txt"; }
    test::TempDir dir_;
};

TEST_F(AtomicWrite, AFailureAtAnyStepKeepsTheOldFileAndIsReported) {
    for (WriteStep step : kFailingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        test::WriteFile(Target(), "old content\n");
        {
            HookScope scope(FailingDisk, step);
            EXPECT_FALSE(WriteFileAtomic(Target().c_str(), LargeText('n')));
        }
        EXPECT_EQ(test::ReadFile(Target()), "old content\n");
        EXPECT_FALSE(HasTemporaryFiles(dir_.path())) << "a failed write cleans up after itself";
    }
}

TEST_F(AtomicWrite, AFailureAtAnyStepCreatesNoFileWhereThereWasNone) {
    for (WriteStep step : kFailingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        HookScope scope(FailingDisk, step);
        EXPECT_FALSE(WriteFileAtomic(Target().c_str(), "new\n"));
        EXPECT_TRUE(PlayerFiles(dir_.path()).empty());
        EXPECT_FALSE(HasTemporaryFiles(dir_.path()));
    }
}

TEST_F(AtomicWrite, AFolderThatCannotBeSyncedStillHoldsTheNewFile) {
    test::WriteFile(Target(), "old\n");
    HookScope scope(FailingDisk, WriteStep::kSyncFolder);
    EXPECT_TRUE(WriteFileAtomic(Target().c_str(), "new\n"));
    EXPECT_EQ(test::ReadFile(Target()), "new\n");
}

TEST_F(AtomicWrite, AKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    const std::string old_text = LargeText('o');
    const std::string new_text = LargeText('n');
    struct Moment {
        WriteStep step;
        int occurrence;
        bool replaced;  // whether the new content is in place when the kill comes
    };
    const Moment moments[] = {
        {WriteStep::kCreateTemp, 0, false}, {WriteStep::kWrite, 0, false},
        {WriteStep::kWrite, 1, false},      {WriteStep::kWrite, 3, false},
        {WriteStep::kSync, 0, false},       {WriteStep::kClose, 0, false},
        {WriteStep::kRename, 0, false},     {WriteStep::kSyncFolder, 0, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(m.step) << " occurrence "
                                        << m.occurrence);
        test::WriteFile(Target(), old_text);
        {
            HookScope scope(KillingHook, m.step, m.occurrence);
            EXPECT_THROW(WriteFileAtomic(Target().c_str(), new_text), Killed);
        }
        CloseAbandonedFiles(dir_.path());
        EXPECT_EQ(test::ReadFile(Target()), m.replaced ? new_text : old_text);
        // the next write after the restart succeeds, leftovers or not
        EXPECT_TRUE(WriteFileAtomic(Target().c_str(), "after restart\n"));
        EXPECT_EQ(test::ReadFile(Target()), "after restart\n");
    }
}

TEST_F(AtomicWrite, AReadOnlyFolderIsReportedAndChangesNothing) {
    // a plain file where the folder should be fails for every user, root included
    test::WriteFile(dir_ / "blocked", "a file");
    const std::string inside = dir_ / "blocked/player.txt";
    EXPECT_FALSE(WriteFileAtomic(inside.c_str(), "new\n"));
    EXPECT_EQ(test::ReadFile(dir_ / "blocked"), "a file");
}

// ---- The game's own writers ----

// Each writer of the game, given the old file, rewrites it with different content.
class GameWriters : public ::testing::Test {
protected:
    void SetUp() override { chdir_ = std::make_unique<test::ScopedChdir>(dir_.path()); }
    void TearDown() override { chdir_.reset(); }
    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(GameWriters, SystemIniKeepsItsOldSettingsWhenTheDiskFails) {
    Settings().active = DefaultSystemIni();
    ASSERT_TRUE(WriteSystemIni());
    const std::string before = test::ReadFile("system.ini");
    Settings().active.stock = 5;
    for (WriteStep step : kFailingSteps) {
        HookScope scope(FailingDisk, step);
        EXPECT_FALSE(WriteSystemIni());
        EXPECT_EQ(test::ReadFile("system.ini"), before);
    }
    EXPECT_TRUE(WriteSystemIni());
    EXPECT_NE(test::ReadFile("system.ini"), before);
}

TEST_F(GameWriters, CheckIniKeepsTheRememberedBattleWhenTheDiskFails) {
    ASSERT_TRUE(WriteCheckIni(kCheckIniPath, CheckIni{1, 2, 3}));
    for (WriteStep step : kFailingSteps) {
        HookScope scope(FailingDisk, step);
        EXPECT_FALSE(WriteCheckIni(kCheckIniPath, CheckIni{4, 5, -1}));
    }
    CheckIni read{};
    ASSERT_TRUE(ReadCheckIni(kCheckIniPath, &read));
    EXPECT_EQ(read.fighter, 1);
    EXPECT_EQ(read.enemy, 2);
    EXPECT_EQ(read.music, 3);
}

TEST_F(GameWriters, ARankingKeepsItsOldRowsWhenTheDiskFailsOrTheGameIsKilled) {
    ClearRankings();
    LoadRanking(0, "score.txt");  // created with the default table
    const std::string before = test::ReadFile("score.txt");
    ASSERT_EQ(before, kDefaultRankingText);
    InsertRanking(0, ScoreFromValue(777777));
    for (WriteStep step : kFailingSteps) {
        HookScope scope(FailingDisk, step);
        EXPECT_FALSE(WriteRanking(0));
        EXPECT_EQ(test::ReadFile("score.txt"), before);
    }
    {
        HookScope scope(KillingHook, WriteStep::kRename);
        EXPECT_THROW(WriteRanking(0), Killed);
    }
    CloseAbandonedFiles(dir_.path());
    EXPECT_EQ(test::ReadFile("score.txt"), before);
    EXPECT_TRUE(WriteRanking(0));
    EXPECT_NE(test::ReadFile("score.txt").find("777"), std::string::npos);
}

TEST_F(GameWriters, AMissingRankingThatCannotBeCreatedStillGivesTheDefaultTable) {
    ClearRankings();
    {
        HookScope scope(FailingDisk, WriteStep::kCreateTemp);
        LoadRanking(0, "score.txt");
    }
    EXPECT_FALSE(test::FileExists("score.txt"));
    EXPECT_EQ(GetRanking(0).row[1].group[1], 5000u);
}

// ---- A file system that is really full ----

// A 256 KB tmpfs of the test's own, mounted where the process may (root), skipped elsewhere.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string mount =
            "mount -t tmpfs -o size=256k tmpfs " + dir_.path().string() + " 2>/dev/null";
        if (geteuid() != 0 || std::system(mount.c_str()) != 0) {
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        mounted_ = true;
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
    }
    void TearDown() override {
        chdir_.reset();
        if (mounted_) std::system(("umount " + dir_.path().string()).c_str());
    }
    // Fills what is left with one file, so that the next block asked for is refused.
    static void Fill() {
        FILE* filler = std::fopen("filler", "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    test::TempDir dir_;
    bool mounted_ = false;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(FullDisk, EverySaveFailsWithTheSystemsReasonAndKeepsTheOldFile) {
    Settings().active = DefaultSystemIni();
    ASSERT_TRUE(WriteSystemIni());
    ASSERT_TRUE(WriteCheckIni(kCheckIniPath, CheckIni{1, 2, 3}));
    ClearRankings();
    LoadRanking(0, "score.txt");
    const std::string settings = test::ReadFile("system.ini");
    const std::string check = test::ReadFile("check.ini");
    const std::string ranking = test::ReadFile("score.txt");
    Fill();
    Settings().active.stock = 5;
    EXPECT_FALSE(WriteSystemIni());
    EXPECT_EQ(LastWriteFailure(), "No space left on device");
    EXPECT_FALSE(WriteCheckIni(kCheckIniPath, CheckIni{4, 5, 6}));
    InsertRanking(0, ScoreFromValue(99999999999ULL));
    EXPECT_FALSE(WriteRanking(0));
    EXPECT_EQ(LastWriteFailure(), "No space left on device");
    EXPECT_EQ(test::ReadFile("system.ini"), settings);
    EXPECT_EQ(test::ReadFile("check.ini"), check);
    EXPECT_EQ(test::ReadFile("score.txt"), ranking);
    EXPECT_FALSE(HasTemporaryFiles(dir_.path()));
    fs::remove("filler");
    EXPECT_TRUE(WriteRanking(0)) << "room again";
}

// ---- Writes stay inside the game folder ----

// A game folder two levels down, so that "../.." is a folder the test owns, with a neighbour
// outside and links that lead in and out.
class GameFolderBounds : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(game_ / "data");
        fs::create_directories(outside_);
        fs::create_directory_symlink(outside_, game_ / "data/score");
        fs::create_directory_symlink(game_ / "data", game_ / "to_data");
        fs::create_symlink(outside_ / "victim.txt", game_ / "escape.txt");
        chdir_ = std::make_unique<test::ScopedChdir>(game_);
    }
    void TearDown() override { chdir_.reset(); }
    test::TempDir dir_;
    const fs::path game_ = dir_.path() / "packs/game";
    const fs::path outside_ = dir_.path() / "elsewhere";
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(GameFolderBounds, APathCountsAsInsideOnlyWhereItReallyLeads) {
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"system.ini", true},
        {"data/new/folder/rank.txt", true},  // folders not made yet
        {"data/../system.ini", true},
        {"to_data/rank.txt", true},  // a link that stays inside
        {"../outside_ranking.txt", false},
        {"../../outside_ranking.txt", false},
        {"data/../../x.txt", false},
        {"data/new/../../../x.txt", false},
        {"data/score/rank.txt", false},  // a folder link that leads out
        {"escape.txt", false},           // a file link that leads out
        {"/tmp/x.txt", false},
        {".", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(InsideGameFolder(c.path), c.inside) << c.path;
}

TEST_F(GameFolderBounds, ARankingThatLeadsOutIsNeverWrittenButKeptInMemory) {
    for (const char* path : {"../../outside_ranking.txt", "data\\score\\rank.txt"}) {
        ClearRankings();
        LoadRanking(0, path);  // a missing ranking is not created out there either
        EXPECT_EQ(GetRanking(0).row[1].group[1], 5000u) << "the default table";
        const Score best = ScoreFromValue(99999999999ULL);
        InsertRanking(0, best);
        EXPECT_FALSE(WriteRanking(0)) << path;
        EXPECT_EQ(LastWriteFailure(), kOutsideGameFolder);
        EXPECT_EQ(CompareScores(GetRanking(0).row[0], best), 0) << "kept in memory";
    }
    EXPECT_FALSE(fs::exists(dir_.path() / "outside_ranking.txt"));
    EXPECT_FALSE(fs::exists(outside_ / "rank.txt"));
}

TEST_F(GameFolderBounds, TheLogAndTheSettingsDoNotFollowLinksOut) {
    fs::create_symlink(outside_ / "log.txt", game_ / "data/error.txt");
    fs::create_symlink(outside_ / "settings.txt", game_ / "system.ini");
    StartLoadErrorLog();
    LogLine("a line\n");
    Settings().active = DefaultSystemIni();
    EXPECT_FALSE(WriteSystemIni());
    EXPECT_FALSE(MakeGameFolder("data/score/new"));
    EXPECT_TRUE(fs::is_empty(outside_));
    EXPECT_TRUE(WriteGameFile("data/kept.txt", "inside\n"));
}

// The fighter maker writes the fighter file first, then the whole list.
class MakerWrites : public maker_test::MakerTest {};

TEST_F(MakerWrites, AFailedFighterFileLeavesTheListAloneAndIsReported) {
    const std::string list_before = test::ReadFile(Path("data/load/jiki.txt"));
    for (WriteStep step : kFailingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        HookScope scope(FailingDisk, step, 0, "data\\jiki\\");
        EXPECT_FALSE(WriteFighter());
        EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")), list_before);
    }
    // the maker's own message says so on the screen; the log names the file and the reason
    EXPECT_NE(test::ReadFile(Path("data/error.txt"))
                  .find("SAVE FAILED -> data\\jiki\\fighter.txt: Read-only file system\n"),
              std::string::npos);
}

// The longest name the path field holds makes a file name of 245 bytes; its temporary file must
// fit the file system's 255 as well.
TEST_F(MakerWrites, AThreeHundredLetterNameIsCutAndSaves) {
    const std::string typed(300, 'q');
    std::snprintf(M().name, sizeof M().name, "%s", typed.c_str());
    ASSERT_TRUE(WriteFighter()) << LastWriteFailure();
    const std::string name(kMaxFighterNameBytes, 'q');
    EXPECT_TRUE(test::FileExists(Path("data/jiki/" + name + ".txt")));
    const std::string line = "load=data\\jiki\\" + name + ".txt\n";
    EXPECT_NE(test::ReadFile(Path("data/load/jiki.txt")).find(line), std::string::npos);
    EXPECT_FALSE(HasTemporaryFiles(Path("data/jiki")));
}

// A Japanese name is kept in Shift-JIS in the list and the fighter file, and the file on disk has
// its UTF-8 name, which `ls` shows as it is; a long one is cut until that name fits 255 bytes.
TEST_F(MakerWrites, AJapaneseNameSavesUnderItsUtf8NameAndIsFoundAgain) {
    const std::string kanji_sjis = "\x8E\xA9";  // 自
    const std::string kanji_utf8 = "\xE8\x87\xAA";
    for (int count : {2, 130}) {
        SCOPED_TRACE(count);
        std::string typed;
        for (int i = 0; i < count; i++) typed += kanji_sjis;
        std::snprintf(M().name, sizeof M().name, "%s", typed.c_str());
        ASSERT_TRUE(WriteFighter()) << LastWriteFailure();
        const int kept = std::min(count, 83);  // 83 x 3 bytes and ".txt" fit 255
        std::string utf8;
        for (int i = 0; i < kept; i++) utf8 += kanji_utf8;
        EXPECT_TRUE(test::FileExists(Path("data/jiki/" + utf8 + ".txt")));
        std::string sjis;
        for (int i = 0; i < kept; i++) sjis += kanji_sjis;
        const std::string line = "load=data\\jiki\\" + sjis + ".txt\n";
        EXPECT_NE(test::ReadFile(Path("data/load/jiki.txt")).find(line), std::string::npos);
        // the path the list holds finds the file again, as the next start reads it
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(M().file_path, &bytes));
    }
}

TEST_F(MakerWrites, AFailedListKeepsTheOldListWholeAndIsReported) {
    const std::string list_before = test::ReadFile(Path("data/load/jiki.txt"));
    for (WriteStep step : kFailingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        HookScope scope(FailingDisk, step, 0, "jiki.txt");
        EXPECT_FALSE(WriteFighter());
        EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")), list_before);
    }
    {
        HookScope scope(KillingHook, WriteStep::kRename, 0, "jiki.txt");
        EXPECT_THROW(WriteFighter(), Killed);
    }
    CloseAbandonedFiles(Path("data/load"));
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")), list_before);
    ASSERT_TRUE(WriteFighter());
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")),
              list_before + (list_before.empty() || list_before.back() == '\n' ? "" : "\n") +
                  "load=data\\jiki\\fighter.txt\n");
}

}  // namespace
