// The one description of the fighter file: what the writer makes of a fighter the loader reads
// back as the same fighter, the default fighters are written back byte for byte, the checked
// values are noted where they are read, and the content guide names every key.
#include "fighters/fighter_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fighters/jiki_loader.h"
#include "test_util.h"

namespace {

// A fighter whose every number differs from every other (so a value read into the wrong buffer
// shows), with the given flags; the clamped values lie inside their clamps.
void MakeFighter(int laser, int option, FighterFileBuffers* own, SharedReadBuffers* shared) {
    *own = {};
    *shared = {};
    std::snprintf(shared->name, kPathSize, "%s", "round-trip");
    std::snprintf(own->body_image, kPathSize, "%s", "data/jiki/img/rt_body.png");
    own->spd = 7;
    own->pow = 23;
    own->scount = 13;
    own->shot_spd = 57;
    own->accel = -3;
    for (int i = 0; i < kStreams; i++) {
        own->sx[i] = 100 + i;
        own->sy[i] = -200 - i;
        own->theta[i] = 300 + i;
        own->theta_move[i] = 400 + i;
    }
    own->theta_plus = 501;
    own->theta_min = 502;
    own->theta_max = 503;
    own->move_count = 4;
    shared->shot_sr = 6;
    std::snprintf(shared->shot_image, kPathSize, "%s", "data/jiki/img/rt_shot.png");
    std::snprintf(own->bomb_image, kPathSize, "%s", "data/jiki/img/rt_bomb.png");
    own->stock = 5;
    own->laser = laser;
    own->laser_r = 601;
    std::snprintf(own->laser_beam, kPathSize, "%s", "data/jiki/img/rt_laser.png");
    own->root_size[0] = 602;
    own->root_size[1] = 603;
    std::snprintf(own->laser_root, kPathSize, "%s", "data/jiki/img/rt_root.png");
    own->tip_size[0] = 604;
    own->tip_size[1] = 605;
    std::snprintf(own->laser_tip, kPathSize, "%s", "data/jiki/img/rt_tip.png");
    own->laser_spd = 606;
    own->option = option;
    own->set1[0] = 701;
    own->set1[1] = 702;
    own->set2[0] = 703;
    own->set2[1] = 704;
    own->option_scount = 705;
    own->option_spd = 706;
    for (int k = 0; k < kOptionShots; k++) {
        own->option_sx[k] = 710 + k;
        own->option_sy[k] = 720 + k;
        own->option_theta[k] = 730 + k;
    }
    own->option_theta_plus = 741;
    own->option_theta_min = 742;
    own->option_theta_max = 743;
    own->lock = 1;
    std::snprintf(own->option_image, kPathSize, "%s", "data/jiki/img/rt_option.png");
}

// Loads the fighter files through the list, as the game does, from a fresh game folder.
class FighterFolder {
  public:
    FighterFolder() { test::WriteFile(dir_ / "data/error.txt", ""); }

    bool Load(const std::vector<std::string>& files) {
        std::string list;
        for (size_t i = 0; i < files.size(); i++) {
            const std::string path = "data/jiki/f" + std::to_string(i) + ".txt";
            test::WriteFile(dir_ / path, files[i]);
            list += "load=" + path + "\n";
        }
        test::WriteFile(dir_ / "data/load/jiki.txt", list);
        test::ScopedChdir in_dir(dir_.path());
        return LoadFighters();
    }

