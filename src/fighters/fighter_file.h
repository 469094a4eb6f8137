// The fighter file (data/jiki/NAME.txt) described once: its lines in file order, the block each
// belongs to, the buffer each reads into and the range --check-data holds it to. The loader reads
// by it, the maker and the content generator write by it; it needs no platform, so the content
// generator compiles it in.
#pragma once

#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/read_buffers.h"
#include "world/fighter_in_play.h"  // kStreams

constexpr int kOptionShots = 5;

// Everything a fighter file holds but its name, shot hit radius and shot image, which go to the
// buffers shared with the other kinds of file (SharedReadBuffers).
struct FighterFileBuffers {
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
};

// The laser block follows the laser flag's line and the option block the option flag's; the flags
// themselves are main lines.
enum class FighterBlock { kMain, kLaser, kOption };

struct FighterFileLine {
    FighterBlock block;
    DataLine line;
    ValueRange range = {};
};

// The lines of a fighter file in file order, over the buffers they read into and write from.
std::vector<FighterFileLine> FighterFileLines(FighterFileBuffers& own, SharedReadBuffers& shared);

// Whether a block's lines are in the file: any flag but 0 puts them there, although only exactly 1
// builds the laser or the options.
bool FighterBlockPresent(const FighterFileBuffers& own, FighterBlock block);

// The fighter file holding these values, line for line: "key=value\n", lists comma-separated, a
// block only when its flag puts it in the file.
std::string FormatFighterFile(const FighterFileBuffers& own, const SharedReadBuffers& shared);
