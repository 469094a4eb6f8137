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
static struct {
    char body_image[kPathSize];
    int spd;
    int pow;
    int scount;
    int shot_spd;
    int accel;
    int sx[kStreams];
    int sy[kStreams];
    int theta[kStreams];
    int theta_move[kStreams];
    int theta_plus;
    int theta_min;
    int theta_max;
    int move_count;
    char bomb_image[kPathSize];
    int stock;
    int laser;
    int laser_r;
    char laser_beam[kPathSize];
    int root_size[2];
    char laser_root[kPathSize];
    int tip_size[2];
    char laser_tip[kPathSize];
    int laser_spd;
    int option;
    int set1[2];
    int set2[2];
    int option_scount;
    int option_spd;
    int option_sx[kOptionShots];
    int option_sy[kOptionShots];
    int option_theta[kOptionShots];
    int option_theta_plus;
    int option_theta_min;
    int option_theta_max;
    int lock;
    char option_image[kPathSize];
} in;

// The laser's root and tip are cut here while the laser block is read, and copied into the
// record only when the laser flag turns out to be exactly 1.
static int laser_root_cells[kLaserRootCells];
static int laser_tip_cells[kLaserTipCells];

static constexpr int kBombAlpha[kBombAlphaLevels] = {168, 142, 124, 104, 84};