  private:
    test::TempDir dir_;
};

TEST(FighterFile, WhatTheWriterMakesReadsBackAsTheSameFighter) {
    struct Case {
        const char* what;
        int laser;
        int option;
    };
    const Case cases[] = {
        {"neither block", 0, 0},
        {"laser only", 1, 0},
        {"options only", 0, 1},
        {"both blocks", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FighterFileBuffers own;
        SharedReadBuffers shared;
        MakeFighter(c.laser, c.option, &own, &shared);
        FighterFolder folder;
        ASSERT_TRUE(folder.Load({FormatFighterFile(own, shared)}));
        ASSERT_EQ(FighterCount(), 1);
        const FighterDef& jiki = *FighterSlot(0);

        EXPECT_STREQ(jiki.name, shared.name);
        EXPECT_EQ(jiki.spd, own.spd);
        EXPECT_EQ(jiki.pow, own.pow);
        EXPECT_EQ(jiki.scount, own.scount);
        EXPECT_EQ(jiki.shot_speed, own.shot_spd);
        EXPECT_DOUBLE_EQ(jiki.shot_accel, own.accel * 0.1);
        for (int i = 0; i < kStreams; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(jiki.sx[i], own.sx[i]);
            EXPECT_EQ(jiki.sy[i], own.sy[i]);
            EXPECT_EQ(jiki.base_angle[i], own.theta[i] + 90.0);
            EXPECT_EQ(jiki.turn[i], own.theta_move[i]);
        }
        EXPECT_EQ(jiki.theta_plus, own.theta_plus);
        EXPECT_EQ(jiki.theta_min, own.theta_min);
        EXPECT_EQ(jiki.theta_max, own.theta_max);
        EXPECT_EQ(jiki.move_count, own.move_count);
        EXPECT_EQ(jiki.shot_sr, shared.shot_sr);
        EXPECT_EQ(jiki.stock, own.stock);
        EXPECT_EQ(jiki.laser, c.laser);
        EXPECT_EQ(jiki.option, c.option);

        // a block that is not written reads as no block at all
        EXPECT_EQ(jiki.laser_data.r, c.laser == 1 ? own.laser_r : 0);
        EXPECT_EQ(jiki.laser_data.spd, c.laser == 1 ? own.laser_spd : 0);
        const OptionsDef& option = jiki.option_data;
        const bool options = c.option == 1;
        EXPECT_EQ(option.set1[0], options ? own.set1[0] : 0);
        EXPECT_EQ(option.set1[1], options ? own.set1[1] : 0);
        EXPECT_EQ(option.set2[0], options ? own.set2[0] : 0);
        EXPECT_EQ(option.set2[1], options ? own.set2[1] : 0);
        EXPECT_EQ(option.scount, options ? own.option_scount : 0);
        EXPECT_EQ(option.spd, options ? own.option_spd : 0);
        for (int k = 0; k < kOptionShots; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(option.sx[k], options ? own.option_sx[k] : 0);
            EXPECT_EQ(option.sy[k], options ? own.option_sy[k] : 0);
            EXPECT_EQ(option.theta[k], options ? own.option_theta[k] : 0);
        }
        EXPECT_EQ(option.theta_plus, options ? own.option_theta_plus : 0);
        EXPECT_EQ(option.theta_min, options ? own.option_theta_min : 0);
        EXPECT_EQ(option.theta_max, options ? own.option_theta_max : 0);
        EXPECT_EQ(option.lock, options ? own.lock : 0);
    }
}

// Reads `text` line by line through the description into fresh buffers, as the loader walks it.
std::string ReadAndWriteBack(const std::string& text) {
    static FighterFileBuffers own;
    static SharedReadBuffers shared;
    own = {};
    shared = {};
    DataFile file;
    file.bytes = text;
    for (const FighterFileLine& line : FighterFileLines(own, shared)) {
        if (FighterBlockPresent(own, line.block)) ScanDataLine(&file, line.line);
    }
    EXPECT_EQ(file.pos, file.bytes.size()) << "lines the description does not read";
    return FormatFighterFile(own, shared);
}

TEST(FighterFile, TheDefaultFightersAreWrittenBackByteForByte) {
    const std::filesystem::path folder =
        std::filesystem::path(TELUM_SOURCE_DIR) / "game" / "data" / "jiki";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().string());
        files++;
        const std::string text = test::ReadFile(entry.path().string());
        EXPECT_EQ(ReadAndWriteBack(text), text);
    }
    EXPECT_GE(files, 4);
}

std::vector<std::string> findings;

void CollectFinding(const std::string& path, int line, const std::string& message) {
    findings.push_back(path + ":" + std::to_string(line) + ": " + message);
}

TEST(FighterFile, CheckedValuesAreNotedAtTheirLines) {
    FighterFileBuffers own;
    SharedReadBuffers shared;
    MakeFighter(2, -1, &own, &shared);
    own.spd = 0;
    own.pow = 41;
    own.scount = 21;
    own.shot_spd = 101;
    own.stock = 7;
    findings.clear();
    SetDataFindingHook(CollectFinding);
    FighterFolder folder;
    const bool loaded = folder.Load({FormatFighterFile(own, shared)});
    SetDataFindingHook(nullptr);
    ASSERT_TRUE(loaded);
    const std::string file = "data/jiki/f0.txt:";
    EXPECT_EQ(findings,
              (std::vector<std::string>{
                  file + "3: spd 0 is outside 1..10: the game clamps it",
                  file + "4: pow 41 is outside 1..40: the game clamps it",
                  file + "5: scount 21 is outside 1..20: the game clamps it",
                  file + "6: shot spd 101 is outside 1..100: the game clamps it",
                  file + "19: stock 7 is outside 0..6: the game clamps it",
                  file + "20: laser 2 is outside 0..1: the block is read but no laser is built",
                  file + "28: option -1 is outside 0..1: the block is read but no options are "
                         "built",
              }));
}

// Whether `key` ("spd=") stands in `text` as a key of its own, not as the end of a longer one.
bool MentionsKey(const std::string& text, const std::string& key) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const char before = at == 0 ? ' ' : text[at - 1];
        if (!std::isalnum(static_cast<unsigned char>(before)) && before != '_') return true;
    }
    return false;
}

TEST(FighterFile, TheContentGuideNamesEveryKey) {
    const std::string guide = test::ReadFile(std::string(TELUM_SOURCE_DIR) + "/docs/content.md");
    const size_t start = guide.find("## Fighters");
    ASSERT_NE(start, std::string::npos);
    const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
    FighterFileBuffers own = {};
    SharedReadBuffers shared = {};
    for (const FighterFileLine& line : FighterFileLines(own, shared)) {
        const std::string format = line.line.format;
        const std::string key = format.substr(0, format.find('=') + 1);
        EXPECT_TRUE(MentionsKey(section, key)) << key;
    }
}

}  // namespace
