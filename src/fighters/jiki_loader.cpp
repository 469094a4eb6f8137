// Loading of the fighter list and of each fighter file into the fighter table.
#include "fighters/jiki_loader.h"

#include <cstring>

#include "core/clamp.h"
#include "core/play_field.h"
#include "core/read_buffers.h"
#include "platform/platform.h"

static char fighter_paths[kMaxFighters][kPathSize];
static int fighter_count;
static bool fighter_file_read[kMaxFighters];

// Every fighter file is read into these, never cleared between files: a line that does not read
// keeps the value the previous fighter left here (0 or empty for the first). The name, the shot
// hit radius and the shot image go to the buffers shared with the other kinds of file.
static FighterFileBuffers in;

// The laser's root and tip are cut here while the laser block is read, and copied into the
// record only when the laser flag turns out to be exactly 1.
static int laser_root_cells[kLaserRootCells];
static int laser_tip_cells[kLaserTipCells];

static constexpr int kBombAlpha[kBombAlphaLevels] = {168, 142, 124, 104, 84};

// The read buffers as the last fighter file left them (start-up, or the last fighter added
// since): a fighter added later reads on from them, as it would in a restart's loading.
static struct {
    FighterFileBuffers own;
    int root_cells[kLaserRootCells];
    int tip_cells[kLaserTipCells];
    SharedReadBuffers shared;
} after_fighters;

static void KeepBuffersAfterFighters() {
    after_fighters.own = in;
    std::memcpy(after_fighters.root_cells, laser_root_cells, sizeof laser_root_cells);
    std::memcpy(after_fighters.tip_cells, laser_tip_cells, sizeof laser_tip_cells);
    after_fighters.shared = SharedBuffers();
}

// Walks the fighter file's lines: the laser and option blocks only when the flag just read puts
// them in the file.
static void ReadFighterLines(DataFile* file) {
    static const std::vector<FighterFileLine> lines = FighterFileLines(in, SharedBuffers());
    for (size_t i = 0; i < lines.size(); i++) {
        const FighterFileLine& line = lines[i];
        if (!FighterBlockPresent(in, line.block)) continue;
        ScanDataLine(file, line.line, line.range);
        // the laser's cells are cut as soon as its block is read, before the option flag
        const bool block_ends = i + 1 == lines.size() || lines[i + 1].block != line.block;
        if (line.block == FighterBlock::kLaser && block_ends) {
            LoadDivGraph(in.laser_root, kLaserRootCells, kLaserRootCells, 1, in.root_size[0],
                         in.root_size[1], laser_root_cells);
            LoadDivGraph(in.laser_tip, kLaserTipCells, kLaserTipCells, 1, in.tip_size[0],
                         in.tip_size[1], laser_tip_cells);
        }
    }
}