// The read buffers as the last fighter file left them (start-up, or the last fighter added
// since): a fighter added later reads on from them, as it would in a restart's loading.
static struct {
    decltype(in) own;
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

static void ReadFighterFile(int index, DataFile* file) {
    SharedReadBuffers& shared = SharedBuffers();
    ScanData(file, "name=%s\n", shared.name);
    ScanData(file, "image=%s\n", in.body_image);
    ScanData(file, "spd=%d\n", &in.spd);
    NoteIfOutside(file, "spd", in.spd, 1, 10, "the game clamps it");
    ScanData(file, "pow=%d\n", &in.pow);
    NoteIfOutside(file, "pow", in.pow, 1, 40, "the game clamps it");
    ScanData(file, "scount=%d\n", &in.scount);
    NoteIfOutside(file, "scount", in.scount, 1, 20, "the game clamps it");
    ScanData(file, "spd=%d\n", &in.shot_spd);
    NoteIfOutside(file, "shot spd", in.shot_spd, 1, 100, "the game clamps it");
    ScanData(file, "accel=%d\n", &in.accel);
    ScanNumbers(file, "sx=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", in.sx);
    ScanNumbers(file, "sy=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", in.sy);
    ScanNumbers(file, "theta=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", in.theta);
    ScanNumbers(file, "theta_move=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", in.theta_move);
    ScanData(file, "theta_plus=%d\n", &in.theta_plus);
    ScanData(file, "theta_min=%d\n", &in.theta_min);
    ScanData(file, "theta_max=%d\n", &in.theta_max);
    ScanData(file, "move_count=%d\n", &in.move_count);
    ScanData(file, "sr=%d\n", &shared.shot_sr);
    ScanData(file, "image=%s\n", shared.shot_image);
    ScanData(file, "bomb=%s\n", in.bomb_image);
    ScanData(file, "stock=%d\n", &in.stock);
    NoteIfOutside(file, "stock", in.stock, 0, 6, "the game clamps it");
    ScanData(file, "laser=%d\n", &in.laser);
    NoteIfOutside(file, "laser", in.laser, 0, 1, "the block is read but no laser is built");
    // any flag but 0 reads the block, but only exactly 1 builds the laser
    if (in.laser != 0) {
        ScanData(file, "r=%d\n", &in.laser_r);
        ScanData(file, "image1=%s\n", in.laser_beam);
        ScanNumbers(file, "size=%d,%d\n", in.root_size);
        ScanData(file, "image2=%s\n", in.laser_root);
        ScanNumbers(file, "size=%d,%d\n", in.tip_size);
        ScanData(file, "image3=%s\n", in.laser_tip);
        ScanData(file, "spd=%d\n", &in.laser_spd);
        LoadDivGraph(in.laser_root, kLaserRootCells, kLaserRootCells, 1, in.root_size[0], in.root_size[1], laser_root_cells);
        LoadDivGraph(in.laser_tip, kLaserTipCells, kLaserTipCells, 1, in.tip_size[0], in.tip_size[1], laser_tip_cells);
    }
    ScanData(file, "option=%d\n", &in.option);
    NoteIfOutside(file, "option", in.option, 0, 1, "the block is read but no options are built");
    if (in.option != 0) {
        ScanNumbers(file, "set1=%d,%d\n", in.set1);
        ScanNumbers(file, "set2=%d,%d\n", in.set2);
        ScanData(file, "scount=%d\n", &in.option_scount);
        ScanData(file, "spd=%d\n", &in.option_spd);
        ScanNumbers(file, "sx=%d,%d,%d,%d,%d\n", in.option_sx);
        ScanNumbers(file, "sy=%d,%d,%d,%d,%d\n", in.option_sy);
        ScanNumbers(file, "theta=%d,%d,%d,%d,%d\n", in.option_theta);
        ScanData(file, "theta_plus=%d\n", &in.option_theta_plus);
        ScanData(file, "theta_min=%d\n", &in.option_theta_min);
        ScanData(file, "theta_max=%d\n", &in.option_theta_max);
        ScanData(file, "lock=%d\n", &in.lock);
        ScanData(file, "image=%s\n", in.option_image);
    }

    FighterDef& jiki = *FighterSlot(index);
    // a record from an earlier load must not leak into blocks this file does not build
    std::memset(&jiki, 0, sizeof jiki);
    fighter_file_read[index] = true;

    std::memcpy(jiki.name, shared.name, kPathSize);
    jiki.name[kPathSize - 1] = '\0';
    LoadDivGraph(in.body_image, kBodyCells, kBodyCells, 1, 32, 32, jiki.body_cells);
    jiki.spd = Clamp(in.spd, 1, 10);
    jiki.pow = Clamp(in.pow, 1, 40);
    jiki.scount = Clamp(in.scount, 1, 20);
    jiki.shot_speed = in.shot_spd <= 0 ? 1.0 : in.shot_spd > 100 ? 100.0 : in.shot_spd;
    jiki.shot_accel = in.accel * 0.1;
    for (int i = 0; i < kStreams; i++) {
        jiki.sx[i] = in.sx[i];
        jiki.sy[i] = in.sy[i];
        // in doubles: a theta near the 32-bit limit must not overflow
        jiki.base_angle[i] = static_cast<double>(in.theta[i]) + kAngleUp;
        jiki.turn[i] = in.theta_move[i];
    }
    jiki.theta_plus = in.theta_plus;
    jiki.theta_min = in.theta_min;
    jiki.theta_max = in.theta_max;
    jiki.move_count = in.move_count;
    jiki.stock = Clamp(in.stock, 0, 6);
    jiki.laser = in.laser;
    jiki.option = in.option;

    jiki.shot_image = LoadGraph(shared.shot_image);
    jiki.shot_sr = shared.shot_sr;

    if (in.laser == 1) {
        LaserDef& laser = jiki.laser_data;
        laser.beam_image = LoadGraph(in.laser_beam);
        std::memcpy(laser.root_cells, laser_root_cells, sizeof laser.root_cells);
        std::memcpy(laser.tip_cells, laser_tip_cells, sizeof laser.tip_cells);
        laser.r = in.laser_r;
        laser.spd = in.laser_spd;
    }

    if (in.option == 1) {
        OptionsDef& option = jiki.option_data;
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

    BombDef& bomb = jiki.bomb_data;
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
    for (int i = 0; i < kMaxFighters; i++) std::memset(FighterSlot(i), 0, sizeof(FighterDef));
    if (!LoadListedFiles(kFighterListPath, fighter_paths, kMaxFighters, &fighter_count,
                         ReadFighterFile)) {
        return false;
    }
    // a listed file that could not be opened leaves an empty slot, which still counts
    for (int i = 0; i < fighter_count; i++) {
        if (!fighter_file_read[i]) std::memset(FighterSlot(i), 0, sizeof(FighterDef));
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
        if (!fighter_file_read[i]) std::memset(FighterSlot(i), 0, sizeof(FighterDef));
    }
    fighter_count = count;
    KeepBuffersAfterFighters();
    SharedBuffers() = in_play;
    return count - first;
}

int FighterCount() { return fighter_count; }
