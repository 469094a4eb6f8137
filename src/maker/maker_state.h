// The fighter maker's one working record: cursor, every choice of the fighter being assembled and
// the live preview's state, with the value tables the choices index.
#pragma once

#include "core/data_files.h"

constexpr int kMakerShots = 16;
constexpr int kMakerOptionCount = 2;
constexpr int kMakerOptionShots = 5;
constexpr int kChoiceCount = 3;  // every three-way choice indexes a table of this size

enum MakerStageId {
    kStageBody = 0,
    kStageShot = 1,
    kStageLaser = 2,
    kStageOption = 3,
    kStageSave = 4,
};

constexpr const char* kDefaultFighterName = "fighter";
constexpr const char* kFighterFolderPrefix = "data\\jiki\\";

struct MakerState {
    // navigation
    int stage;
    int step;
    int edit;      // 1 while one entry's numbers are edited, or while the name entry is pending
    int selected;  // shot 0..15, option 0..1 or option shot 0..4 the edit keys change
    int frame;     // preview frame counter
    // body
    char name[kPathSize];
    char file_path[kPathSize];
    int body_row;      // 0..2
    int colour;        // 0..9, the column of every sample table
    int speed_choice;  // 0..2
    int power_choice;  // 0..2
    int stock;         // 0..6
    // main shot
    int shot_type;  // 0 solid, 1 beam
    int rate_choice;
    int shot_speed_choice;
    int accel_choice;  // 0..5
    int shot_x[kMakerShots];
    int shot_y[kMakerShots];
    int shot_angle[kMakerShots];  // relative: 0 is straight ahead
    int shot_turn[kMakerShots];
    int working_angle[kMakerShots];  // preview only
    int sweep_step;                  // 0..10
    int sweep_max;                   // 90..180, absolute
    int sweep_min;                   // 0..90, absolute
    int sweep_count;                 // 0..8
    int sweep_direction;             // preview only, +1 or -1
    // laser
    int laser_choice;  // 0 with a laser, 1 none
    int laser_width_choice;
    int laser_speed_choice;
    // options
    int option_choice;  // 0 two options, 1 none
    int option_image;   // 0..2
    int option_x[kMakerOptionCount];
    int option_y[kMakerOptionCount];
    int option_rate_choice;
    int option_shot_speed_choice;
    int option_shot_x[kMakerOptionShots];
    int option_shot_y[kMakerOptionShots];
    int option_shot_angle[kMakerOptionShots];
    int option_sweep_step;
    int option_sweep_max;
    int option_sweep_min;
    int lock_choice;  // 0 lock-on, 1 none
    // preview state of the options
    double option_offset_x[kMakerOptionCount];
    double option_offset_y[kMakerOptionCount];
    double option_angle[kMakerOptionCount];
    int option_sweep_direction[kMakerOptionCount];
    int option_motion;  // +1 out or firing, -1 moving back
    // Shift-JIS line shown in the description window after a save that could not be written
    char save_message[kPathSize];
};

MakerState& Maker();
// Every field back to its default: the state a visit to the maker starts from.
void ResetMakerState();

// The values behind the three-way choices; the writer prints them and the preview uses them.
constexpr int kMoveSpeedValues[kChoiceCount] = {3, 4, 5};
constexpr int kPowerValues[kChoiceCount] = {8, 10, 12};
constexpr int kRateValues[kChoiceCount] = {6, 4, 2};
constexpr int kShotSpeedValues[kChoiceCount] = {18, 24, 30};
constexpr int kLaserWidthValues[kChoiceCount] = {16, 24, 32};
constexpr int kLaserSpeedValues[kChoiceCount] = {36, 48, 60};
constexpr int kOptionRateValues[kChoiceCount] = {4, 2, 1};
constexpr int kOptionShotSpeedValues[kChoiceCount] = {20, 28, 36};
// Cells of a laser's top image: the widest laser has larger cells.
constexpr int kLaserTopCellSizes[kChoiceCount] = {32, 32, 48};
constexpr int kLaserBottomCellSize = 64;

// The value a choice stands for, with the index held inside its table.
int ChoiceValue(const int (&table)[kChoiceCount], int choice);
