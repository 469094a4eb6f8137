// One screen design: the images, positions and orientations a design file gives every menu
// screen, and the animation state those screens keep in the record while they run.
#pragma once

#include "core/data_files.h"
#include "design/menu_mechanics.h"

// Layered item cells: [0] the normal look, [1] the highlighted look of each item.
constexpr int kMenuLayers = 2;

constexpr int kTitleItems = 7;
constexpr int kSelectionBlocks = 3;  // fighter, enemy, music selection
constexpr int kScrollCopies = 2;
constexpr int kPauseCells = 3;  // pause, game over, enemy defeated
constexpr int kPauseItems = 3;
constexpr int kDesignDigits = 10;  // digit images hold the digits 0 to 9
constexpr int kScoreRowGlides = 10;
constexpr int kRankLabels = 10;
constexpr int kMakerStages = 5;
constexpr int kMakerItems = 31;  // four glide groups of 6, 11, 3 and 11 items
constexpr int kMakerGroups = 4;
constexpr int kMakerValues3 = 3;  // speed, power and laser-width values
constexpr int kMakerValues2 = 2;  // shot types and the with/without switches
constexpr int kMakerSpeedGroups = 6;
constexpr int kMakerSwitches = 3;      // laser, option, lock-on
constexpr int kMakerNumberGroups = 2;  // bombs, acceleration
constexpr int kMakerNumbers = 9;
constexpr int kMakerButtons = 2;
constexpr int kMakerMaps = 3;
constexpr int kPointerCells = 16;
constexpr int kHelpItems = 8;
constexpr int kHelpPages = 20;
constexpr int kOptionItems = 8;
constexpr int kStockDigits = 7;  // stock 0 to 6
constexpr int kOptionChoices = 2;
constexpr int kMaxOptionLines = 5;
constexpr int kDesignLines = 2;  // design, display layout
constexpr int kVolumeLines = 2;  // music, effects
constexpr int kJoypadLines = 5;  // Shot, Bomber, Auto, Burst, Pause

enum SelectionBlockId {
    kBlockFighter,
    kBlockEnemy,
    kBlockMusic,
};

struct TitleSection {
    int title;  // shown on the prompt page
    ScreenPos title_pos;
    int back;  // behind the prompt page
    double back_width;
    double back_height;
    int push;  // blinking prompt
    ScreenPos push_pos;
    int blink_level;      // 0..255, starts at 128
    int blink_direction;  // +1 or -1
    int menu;             // menu frame
    ScreenPos menu_pos;
    int menu_back;  // also the background of the help, option and score screens
    double menu_back_width;
    double menu_back_height;
    int item_cells[kMenuLayers][kTitleItems];
    int side;  // 0: Up/Down move the cursor, 1: Left/Right
    double item_width;
    double item_height;
    GlideElement items[kMenuLayers][kTitleItems];
    // The description window ("text"): shared by the title menu, help, option, battle menus
    // and the maker, which all glide this one element.
    int window;
    GlideElement window_glide;
    int fade_level;  // 0..255
    int item_levels[kTitleItems];
    int item_flags[kTitleItems];  // 1 on the current item
};

// One selection grid of the battle (and, for the enemy block, the score viewer).
struct SelectionBlock {
    int heading;
    ScreenPos heading_pos;
    int cursor;  // cursor frame image
    double cursor_size;
    int row;   // columns of the grid
    int line;  // lines of the grid
    ScreenPos grid_pos;
    ScreenPos interval;
    int name_x;  // name text position
    int name_y;
};

struct SelectionSection {
    int back;             // battle background, two copies scrolled vertically at x 160
    int wind;             // battle frame at (0, 0)
    int scroll_size;      // the scroll wraps at plus and minus this value
    double scroll_speed;  // pixels per frame, negative scrolls up
    SelectionBlock blocks[kSelectionBlocks];
    int music_image;
    int random_image;
    int no_music_image;
};

struct PauseSection {
    int cells[kPauseCells];
    ScreenPos pos;
    double width;
    double height;
    int item_cells[kMenuLayers][kPauseItems];
    double item_width;
    double item_height;
    GlideElement items[kMenuLayers][kPauseItems];
    int item_levels[kPauseItems];
    int item_flags[kPauseItems];
};

struct ScoreSection {
    int row_image;
    GlideElement rows[kScoreRowGlides];
    int digit_cells[kDesignDigits];
    int digit_width;
    int digit_height;
    ScreenPos digit_pos;
    int digit_side;
    int rank_cells[kRankLabels];
    double rank_width;
    double rank_height;
    ScreenPos rank_pos;
};

