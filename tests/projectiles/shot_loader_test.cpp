// data/load/shot.txt and the burst file: fifteen bullet kinds, the burst graphics, the read
// buffers shared with the fighter files, and input that is not a shot list at all.
#include "projectiles/shot_loader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/read_buffers.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "projectiles/shot_graphics.h"
#include "test_util.h"

namespace {

// The first two lines, "sr=12\n" (6 bytes) and the 26-byte image line, take exactly 32 bytes. So
// substr(32) leaves a burst file that starts at "r=40" and has no sr or image line.
const char kBurstFile[] =
    "sr=12\n"
    "image=data/shot/burst.png\n"
    "r=40\n"
    "laser=data/shot/burst_laser.png\n"
    "size=16,8\n"
    "bottom=data/shot/burst_bottom.png\n"
    "size=8,4\n"
    "top=data/shot/burst_top.png\n";

// A game folder with an empty error log.
class ShotFiles {
  public:
    // Every folder starts with an empty data/error.txt, so Log() shows only what one load wrote.
    ShotFiles() { test::WriteFile(dir_ / "data/error.txt", ""); }

    void Write(const std::string& path, const std::string& text) {
        test::WriteFile(dir_ / path, text);
    }

    // The loader reads paths relative to the working directory, so the load runs inside the
    // temporary folder.
    void Load() {
        test::ScopedChdir in_dir(dir_.path());
        LoadShotGraphics();
    }

    std::string Log() const { return test::ReadFile(dir_ / "data/error.txt"); }

  private:
    test::TempDir dir_;
};

// Builds count lines whose numbers run from 1, so kind k gets sr k+1 and image data/shot/bk.png.
// For a count of 2: "load=1,data/shot/b0.png\nload=2,data/shot/b1.png\n".
std::string LoadLines(int count) {
    std::string text;
    for (int k = 0; k < count; k++) {
        text += "load=" + std::to_string(k + 1) + ",data/shot/b" + std::to_string(k) + ".png\n";
    }
    return text;
}

TEST(ShotLoader, UsesTheFirstFifteenLoadLines) {
    ShotFiles files;
    files.Write("data/load/shot.txt", "burst=data/shot/burst.txt\n" + LoadLines(20));
    files.Load();
    EXPECT_EQ(files.Log(), "SHOT ALL OK\n");
    for (int k = 0; k < kBulletKinds; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShotTable().kinds[k].sr, k + 1);
        EXPECT_EQ(ShotTable().kinds[k].image, -1);  // loaded (the platform is not started here)
    }
    // the sixteenth line was never read into the shared buffers
    EXPECT_EQ(SharedBuffers().shot_sr, 15);
    // The shared buffers hold the values of the fifteenth line, which is the last one parsed.
    EXPECT_STREQ(SharedBuffers().shot_image, "data/shot/b14.png");
    // Kinds run from 0 to kBulletKinds-1; indexes outside that range give no pool.
    EXPECT_EQ(EnemyBulletPool(kBulletKinds), nullptr);
    EXPECT_EQ(EnemyBulletPool(-1), nullptr);
}

TEST(ShotLoader, FewerLoadLinesLeaveTheLastKindsEmpty) {
    ShotFiles files;
    files.Write("data/load/shot.txt", "burst=data/shot/burst.txt\n" + LoadLines(4));
    files.Load();
    EXPECT_EQ(files.Log(), "SHOT ALL OK\n");
    EXPECT_EQ(ShotTable().kinds[3].sr, 4);
    for (int k = 4; k < kBulletKinds; k++) {
        // With only four load lines, kinds 4 onward keep image 0 and sr 0.
        EXPECT_EQ(ShotTable().kinds[k].image, 0) << k;
        EXPECT_EQ(ShotTable().kinds[k].sr, 0) << k;
    }
}

TEST(ShotLoader, OnlyTheBurstLineLoadsTheBurstGraphicsAndNoKinds) {
    ShotFiles files;
    // The burst path is written with backslashes and the burst file is still found.
    files.Write("data/load/shot.txt", "burst=data\\shot\\burst.txt\n");
    files.Write("data/shot/burst.txt", kBurstFile);
    // The player's burst state is set to non-zero values so the test can see the load reset all
    // three fields to 0.
    PlayerBattle().burst_level = 2;
    PlayerBattle().bursts_started = 4;
    PlayerBattle().burst_time = 300;
    files.Load();
    EXPECT_EQ(files.Log(), "SHOT ALL OK\n");
    for (int k = 0; k < kBulletKinds; k++) {
        EXPECT_EQ(ShotTable().kinds[k].image, 0) << k;
        EXPECT_EQ(ShotTable().kinds[k].sr, 0) << k;
    }
    const ShotGraphics& shots = ShotTable();
    EXPECT_EQ(shots.burst_sr, 12);
    EXPECT_EQ(shots.burst_r, 40);
    EXPECT_EQ(shots.burst_image, -1);
    EXPECT_EQ(shots.burst_laser_image, -1);
    for (int cell : shots.burst_bottom) EXPECT_EQ(cell, -1);
    for (int cell : shots.burst_top) EXPECT_EQ(cell, -1);
    // The per-level damage factor table is fixed at 1.0, 1.3, 1.6 and 2.0.
    const double factors[kBurstLevels] = {1.0, 1.3, 1.6, 2.0};
    for (int level = 0; level < kBurstLevels; level++) {
        EXPECT_DOUBLE_EQ(kBurstDamageFactors[level], factors[level]);
    }
    EXPECT_EQ(PlayerBattle().burst_level, 0);
    EXPECT_EQ(PlayerBattle().bursts_started, 0);
    EXPECT_EQ(PlayerBattle().burst_time, 0);
}