static void ReadFighterFile(int index, DataFile* file) {
    ReadFighterLines(file);
    const SharedReadBuffers& shared = SharedBuffers();

    FighterDef& fighter = *FighterSlotToFill(index);
    // a record from an earlier load must not leak into blocks this file does not build
    std::memset(&fighter, 0, sizeof fighter);
    fighter_file_read[index] = true;
    fighter.file = in;

    std::memcpy(fighter.name, shared.name, kPathSize);
    fighter.name[kPathSize - 1] = '\0';
    LoadDivGraph(in.body_image, kBodyCells, kBodyCells, 1, 32, 32, fighter.body_cells);
    fighter.spd = Clamp(in.spd, 1, 10);
    fighter.pow = Clamp(in.pow, 1, 40);
    fighter.scount = Clamp(in.scount, 1, 20);
    fighter.shot_speed = in.shot_spd <= 0 ? 1.0 : in.shot_spd > 100 ? 100.0 : in.shot_spd;
    fighter.shot_accel = in.accel * 0.1;
    for (int i = 0; i < kStreams; i++) {
        fighter.sx[i] = in.sx[i];
        fighter.sy[i] = in.sy[i];
        // in doubles: a theta near the 32-bit limit must not overflow
        fighter.base_angle[i] = static_cast<double>(in.theta[i]) + kAngleUp;
        fighter.turn[i] = in.theta_move[i];
    }
    fighter.theta_plus = in.theta_plus;
    fighter.theta_min = in.theta_min;
    fighter.theta_max = in.theta_max;
    fighter.move_count = in.move_count;
    fighter.stock = Clamp(in.stock, 0, 6);
    fighter.laser = in.laser;
    fighter.option = in.option;

    fighter.shot_image = LoadGraph(shared.shot_image);
    fighter.shot_sr = shared.shot_sr;

    if (in.laser == 1) {
        LaserDef& laser = fighter.laser_data;
        laser.beam_image = LoadGraph(in.laser_beam);
        std::memcpy(laser.root_cells, laser_root_cells, sizeof laser.root_cells);
        std::memcpy(laser.tip_cells, laser_tip_cells, sizeof laser.tip_cells);
        laser.r = in.laser_r;
        laser.spd = in.laser_spd;
    }

    if (in.option == 1) {
        OptionsDef& option = fighter.option_data;
        option.image = LoadGraph(in.option_image);
        option.set1[0] = in.set1[0];
        option.set1[1] = in.set1[1];
        option.set2[0] = in.set2[0];
        option.set2[1] = in.set2[1];
        option.scount = in.option_scount;
        option.spd = in.option_spd;
        for (int k = 0; k < kOptionShots; k++) {
            option.sx[k] = in.option_sx[k];
            option.sy[k] = in.option_sy[k];
            option.theta[k] = in.option_theta[k];
        }
        option.theta_plus = in.option_theta_plus;
        option.theta_min = in.option_theta_min;
        option.theta_max = in.option_theta_max;
        option.lock = in.lock;
    }

    BombDef& bomb = fighter.bomb_data;
    bomb.image = LoadGraph(in.bomb_image);
    std::memcpy(bomb.alpha, kBombAlpha, sizeof bomb.alpha);
}

bool LoadFighters() {
    // every load starts as the first did (fighters are the first files read): a reload reads as a
    // cold start
    std::memset(fighter_file_read, 0, sizeof fighter_file_read);
    in = {};
    std::memset(laser_root_cells, 0, sizeof laser_root_cells);
    std::memset(laser_tip_cells, 0, sizeof laser_tip_cells);
    SharedBuffers() = SharedReadBuffers{};
    for (int i = 0; i < kMaxFighters; i++) std::memset(FighterSlotToFill(i), 0, sizeof(FighterDef));
    if (!LoadListedFiles(kFighterListPath, fighter_paths, kMaxFighters, &fighter_count,
                         ReadFighterFile)) {
        return false;
    }
    // a listed file that could not be opened leaves an empty slot, which still counts
    for (int i = 0; i < fighter_count; i++) {
        if (!fighter_file_read[i]) std::memset(FighterSlotToFill(i), 0, sizeof(FighterDef));
    }
    LogLine("JIKI ALL OK\n");
    KeepBuffersAfterFighters();
    return true;
}

int LoadNewFighters() {
    DataFile list;
    if (!OpenDataFile(kFighterListPath, &list)) return 0;
    static char listed[kMaxFighters][kPathSize];
    const int count = ReadPathList(&list, listed, kMaxFighters);
    if (count <= fighter_count) return 0;

    // the files of other kinds loaded since start-up changed the shared buffers; the battle in
    // play keeps what they hold now
    const SharedReadBuffers in_play = SharedBuffers();
    in = after_fighters.own;
    std::memcpy(laser_root_cells, after_fighters.root_cells, sizeof laser_root_cells);
    std::memcpy(laser_tip_cells, after_fighters.tip_cells, sizeof laser_tip_cells);
    SharedBuffers() = after_fighters.shared;
    const int first = fighter_count;
    for (int i = first; i < count; i++) {
        std::memcpy(fighter_paths[i], listed[i], kPathSize);
        fighter_file_read[i] = false;
        DataFile entry;
        if (OpenDataFile(fighter_paths[i], &entry)) ReadFighterFile(i, &entry);
        if (!fighter_file_read[i]) std::memset(FighterSlotToFill(i), 0, sizeof(FighterDef));
    }
    fighter_count = count;
    KeepBuffersAfterFighters();
    SharedBuffers() = in_play;
    return count - first;
}

int FighterCount() { return fighter_count; }