struct MakingSection {
    int heading;
    ScreenPos heading_pos;
    int back;
    int stage;  // preview stage
    int step_cells[kMenuLayers][kMakerStages];
    double step_width;
    double step_height;
    ScreenPos step_pos[kMenuLayers][kMakerStages];
    int item_cells[kMenuLayers][kMakerItems];
    int side;  // key axes of the maker
    double item_width;
    double item_height;
    int speed_cells[kMenuLayers][kMakerValues3];
    double speed_width;
    double speed_height;
    int power_cells[kMenuLayers][kMakerValues3];
    double power_width;
    double power_height;
    int shot_cells[kMenuLayers][kMakerValues2];
    double shot_width;
    double shot_height;
    int use_cells[kMenuLayers][kMakerValues2];  // with, without
    double use_width;
    double use_height;
    int laser_cells[kMenuLayers][kMakerValues3];
    double laser_width;
    double laser_height;
    int map;
    double preview_scale;  // ex_rate / 100
    int pointer_cells[kPointerCells];
    double pointer_width;
    double pointer_height;
    int arrow;
    int direction_cells[kMenuLayers][kMakerButtons];  // back, next
    double direction_width;
    double direction_height;
    GlideElement direction[kMenuLayers][kMakerButtons];
    int last_cells[kMenuLayers][kMakerButtons];  // back, save
    double last_width;
    double last_height;
    GlideElement last[kMenuLayers][kMakerButtons];
    int digit_cells[kDesignDigits];
    int digit_width;
    int digit_height;
    GlideElement items[kMenuLayers][kMakerItems];
    ScreenPos name_pos;
    ScreenPos map_pos[kMakerMaps];
    ScreenPos body_speed_pos[kMenuLayers][kMakerValues3];
    ScreenPos power_pos[kMenuLayers][kMakerValues3];
    ScreenPos bomb_pos;
    int bomb_side;  // 0 the bomb digits run downwards, 1 rightwards
    ScreenPos type_pos[kMenuLayers][kMakerValues2];
    ScreenPos shot_interval_pos[kMenuLayers][kMakerValues3];
    ScreenPos shot_speed_pos[kMenuLayers][kMakerValues3];
    ScreenPos accel_pos;
    int accel_side;
    ScreenPos laser_pos[kMenuLayers][kMakerValues2];
    ScreenPos laser_size_pos[kMenuLayers][kMakerValues3];
    ScreenPos laser_speed_pos[kMenuLayers][kMakerValues3];
    ScreenPos option_pos[kMenuLayers][kMakerValues2];
    ScreenPos option_interval_pos[kMenuLayers][kMakerValues3];
    ScreenPos option_speed_pos[kMenuLayers][kMakerValues3];
    ScreenPos lock_on_pos[kMenuLayers][kMakerValues2];

    // ---- run-time state of the maker screen ----
    int item_levels[kMakerItems];
    int stage_levels[kMakerStages];
    int direction_levels[kMakerButtons];
    int last_levels[kMakerButtons];
    int cursor_kind;
    // speed, rate, shot speed, laser speed, option rate, option shot speed
    int speed_levels[kMakerSpeedGroups][kMakerValues3];
    int power_levels[kMakerValues3];
    int number_levels[kMakerNumberGroups][kMakerNumbers];
    int shot_type_levels[kMakerValues2];
    int switch_levels[kMakerSwitches][kMakerValues2];
    int laser_width_levels[kMakerValues3];
};

struct HelpSection {
    int frame;
    ScreenPos frame_pos;
    int item_cells[kMenuLayers][kHelpItems];
    int side;  // 0: Up/Down change the item, Left/Right the page; 1 the other way round
    double item_width;
    double item_height;
    GlideElement items[kMenuLayers][kHelpItems];
    int item_levels[kHelpItems];
    int pages[kHelpPages];
    // every page has its own current position; ini and set are the same for all twenty
    GlideElement page_glides[kHelpPages];
};

// Two values of one setting (auto bomb off/on, key layout 0/1) in [layer][value].
struct OptionChoice {
    int cells[kMenuLayers][kOptionChoices];
    double width;
    double height;
    ScreenPos pos[kMenuLayers][kOptionChoices];
    int levels[kOptionChoices];
};

// An item with several lines (design, volume, joypad): its lines in [layer][line], and per line
// the position and level of the value shown beside it (a name or a number).
struct OptionLines {
    int cells[kMenuLayers][kMaxOptionLines];
    int side;  // 0: the lines run along the item axis, otherwise across it
    double width;
    double height;
    ScreenPos pos[kMenuLayers][kMaxOptionLines];
    ScreenPos value_pos[kMaxOptionLines];
    int line_levels[kMaxOptionLines];
    int value_levels[kMaxOptionLines];
};

struct OptionSection {
    int frame;
    ScreenPos frame_pos;
    int item_cells[kMenuLayers][kOptionItems];
    int side;  // 0: Up/Down move between the items, 1: Left/Right
    double item_width;
    double item_height;
    GlideElement items[kMenuLayers][kOptionItems];
    int item_levels[kOptionItems];
    int digit_cells[kDesignDigits];
    int digit_width;
    int digit_height;
    ScreenPos digit_pos;  // the stock digits
    double digit_interval;
    int digit_side;  // 0 the stock digits run downwards, 1 rightwards
    int stock_levels[kStockDigits];
    OptionChoice auto_bomb;
    OptionLines design;
    OptionLines volume;
    OptionChoice key_layout;
    OptionLines joypad;
};

struct DesignData {
    char name[kPathSize];
    TitleSection title;
    SelectionSection selection;
    PauseSection pause;
    ScoreSection score;
    MakingSection making;
    HelpSection help;
    OptionSection option;
};

// The sound effects of one design, indexed by SeId; 0 when its sound list was missing.
struct SeTable {
    int sound[kSeCount];
};