TEST(ShotLoader, MissingFiles) {
    {
        SCOPED_TRACE("no shot.txt: logged in place of the closing line, nothing loaded");
        ShotFiles files;
        files.Load();
        EXPECT_EQ(files.Log(), "FILE NAME -> data/load/shot.txt\n");
        EXPECT_EQ(ShotTable().kinds[0].image, 0);
        EXPECT_EQ(ShotTable().burst_image, 0);
    }
    {
        SCOPED_TRACE("no burst file: not logged, the burst graphics stay empty");
        ShotFiles files;
        // This points at a burst file that does not exist, while all fifteen kinds still load.
        files.Write("data/load/shot.txt", "burst=data/shot/gone.txt\n" + LoadLines(15));
        files.Load();
        EXPECT_EQ(files.Log(), "SHOT ALL OK\n");
        EXPECT_EQ(ShotTable().kinds[14].sr, 15);
        EXPECT_EQ(ShotTable().burst_image, 0);
        EXPECT_EQ(ShotTable().burst_bottom[0], 0);
    }
}

TEST(ShotLoader, BrokenLinesInheritTheFighterFilesShotBuffers) {
    test::TempDir dir;
    test::WriteFile(dir / "data/error.txt", "");
    // The fighter load runs first. It leaves its shot sr 9 and its shot image path in the same
    // read buffers that the shot loader reuses.
    test::WriteFile(dir / "data/load/jiki.txt", "load=data/jiki/ace.txt\n");
    test::WriteFile(dir / "data/jiki/ace.txt",
                    "name=ace\nimage=data/jiki/ace.png\nspd=4\npow=3\nscount=5\nspd=12\n"
                    "accel=0\nsx=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                    "sy=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                    "theta=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                    "theta_move=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                    "theta_plus=0\ntheta_min=60\ntheta_max=120\nmove_count=0\n"
                    "sr=9\nimage=data/jiki/ace_shot.png\nbomb=data/jiki/bomb.png\nstock=2\n"
                    "laser=0\noption=0\n");
    // kind 0's number is not a number: the read stops there, so every kind after it fails too
    test::WriteFile(dir / "data/load/shot.txt", "burst=data/shot/burst.txt\nload=x,b0.png\n");
    // a burst file without its sr and image lines takes them from the same buffers
    test::WriteFile(dir / "data/shot/burst.txt", std::string(kBurstFile).substr(32));
    test::ScopedChdir in_dir(dir.path());
    ASSERT_TRUE(LoadFighters());
    LoadShotGraphics();

    // Both loaders append to one log, each adding its own closing line.
    EXPECT_EQ(test::ReadFile("data/error.txt"), "JIKI ALL OK\nSHOT ALL OK\n");
    for (int k : {0, 14}) {
        // Both the first and the last kind take sr 9 from the fighter's shot, because the read
        // stopped at kind 0.
        EXPECT_EQ(ShotTable().kinds[k].sr, 9) << k;
        EXPECT_EQ(ShotTable().kinds[k].image, -1) << k;  // built from the fighter's shot image
    }
    EXPECT_STREQ(SharedBuffers().shot_image, "data/jiki/ace_shot.png");
    // The trimmed burst file has no sr line, so burst_sr comes from the buffers as 9. Its r=40
    // line is still read.
    EXPECT_EQ(ShotTable().burst_sr, 9);
    EXPECT_EQ(ShotTable().burst_r, 40);
}

TEST(ShotLoader, AnyBytesLoadWithoutHarm) {
    // A fixed seed makes the 10 MiB of noise the same on every run.
    std::mt19937 random(7);
    std::string noise(10 * 1024 * 1024, '\0');
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    struct Case {
        const char* what;
        std::string shot_list;
        std::string burst_file;
    };
    // Each case fills shot.txt and the burst file; an empty string writes an empty file.
    const Case cases[] = {
        {"noise as shot.txt", noise, ""},
        {"noise as the burst file", "burst=data/shot/burst.txt\n", noise},
        {"overlong words and huge numbers",
         "burst=" + std::string(600, 'p') + "\nload=99999999999," + std::string(1000, 'q') + "\n",
         ""},
        {"huge and empty cell sizes", "burst=data/shot/burst.txt\n",
         "sr=-99999999999\nimage=a\nr=1\nlaser=b\nsize=2147483647,-2147483647\nbottom=c\n"
         "size=0,0\ntop=d\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case keeps one case's log and files out of the next case.
        ShotFiles files;
        files.Write("data/load/shot.txt", c.shot_list);
        files.Write("data/shot/burst.txt", c.burst_file);
        files.Load();
        // Whatever the input, the load must end by logging only SHOT ALL OK.
        EXPECT_EQ(files.Log(), "SHOT ALL OK\n");
    }
}

}  // namespace
