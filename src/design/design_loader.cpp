// Loading of the design list, of the 220 lines of every design file, and of the help page and
// sound lists a design names.
#include "design/design_loader.h"

#include <algorithm>

#include "core/read_buffers.h"
#include "core/settings.h"
#include "design/design_texts.h"
#include "design/menu_texts.h"
#include "platform/platform.h"

// Each design file's path as the design list gave it; slot i here belongs to designs[i] and
// design_sounds[i], and ReadDesign hands it on to LoadDesignTexts.
static char design_paths[kMaxDesigns][kPathSize];
// The number of slots LoadListedFiles filled; slots at or past it stay as ClearDesigns or static
// initialisation left them.
static int design_count;
static DesignData designs[kMaxDesigns];
// Filled per design by ReadSoundList; a design whose sound list cannot be opened keeps the table
// it already had.
static SeTable design_sounds[kMaxDesigns];

// The longest line of a design file holds 22 numbers.
constexpr int kMaxRowNumbers = kMaxLineNumbers;

// The word and number buffers of one selection block (rows 26 to 34, 35 to 43, 44 to 52).
struct SelectionBlockBuffers {
    // Image path of the block's heading.
    char heading[kPathSize];
    int heading_pos[2];
    char cursor[kPathSize];
    // One number, copied into SelectionBlock::cursor_size as a double.
    int cursor_size;
    // The file's row value, kept in SelectionBlock::row, which counts the grid's columns.
    int row;
    int line;
    int grid_pos[2];
    int interval[2];
    // x and y of the name text, split into SelectionBlock::name_x and name_y.
    int name[2];
};

// The read buffers of design files: one per field of every line, the same for every design file,
// never cleared. A line that does not match leaves what the previous design file put there. The
// name line reads into the buffer every kind of file shares.
static struct DesignReadBuffers {
    // title section
    char title[kPathSize];
    int title_pos[2];
    char title_back[kPathSize];
    // Width and height, kept as doubles in TitleSection::back_width and back_height.
    int title_back_size[2];
    char push[kPathSize];
    int push_pos[2];
    char menu[kPathSize];
    int menu_pos[2];
    char menu_back[kPathSize];
    int menu_back_size[2];
    char menu_select[kPathSize];
    // Copied to TitleSection::side, which picks the key axis of the title menu.
    int menu_side;
    int menu_select_size[2];
    // Two values per item, normal then highlighted: entry 2i is item i's normal look and 2i+1 its
    // highlighted one, fourteen for the seven items.
    int menu_ini_x[2 * kTitleItems];
    int menu_ini_y[2 * kTitleItems];
    int menu_set_x[2 * kTitleItems];
    int menu_set_y[2 * kTitleItems];
    // Image path of the description window; its glide comes from text_ini and text_set.
    char text[kPathSize];
    int text_ini[2];
    int text_set[2];
    // selection section
    char battle_back[kPathSize];
    char wind[kPathSize];
    int scroll_size;
    // Read as a whole number with %d and only then stored in a double, so the file can give whole
    // pixels per frame only.
    int scroll_speed;
    // Indexed by SelectionBlockId: fighter, enemy, music.
    SelectionBlockBuffers blocks[kSelectionBlocks];
    char music[kPathSize];
    char randam[kPathSize];
    char not_music[kPathSize];
    // pause section
    char pause[kPathSize];
    int pause_pos[2];
    // The size of one cell; the pause image is cut into three cells stacked downwards, each this
    // size.
    int pause_size[2];
    char pause_select[kPathSize];
    int pause_select_size[2];
    int pause_ini_x[2 * kPauseItems];
    int pause_ini_y[2 * kPauseItems];
    int pause_set_x[2 * kPauseItems];
    int pause_set_y[2 * kPauseItems];
    // score section
    char score[kPathSize];
    // One value per ranking row, not pairs: ten rows, ten values on each line.
    int score_ini_x[kScoreRowGlides];
    int score_ini_y[kScoreRowGlides];
    int score_set_x[kScoreRowGlides];
    int score_set_y[kScoreRowGlides];
    char score_number[kPathSize];
    // Cell size of the digit sheet, which is cut into ten cells in one row.
    int score_number_size[2];
    int score_number_pos[2];
    int score_number_side;
    char rank[kPathSize];
    int rank_size[2];
    int rank_pos[2];
    // making section
    char making[kPathSize];
    int making_pos[2];
    char making_back[kPathSize];
    char stage[kPathSize];
    char step[kPathSize];
    int step_size[2];
    // Pairs per maker stage, normal then highlighted: ten values for five stages.
    int step_x[2 * kMakerStages];
    int step_y[2 * kMakerStages];
    char making_select[kPathSize];
    int making_side;
    int making_select_size[2];
    char speed[kPathSize];
    int speed_size[2];
    char power[kPathSize];
    int power_size[2];
    char shot[kPathSize];
    int shot_size[2];
    char use[kPathSize];
    int use_size[2];
    char laser[kPathSize];
    int laser_size[2];
    char map[kPathSize];
    // Percent; FillMaking turns it into preview_scale by dividing by 100.
    int ex_rate;
    char pointa[kPathSize];
    // Cell size of the pointer sheet, cut into sixteen cells in one row.
    int pointa_size[2];
    char arrow[kPathSize];
    char direction[kPathSize];
    int direction_size[2];
    int direction_ini_x[2 * kMakerButtons];
    int direction_ini_y[2 * kMakerButtons];
    int direction_set_x[2 * kMakerButtons];
    int direction_set_y[2 * kMakerButtons];
    char last[kPathSize];
    int last_size[2];
    int last_ini_x[2 * kMakerButtons];
    int last_ini_y[2 * kMakerButtons];
    int last_set_x[2 * kMakerButtons];
    int last_set_y[2 * kMakerButtons];
    char making_number[kPathSize];
    int making_number_size[2];
    // the four glide groups of maker items: [group][2 values per item]
    int maker_ini_x[kMakerGroups][kMaxRowNumbers];
    int maker_ini_y[kMakerGroups][kMaxRowNumbers];
    int maker_set_x[kMakerGroups][kMaxRowNumbers];
    int maker_set_y[kMakerGroups][kMaxRowNumbers];
    int name_pos[2];
    // x and y for each of the three maps, in the order the body, shot and option stages give them.
    int map_pos[kMakerMaps][2];
    // Pairs per value, normal then highlighted: six entries for the three values.
    int body_speed_x[2 * kMakerValues3];
    int body_speed_y[2 * kMakerValues3];
    int power_x[2 * kMakerValues3];
    int power_y[2 * kMakerValues3];
    int bomb_pos[2];
    // Copied to MakingSection::bomb_side, which picks the direction the bomb digits run.
    int bomb_side;
    int type_x[2 * kMakerValues2];
    int type_y[2 * kMakerValues2];
    int shot_interval_x[2 * kMakerValues3];
    int shot_interval_y[2 * kMakerValues3];
    int shot_speed_x[2 * kMakerValues3];
    int shot_speed_y[2 * kMakerValues3];
    int accel_pos[2];
    int accel_side;
    int laser_x[2 * kMakerValues2];
    int laser_y[2 * kMakerValues2];
    int laser_size_x[2 * kMakerValues3];
    int laser_size_y[2 * kMakerValues3];
    int laser_speed_x[2 * kMakerValues3];
    int laser_speed_y[2 * kMakerValues3];
    int option_x[2 * kMakerValues2];
    int option_y[2 * kMakerValues2];
    int option_interval_x[2 * kMakerValues3];
    int option_interval_y[2 * kMakerValues3];
    int option_speed_x[2 * kMakerValues3];
    int option_speed_y[2 * kMakerValues3];
    int lock_on_x[2 * kMakerValues2];
    int lock_on_y[2 * kMakerValues2];
    // help section
    char help[kPathSize];
    int help_pos[2];
    char help_select[kPathSize];
    int help_side;
    int help_select_size[2];
    int help_ini_x[2 * kHelpItems];
    int help_ini_y[2 * kHelpItems];
    int help_set_x[2 * kHelpItems];
    int help_set_y[2 * kHelpItems];
    char help_image_list[kPathSize];
    int page_ini[2];
    int page_set[2];
    // option section
    char option[kPathSize];
    int option_pos[2];
    char option_select[kPathSize];
    int option_side;
    int option_select_size[2];
    int option_ini_x[2 * kOptionItems];
    int option_ini_y[2 * kOptionItems];
    int option_set_x[2 * kOptionItems];
    int option_set_y[2 * kOptionItems];
    char option_number[kPathSize];
    int option_number_size[2];
    int stock_pos[2];
    // Spacing between the stock digits, kept as a double in OptionSection::digit_interval.
    int stock_interval;
    int stock_side;
    char auto_bomb[kPathSize];
    int auto_size[2];
    int auto_x[2 * kOptionChoices];
    int auto_y[2 * kOptionChoices];
    char design[kPathSize];
    int design_side;
    int design_size[2];
    int design_x[2 * kDesignLines];
    int design_y[2 * kDesignLines];
    // One value per line, not pairs: the position of the design's or layout's name beside its
    // line.
    int design_name_x[kDesignLines];
    int design_name_y[kDesignLines];
    char volume[kPathSize];
    int volume_side;
    int volume_size[2];
    int volume_x[2 * kVolumeLines];
    int volume_y[2 * kVolumeLines];
    // One value per line: where each volume number is drawn beside the music and effects lines.
    int volume_num_x[kVolumeLines];
    int volume_num_y[kVolumeLines];
    char position[kPathSize];
    int position_size[2];
    int position_x[2 * kOptionChoices];
    int position_y[2 * kOptionChoices];
    char key[kPathSize];
    int key_side;
    int key_size[2];
    int key_x[2 * kJoypadLines];
    int key_y[2 * kJoypadLines];
    int key_num_x[kJoypadLines];
    int key_num_y[kJoypadLines];
    // Path of the design's sound list, read by ReadSoundList after the design's lines are scanned.
    char sound_list[kPathSize];
} buffers;

// The help page list reads each slot's path into a buffer of its own, shared by every design, and
// loads it into a handle that is shared too: a short list leaves the later slots as the last
// longer list left them.
static char page_paths[kHelpPages][kPathSize];
// FillHelp copies these into the design's HelpSection, so every design's pages are whatever this
// array holds when it is filled; ClearDesigns sets them back to 0.
static int page_handles[kHelpPages];
// All eight lines of every sound list read into this one buffer.
static char sound_path[kPathSize];

// These references name each block inside buffers.blocks so the line table below can point at its
// fields; writing through fighter_block fills buffers.blocks[kBlockFighter].
static SelectionBlockBuffers& fighter_block = buffers.blocks[kBlockFighter];
static SelectionBlockBuffers& enemy_block = buffers.blocks[kBlockEnemy];
static SelectionBlockBuffers& music_block = buffers.blocks[kBlockMusic];

// Lines 2 to 220 in file order (line 1 is the name). Keys that repeat are told apart only by
// their place. Lists of positions for layered items come as pairs per item: normal, highlighted.
static const DataLine kDesignFileLines[] = {
    // ---- title section ----
    {"title=%s\n", buffers.title},
    {"pos=%d,%d\n", buffers.title_pos},
    {"back=%s\n", buffers.title_back},
    {"size=%d,%d\n", buffers.title_back_size},  // for the cover scale
    {"push=%s\n", buffers.push},
    {"pos=%d,%d\n", buffers.push_pos},
    {"menu=%s\n", buffers.menu},
    {"pos=%d,%d\n", buffers.menu_pos},
    {"back=%s\n", buffers.menu_back},
    {"size=%d,%d\n", buffers.menu_back_size},
    {"select=%s\n", buffers.menu_select},  // 7 items x 2 layers
    {"side=%d\n", buffers.menu_side},
    {"size=%d,%d\n", buffers.menu_select_size},
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.menu_ini_x},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.menu_ini_y},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.menu_set_x},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.menu_set_y},
    {"text=%s\n", buffers.text},  // description window
    {"ini=%d,%d\n", buffers.text_ini},
    {"set=%d,%d\n", buffers.text_set},
    // ---- selection section ----
    {"back=%s\n", buffers.battle_back},
    {"wind=%s\n", buffers.wind},
    {"size=%d\n", buffers.scroll_size},
    {"spd=%d\n", buffers.scroll_speed},
    {"fighter=%s\n", fighter_block.heading},
    {"pos=%d,%d\n", fighter_block.heading_pos},
    {"select=%s\n", fighter_block.cursor},
    {"size=%d\n", fighter_block.cursor_size},
    {"row=%d\n", fighter_block.row},
    {"line=%d\n", fighter_block.line},
    {"pos=%d,%d\n", fighter_block.grid_pos},
    {"interval=%d,%d\n", fighter_block.interval},
    {"name=%d,%d\n", fighter_block.name},
    {"enemy=%s\n", enemy_block.heading},  // also the score viewer's grid
    {"pos=%d,%d\n", enemy_block.heading_pos},
    {"select=%s\n", enemy_block.cursor},
    {"size=%d\n", enemy_block.cursor_size},
    {"row=%d\n", enemy_block.row},
    {"line=%d\n", enemy_block.line},
    {"pos=%d,%d\n", enemy_block.grid_pos},
    {"interval=%d,%d\n", enemy_block.interval},
    {"name=%d,%d\n", enemy_block.name},
    {"bgm=%s\n", music_block.heading},
    {"pos=%d,%d\n", music_block.heading_pos},
    {"select=%s\n", music_block.cursor},
    {"size=%d\n", music_block.cursor_size},
    {"row=%d\n", music_block.row},
    {"line=%d\n", music_block.line},
    {"pos=%d,%d\n", music_block.grid_pos},
    {"interval=%d,%d\n", music_block.interval},
    {"name=%d,%d\n", music_block.name},
    {"music=%s\n", buffers.music},
    {"randam=%s\n", buffers.randam},  // spelt as the files spell it
    {"not=%s\n", buffers.not_music},
    // ---- pause section ----
    {"pause=%s\n", buffers.pause},  // 3 cells down
    {"pos=%d,%d\n", buffers.pause_pos},
    {"size=%d,%d\n", buffers.pause_size},
    {"select=%s\n", buffers.pause_select},  // 3 items x 2 layers
    {"size=%d,%d\n", buffers.pause_select_size},
    {"ini_x=%d,%d,%d,%d,%d,%d\n", buffers.pause_ini_x},
    {"ini_y=%d,%d,%d,%d,%d,%d\n", buffers.pause_ini_y},
    {"set_x=%d,%d,%d,%d,%d,%d\n", buffers.pause_set_x},
    {"set_y=%d,%d,%d,%d,%d,%d\n", buffers.pause_set_y},
    // ---- score section: one value per ranking row ----
    {"score=%s\n", buffers.score},
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.score_ini_x},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.score_ini_y},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.score_set_x},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.score_set_y},
    {"number=%s\n", buffers.score_number},
    {"size=%d,%d\n", buffers.score_number_size},
    {"pos=%d,%d\n", buffers.score_number_pos},
    {"side=%d\n", buffers.score_number_side},
    {"rank=%s\n", buffers.rank},
    {"size=%d,%d\n", buffers.rank_size},
    {"pos=%d,%d\n", buffers.rank_pos},
    // ---- making section ----
    {"making=%s\n", buffers.making},
    {"pos=%d,%d\n", buffers.making_pos},
    {"back=%s\n", buffers.making_back},
    {"stage=%s\n", buffers.stage},
    {"step=%s\n", buffers.step},  // 5 steps x 2 layers
    {"size=%d,%d\n", buffers.step_size},
    {"x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.step_x},
    {"y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.step_y},
    {"select=%s\n", buffers.making_select},  // 31 items x 2 layers
    {"side=%d\n", buffers.making_side},
    {"size=%d,%d\n", buffers.making_select_size},
    {"speed=%s\n", buffers.speed},
    {"size=%d,%d\n", buffers.speed_size},
    {"power=%s\n", buffers.power},
    {"size=%d,%d\n", buffers.power_size},
    {"shot=%s\n", buffers.shot},
    {"size=%d,%d\n", buffers.shot_size},
    {"use=%s\n", buffers.use},
    {"size=%d,%d\n", buffers.use_size},
    {"laser=%s\n", buffers.laser},
    {"size=%d,%d\n", buffers.laser_size},
    {"map=%s\n", buffers.map},
    {"ex_rate=%d\n", buffers.ex_rate},  // percent
    {"pointa=%s\n", buffers.pointa},
    {"size=%d,%d\n", buffers.pointa_size},
    {"arrow=%s\n", buffers.arrow},
    {"direction=%s\n", buffers.direction},  // back and next buttons
    {"size=%d,%d\n", buffers.direction_size},
    {"ini_x=%d,%d,%d,%d\n", buffers.direction_ini_x},
    {"ini_y=%d,%d,%d,%d\n", buffers.direction_ini_y},
    {"set_x=%d,%d,%d,%d\n", buffers.direction_set_x},
    {"set_y=%d,%d,%d,%d\n", buffers.direction_set_y},
    {"last=%s\n", buffers.last},  // the save stage's back and save buttons
    {"size=%d,%d\n", buffers.last_size},
    {"ini_x=%d,%d,%d,%d\n", buffers.last_ini_x},
    {"ini_y=%d,%d,%d,%d\n", buffers.last_ini_y},
    {"set_x=%d,%d,%d,%d\n", buffers.last_set_x},
    {"set_y=%d,%d,%d,%d\n", buffers.last_set_y},
    {"number=%s\n", buffers.making_number},
    {"size=%d,%d\n", buffers.making_number_size},
    // body stage: maker items 0 to 5
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.maker_ini_x[0]},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.maker_ini_y[0]},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.maker_set_x[0]},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.maker_set_y[0]},
    {"name=%d,%d\n", buffers.name_pos},
    {"map=%d,%d\n", buffers.map_pos[0]},
    {"speed_x=%d,%d,%d,%d,%d,%d\n", buffers.body_speed_x},
    {"speed_y=%d,%d,%d,%d,%d,%d\n", buffers.body_speed_y},
    {"power_x=%d,%d,%d,%d,%d,%d\n", buffers.power_x},
    {"power_y=%d,%d,%d,%d,%d,%d\n", buffers.power_y},
    {"bomb=%d,%d\n", buffers.bomb_pos},
    {"side=%d\n", buffers.bomb_side},
    // shot stage: maker items 6 to 16
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_ini_x[1]},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_ini_y[1]},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_set_x[1]},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_set_y[1]},
    {"type_x=%d,%d,%d,%d\n", buffers.type_x},
    {"type_y=%d,%d,%d,%d\n", buffers.type_y},
    {"interval_x=%d,%d,%d,%d,%d,%d\n", buffers.shot_interval_x},
    {"interval_y=%d,%d,%d,%d,%d,%d\n", buffers.shot_interval_y},
    {"speed_x=%d,%d,%d,%d,%d,%d\n", buffers.shot_speed_x},
    {"speed_y=%d,%d,%d,%d,%d,%d\n", buffers.shot_speed_y},
    {"accel=%d,%d\n", buffers.accel_pos},
    {"side=%d\n", buffers.accel_side},
    {"map=%d,%d\n", buffers.map_pos[1]},
    // laser stage: maker items 17 to 19
    {"ini_x=%d,%d,%d,%d,%d,%d\n", buffers.maker_ini_x[2]},
    {"ini_y=%d,%d,%d,%d,%d,%d\n", buffers.maker_ini_y[2]},
    {"set_x=%d,%d,%d,%d,%d,%d\n", buffers.maker_set_x[2]},
    {"set_y=%d,%d,%d,%d,%d,%d\n", buffers.maker_set_y[2]},
    {"laser_x=%d,%d,%d,%d\n", buffers.laser_x},
    {"laser_y=%d,%d,%d,%d\n", buffers.laser_y},
    {"size_x=%d,%d,%d,%d,%d,%d\n", buffers.laser_size_x},
    {"size_y=%d,%d,%d,%d,%d,%d\n", buffers.laser_size_y},
    {"speed_x=%d,%d,%d,%d,%d,%d\n", buffers.laser_speed_x},
    {"speed_y=%d,%d,%d,%d,%d,%d\n", buffers.laser_speed_y},
    // option stage: maker items 20 to 30
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_ini_x[3]},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_ini_y[3]},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_set_x[3]},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
     buffers.maker_set_y[3]},
    {"option_x=%d,%d,%d,%d\n", buffers.option_x},
    {"option_y=%d,%d,%d,%d\n", buffers.option_y},
    {"map=%d,%d\n", buffers.map_pos[2]},
    {"interval_x=%d,%d,%d,%d,%d,%d\n", buffers.option_interval_x},
    {"interval_y=%d,%d,%d,%d,%d,%d\n", buffers.option_interval_y},
    {"speed_x=%d,%d,%d,%d,%d,%d\n", buffers.option_speed_x},
    {"speed_y=%d,%d,%d,%d,%d,%d\n", buffers.option_speed_y},
    {"lock_on_x=%d,%d,%d,%d\n", buffers.lock_on_x},
    {"lock_on_y=%d,%d,%d,%d\n", buffers.lock_on_y},
    // ---- help section ----
    {"help=%s\n", buffers.help},
    {"pos=%d,%d\n", buffers.help_pos},
    {"select=%s\n", buffers.help_select},  // 8 items x 2 layers
    {"side=%d\n", buffers.help_side},
    {"size=%d,%d\n", buffers.help_select_size},
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.help_ini_x},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.help_ini_y},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.help_set_x},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.help_set_y},
    {"image=%s\n", buffers.help_image_list},  // the help page list
    {"ini=%d,%d\n", buffers.page_ini},        // shared by all twenty pages
    {"set=%d,%d\n", buffers.page_set},
    // ---- option section ----
    {"option=%s\n", buffers.option},
    {"pos=%d,%d\n", buffers.option_pos},
    {"select=%s\n", buffers.option_select},  // 8 items x 2 layers
    {"side=%d\n", buffers.option_side},
    {"size=%d,%d\n", buffers.option_select_size},
    {"ini_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.option_ini_x},
    {"ini_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.option_ini_y},
    {"set_x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.option_set_x},
    {"set_y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.option_set_y},
    {"number=%s\n", buffers.option_number},
    {"size=%d,%d\n", buffers.option_number_size},
    {"pos=%d,%d\n", buffers.stock_pos},
    {"interval=%d\n", buffers.stock_interval},
    {"side=%d\n", buffers.stock_side},
    {"auto=%s\n", buffers.auto_bomb},  // 2 values x 2 layers
    {"size=%d,%d\n", buffers.auto_size},
    {"x=%d,%d,%d,%d\n", buffers.auto_x},
    {"y=%d,%d,%d,%d\n", buffers.auto_y},
    {"design=%s\n", buffers.design},  // design line, layout line x 2 layers
    {"side=%d\n", buffers.design_side},
    {"size=%d,%d\n", buffers.design_size},
    {"x=%d,%d,%d,%d\n", buffers.design_x},
    {"y=%d,%d,%d,%d\n", buffers.design_y},
    {"name_x=%d,%d\n", buffers.design_name_x},
    {"name_y=%d,%d\n", buffers.design_name_y},
    {"volume=%s\n", buffers.volume},  // music line, effects line x 2 layers
    {"side=%d\n", buffers.volume_side},
    {"size=%d,%d\n", buffers.volume_size},
    {"x=%d,%d,%d,%d\n", buffers.volume_x},
    {"y=%d,%d,%d,%d\n", buffers.volume_y},
    {"num_x=%d,%d\n", buffers.volume_num_x},
    {"num_y=%d,%d\n", buffers.volume_num_y},
    {"position=%s\n", buffers.position},  // 2 key layouts x 2 layers
    {"size=%d,%d\n", buffers.position_size},
    {"x=%d,%d,%d,%d\n", buffers.position_x},
    {"y=%d,%d,%d,%d\n", buffers.position_y},
    {"key=%s\n", buffers.key},  // 5 joypad lines x 2 layers
    {"side=%d\n", buffers.key_side},
    {"size=%d,%d\n", buffers.key_size},
    {"x=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.key_x},
    {"y=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", buffers.key_y},
    {"num_x=%d,%d,%d,%d,%d\n", buffers.key_num_x},
    {"num_y=%d,%d,%d,%d,%d\n", buffers.key_num_y},
    {"se=%s\n", buffers.sound_list},  // the sound list
};

// Counts the table's rows at compile time, so adding or dropping a line without changing this
// count fails the build instead of shifting every later read by one line.
static_assert(sizeof kDesignFileLines / sizeof kDesignFileLines[0] == 219,
              "a design file has 220 lines: the name and these");

// The formats of the sound list, in SeId order.
static const char* const kSoundLines[kSeCount] = {
    "title=%s\n", "enter=%s\n", "cancel=%s\n",   "select=%s\n",
    "bomb=%s\n",  "break=%s\n", "burst_up=%s\n", "burst_down=%s\n",
};

// How many fields a read filled is never checked: whatever it missed keeps the buffer's value.
static void ReadHelpPageList(const char* path) {
    DataFile file;
    // When the list cannot be opened, every slot keeps the path and handle it had, so the design
    // shows the pages the previous design loaded, or handle 0 after ClearDesigns.
    if (!OpenDataFile(path, &file)) {
        LogMissingFile(path);
        return;
    }
    // Reads exactly twenty "load=" lines in order; a list with more lines leaves the rest unread.
    for (int slot = 0; slot < kHelpPages; slot++) {
        // a failed read keeps the slot's previous path, and that image is loaded again
        ScanData(&file, "load=%s\n", page_paths[slot]);
        // Each slot is loaded again for every design, even when its path is unchanged, and the new
        // handle replaces the old one in the shared array.
        page_handles[slot] = LoadGraph(page_paths[slot]);
    }
}

static void ReadSoundList(const char* path, SeTable* sounds) {
    DataFile file;
    // A missing list is logged and leaves `sounds` as it was, so the design keeps the zeros of its
    // table.
    if (!OpenDataFile(path, &file)) {
        LogMissingFile(path);
        return;
    }
    for (int i = 0; i < kSeCount; i++) {
        // a line that does not match loads the path before it (or the previous list's last) again
        ScanData(&file, kSoundLines[i], sound_path);
        sounds->sound[i] = LoadSoundMem(sound_path, 3);
    }
}

// ---- Filling the record from the buffers ----

static ScreenPos Pos(const int* xy) {
    // Turns an {x, y} pair of ints into a screen position of doubles.
    return ScreenPos{static_cast<double>(xy[0]), static_cast<double>(xy[1])};
}

// Cuts an image of `items` rows of two cells (normal, highlighted) into [layer][item].
static void LoadLayeredCells(const char* path, int items, int grid_rows, const int* size,
                             int* layer0, int* layer1) {
    // Room for 62 cells, the maker's 31 items times two layers; zero-filled, so a cell the load
    // does not set reads as 0.
    int cells[2 * kMakerItems] = {};  // the maker's sheet is the largest
    // The sheet is two cells wide and grid_rows deep, numbered along each row, so row i gives cell
    // 2i (left, normal) and 2i + 1 (right, highlighted); for the title's 7 items, item 3 takes
    // cells 6 and 7 of 14.
    LoadDivGraph(path, 2 * items, 2, grid_rows, size[0], size[1], cells);
    for (int i = 0; i < items; i++) {
        layer0[i] = cells[2 * i];
        layer1[i] = cells[2 * i + 1];
    }
}

static void LoadItemCells(const char* path, int items, const int* size, int* layer0, int* layer1) {
    // The common case: one sheet row per item, so the grid is exactly `items` rows deep.
    LoadLayeredCells(path, items, items, size, layer0, layer1);
}

static void SplitPairs(const int* xs, const int* ys, int items, ScreenPos* layer0,
                       ScreenPos* layer1) {
    // Item i's normal position is (xs[2i], ys[2i]) and its highlighted one (xs[2i+1], ys[2i+1]);
    // with three values, value 2 reads entries 4 and 5.
    for (int i = 0; i < items; i++) {
        layer0[i] = ScreenPos{static_cast<double>(xs[2 * i]), static_cast<double>(ys[2 * i])};
        layer1[i] =
            ScreenPos{static_cast<double>(xs[2 * i + 1]), static_cast<double>(ys[2 * i + 1])};
    }
}

static GlideElement MakeGlide(int ini_x, int ini_y, int set_x, int set_y) {
    // the current position starts at ini
    return GlideElement{static_cast<double>(ini_x), static_cast<double>(ini_y),
                        static_cast<double>(ini_x), static_cast<double>(ini_y),
                        static_cast<double>(set_x), static_cast<double>(set_y)};
}

// Glides of layered items from four lines of pairs.
static void FillLayeredGlides(const int* ini_x, const int* ini_y, const int* set_x,
                              const int* set_y, int items, GlideElement* layer0,
                              GlideElement* layer1) {
    // Same pairing as SplitPairs, over four lines: item i's normal glide takes entry 2i of ini_x,
    // ini_y, set_x and set_y, its highlighted glide entry 2i + 1.
    for (int i = 0; i < items; i++) {
        layer0[i] = MakeGlide(ini_x[2 * i], ini_y[2 * i], set_x[2 * i], set_y[2 * i]);
        layer1[i] =
            MakeGlide(ini_x[2 * i + 1], ini_y[2 * i + 1], set_x[2 * i + 1], set_y[2 * i + 1]);
    }
}

static void FillTitle(TitleSection* t) {
    const DesignReadBuffers& b = buffers;
    // Every image load in the Fill functions reads a path from the shared buffers, so a line that
    // did not match this time loads the previous design's image again.
    t->title = LoadGraph(b.title);
    t->title_pos = Pos(b.title_pos);
    t->back = LoadGraph(b.title_back);
    t->back_width = b.title_back_size[0];
    t->back_height = b.title_back_size[1];
    t->push = LoadGraph(b.push);
    t->push_pos = Pos(b.push_pos);
    t->blink_level = 128;
    // The blink starts rising from its middle level; the title screen changes it from here.
    t->blink_direction = 1;
    t->menu = LoadGraph(b.menu);
    t->menu_pos = Pos(b.menu_pos);
    t->menu_back = LoadGraph(b.menu_back);
    t->menu_back_width = b.menu_back_size[0];
    t->menu_back_height = b.menu_back_size[1];
    // Seven menu items, each a row of normal and highlighted cells of menu_select_size.
    LoadItemCells(b.menu_select, kTitleItems, b.menu_select_size, t->item_cells[0],
                  t->item_cells[1]);
    t->side = b.menu_side;
    t->item_width = b.menu_select_size[0];
    t->item_height = b.menu_select_size[1];
    FillLayeredGlides(b.menu_ini_x, b.menu_ini_y, b.menu_set_x, b.menu_set_y, kTitleItems,
                      t->items[0], t->items[1]);
    t->window = LoadGraph(b.text);
    t->window_glide = MakeGlide(b.text_ini[0], b.text_ini[1], b.text_set[0], b.text_set[1]);
    // The title starts fully faded out.
    t->fade_level = 0;
}

static void FillSelection(SelectionSection* s) {
    const DesignReadBuffers& b = buffers;
    s->back = LoadGraph(b.battle_back);
    s->wind = LoadGraph(b.wind);
    s->scroll_size = b.scroll_size;
    // An int speed stored as a double; negative values scroll up.
    s->scroll_speed = b.scroll_speed;
    // Copies the three blocks in SelectionBlockId order, turning the pair buffers into positions.
    for (int k = 0; k < kSelectionBlocks; k++) {
        const SelectionBlockBuffers& from = b.blocks[k];
        SelectionBlock& to = s->blocks[k];
        to.heading = LoadGraph(from.heading);
        to.heading_pos = Pos(from.heading_pos);
        to.cursor = LoadGraph(from.cursor);
        to.cursor_size = from.cursor_size;
        to.row = from.row;
        to.line = from.line;
        to.grid_pos = Pos(from.grid_pos);
        to.interval = Pos(from.interval);
        to.name_x = from.name[0];
        to.name_y = from.name[1];
    }
    s->music_image = LoadGraph(b.music);
    s->random_image = LoadGraph(b.randam);
    s->no_music_image = LoadGraph(b.not_music);
}

static void FillPause(PauseSection* p) {
    const DesignReadBuffers& b = buffers;
    // One cell across, three down, each pause_size; the cells follow the order pause, game over,
    // enemy defeated.
    LoadDivGraph(b.pause, kPauseCells, 1, kPauseCells, b.pause_size[0], b.pause_size[1], p->cells);
    p->pos = Pos(b.pause_pos);
    p->width = b.pause_size[0];
    p->height = b.pause_size[1];
    LoadItemCells(b.pause_select, kPauseItems, b.pause_select_size, p->item_cells[0],
                  p->item_cells[1]);
    p->item_width = b.pause_select_size[0];
    p->item_height = b.pause_select_size[1];
    FillLayeredGlides(b.pause_ini_x, b.pause_ini_y, b.pause_set_x, b.pause_set_y, kPauseItems,
                      p->items[0], p->items[1]);
}

static void FillScore(ScoreSection* s) {
    const DesignReadBuffers& b = buffers;
    s->row_image = LoadGraph(b.score);
    // Each of the ten ranking rows glides from its own ini to its own set position.
    for (int r = 0; r < kScoreRowGlides; r++) {
        s->rows[r] =
            MakeGlide(b.score_ini_x[r], b.score_ini_y[r], b.score_set_x[r], b.score_set_y[r]);
    }
    // Ten digit cells across one row, each score_number_size.
    LoadDivGraph(b.score_number, kDesignDigits, kDesignDigits, 1, b.score_number_size[0],
                 b.score_number_size[1], s->digit_cells);
    s->digit_width = b.score_number_size[0];
    s->digit_height = b.score_number_size[1];
    s->digit_pos = Pos(b.score_number_pos);
    s->digit_side = b.score_number_side;
    // Ten rank labels across one row, each rank_size.
    LoadDivGraph(b.rank, kRankLabels, kRankLabels, 1, b.rank_size[0], b.rank_size[1],
                 s->rank_cells);
    s->rank_width = b.rank_size[0];
    s->rank_height = b.rank_size[1];
    s->rank_pos = Pos(b.rank_pos);
}

static void FillMaking(MakingSection* m) {
    const DesignReadBuffers& b = buffers;
    m->heading = LoadGraph(b.making);
    m->heading_pos = Pos(b.making_pos);
    m->back = LoadGraph(b.making_back);
    m->stage = LoadGraph(b.stage);
    // Five step cells per layer, one sheet row per step.
    LoadItemCells(b.step, kMakerStages, b.step_size, m->step_cells[0], m->step_cells[1]);
    m->step_width = b.step_size[0];
    m->step_height = b.step_size[1];
    SplitPairs(b.step_x, b.step_y, kMakerStages, m->step_pos[0], m->step_pos[1]);
    // The largest sheet: 31 rows of two cells, 62 cells in all.
    LoadItemCells(b.making_select, kMakerItems, b.making_select_size, m->item_cells[0],
                  m->item_cells[1]);
    m->side = b.making_side;
    m->item_width = b.making_select_size[0];
    m->item_height = b.making_select_size[1];
    LoadItemCells(b.speed, kMakerValues3, b.speed_size, m->speed_cells[0], m->speed_cells[1]);
    m->speed_width = b.speed_size[0];
    m->speed_height = b.speed_size[1];
    LoadItemCells(b.power, kMakerValues3, b.power_size, m->power_cells[0], m->power_cells[1]);
    m->power_width = b.power_size[0];
    m->power_height = b.power_size[1];
    LoadItemCells(b.shot, kMakerValues2, b.shot_size, m->shot_cells[0], m->shot_cells[1]);
    m->shot_width = b.shot_size[0];
    m->shot_height = b.shot_size[1];
    // four cells taken from a grid three rows deep
    LoadLayeredCells(b.use, kMakerValues2, 3, b.use_size, m->use_cells[0], m->use_cells[1]);
    m->use_width = b.use_size[0];
    m->use_height = b.use_size[1];
    LoadItemCells(b.laser, kMakerValues3, b.laser_size, m->laser_cells[0], m->laser_cells[1]);
    m->laser_width = b.laser_size[0];
    m->laser_height = b.laser_size[1];
    m->map = LoadGraph(b.map);
    // Divided by 100.0 so the scale keeps its fraction: ex_rate 75 gives 0.75 and 150 gives 1.5,
    // where integer division would give 0 and 1.
    m->preview_scale = b.ex_rate / 100.0;
    // Sixteen pointer cells across one row, each pointa_size.
    LoadDivGraph(b.pointa, kPointerCells, kPointerCells, 1, b.pointa_size[0], b.pointa_size[1],
                 m->pointer_cells);
    m->pointer_width = b.pointa_size[0];
    m->pointer_height = b.pointa_size[1];
    m->arrow = LoadGraph(b.arrow);
    LoadItemCells(b.direction, kMakerButtons, b.direction_size, m->direction_cells[0],
                  m->direction_cells[1]);
    m->direction_width = b.direction_size[0];
    m->direction_height = b.direction_size[1];
    // Two buttons, back and next, each with a normal and a highlighted glide.
    FillLayeredGlides(b.direction_ini_x, b.direction_ini_y, b.direction_set_x, b.direction_set_y,
                      kMakerButtons, m->direction[0], m->direction[1]);
    LoadItemCells(b.last, kMakerButtons, b.last_size, m->last_cells[0], m->last_cells[1]);
    m->last_width = b.last_size[0];
    m->last_height = b.last_size[1];
    // The save stage's back and save buttons, built like the direction buttons.
    FillLayeredGlides(b.last_ini_x, b.last_ini_y, b.last_set_x, b.last_set_y, kMakerButtons,
                      m->last[0], m->last[1]);
    // The maker's own digit sheet: ten cells in one row, each making_number_size.
    LoadDivGraph(b.making_number, kDesignDigits, kDesignDigits, 1, b.making_number_size[0],
                 b.making_number_size[1], m->digit_cells);
    m->digit_width = b.making_number_size[0];
    m->digit_height = b.making_number_size[1];

    // maker item i is the i-th pair over the four groups
    static const int kGroupItems[kMakerGroups] = {6, 11, 3, 11};
    // Index of the first maker item of the current group: group 0 fills items 0 to 5, group 1
    // starts at 6 and fills 6 to 16, group 2 fills 17 to 19, group 3 fills 20 to 30; 6 + 11 + 3 +
    // 11 = 31 = kMakerItems.
    int first = 0;
    for (int g = 0; g < kMakerGroups; g++) {
        FillLayeredGlides(b.maker_ini_x[g], b.maker_ini_y[g], b.maker_set_x[g], b.maker_set_y[g],
                          kGroupItems[g], &m->items[0][first], &m->items[1][first]);
        first += kGroupItems[g];
    }

    m->name_pos = Pos(b.name_pos);
    // The three map positions, in the body, shot and option stages' order.
    for (int k = 0; k < kMakerMaps; k++) m->map_pos[k] = Pos(b.map_pos[k]);
    SplitPairs(b.body_speed_x, b.body_speed_y, kMakerValues3, m->body_speed_pos[0],
               m->body_speed_pos[1]);
    SplitPairs(b.power_x, b.power_y, kMakerValues3, m->power_pos[0], m->power_pos[1]);
    // One position for the bomb count, with bomb_side choosing the direction its digits run.
    m->bomb_pos = Pos(b.bomb_pos);
    m->bomb_side = b.bomb_side;
    SplitPairs(b.type_x, b.type_y, kMakerValues2, m->type_pos[0], m->type_pos[1]);
    SplitPairs(b.shot_interval_x, b.shot_interval_y, kMakerValues3, m->shot_interval_pos[0],
               m->shot_interval_pos[1]);
    SplitPairs(b.shot_speed_x, b.shot_speed_y, kMakerValues3, m->shot_speed_pos[0],
               m->shot_speed_pos[1]);
    // One position for the acceleration value, with accel_side choosing the direction its digits
    // run.
    m->accel_pos = Pos(b.accel_pos);
    m->accel_side = b.accel_side;
    SplitPairs(b.laser_x, b.laser_y, kMakerValues2, m->laser_pos[0], m->laser_pos[1]);
    SplitPairs(b.laser_size_x, b.laser_size_y, kMakerValues3, m->laser_size_pos[0],
               m->laser_size_pos[1]);
    SplitPairs(b.laser_speed_x, b.laser_speed_y, kMakerValues3, m->laser_speed_pos[0],
               m->laser_speed_pos[1]);
    SplitPairs(b.option_x, b.option_y, kMakerValues2, m->option_pos[0], m->option_pos[1]);
    SplitPairs(b.option_interval_x, b.option_interval_y, kMakerValues3, m->option_interval_pos[0],
               m->option_interval_pos[1]);
    SplitPairs(b.option_speed_x, b.option_speed_y, kMakerValues3, m->option_speed_pos[0],
               m->option_speed_pos[1]);
    SplitPairs(b.lock_on_x, b.lock_on_y, kMakerValues2, m->lock_on_pos[0], m->lock_on_pos[1]);
}

static void FillHelp(HelpSection* h) {
    const DesignReadBuffers& b = buffers;
    h->frame = LoadGraph(b.help);
    h->frame_pos = Pos(b.help_pos);
    LoadItemCells(b.help_select, kHelpItems, b.help_select_size, h->item_cells[0],
                  h->item_cells[1]);
    h->side = b.help_side;
    h->item_width = b.help_select_size[0];
    h->item_height = b.help_select_size[1];
    FillLayeredGlides(b.help_ini_x, b.help_ini_y, b.help_set_x, b.help_set_y, kHelpItems,
                      h->items[0], h->items[1]);
    // Each of the twenty pages takes the handle now in the shared slot, and every page gets its
    // own glide built from the same ini and set pair.
    for (int slot = 0; slot < kHelpPages; slot++) {
        h->pages[slot] = page_handles[slot];
        h->page_glides[slot] =
            MakeGlide(b.page_ini[0], b.page_ini[1], b.page_set[0], b.page_set[1]);
    }
}

static void FillChoice(const char* path, const int* size, const int* xs, const int* ys,
                       OptionChoice* c) {
    // Two values by two layers, the values as sheet rows.
    LoadItemCells(path, kOptionChoices, size, c->cells[0], c->cells[1]);
    c->width = size[0];
    c->height = size[1];
    SplitPairs(xs, ys, kOptionChoices, c->pos[0], c->pos[1]);
}

// `lines` is 2 for design and volume and 5 for joypad, within kMaxOptionLines; any slots past
// `lines` are left as they were.
static void FillLines(const char* path, int lines, int side, const int* size, const int* xs,
                      const int* ys, const int* value_xs, const int* value_ys, OptionLines* l) {
    LoadItemCells(path, lines, size, l->cells[0], l->cells[1]);
    l->side = side;
    l->width = size[0];
    l->height = size[1];
    SplitPairs(xs, ys, lines, l->pos[0], l->pos[1]);
    // Value positions come one per line, not in pairs, so value i is read from entry i.
    for (int i = 0; i < lines; i++) {
        l->value_pos[i] =
            ScreenPos{static_cast<double>(value_xs[i]), static_cast<double>(value_ys[i])};
    }
}

static void FillOption(OptionSection* o) {
    const DesignReadBuffers& b = buffers;
    o->frame = LoadGraph(b.option);
    o->frame_pos = Pos(b.option_pos);
    LoadItemCells(b.option_select, kOptionItems, b.option_select_size, o->item_cells[0],
                  o->item_cells[1]);
    o->side = b.option_side;
    o->item_width = b.option_select_size[0];
    o->item_height = b.option_select_size[1];
    FillLayeredGlides(b.option_ini_x, b.option_ini_y, b.option_set_x, b.option_set_y, kOptionItems,
                      o->items[0], o->items[1]);
    // Ten stock-digit cells in one row, each option_number_size.
    LoadDivGraph(b.option_number, kDesignDigits, kDesignDigits, 1, b.option_number_size[0],
                 b.option_number_size[1], o->digit_cells);
    o->digit_width = b.option_number_size[0];
    o->digit_height = b.option_number_size[1];
    o->digit_pos = Pos(b.stock_pos);
    // An int spacing stored as a double.
    o->digit_interval = b.stock_interval;
    o->digit_side = b.stock_side;
    // Auto bomb and key layout each have two values; design, volume and joypad have lines with a
    // value beside each.
    FillChoice(b.auto_bomb, b.auto_size, b.auto_x, b.auto_y, &o->auto_bomb);
    FillLines(b.design, kDesignLines, b.design_side, b.design_size, b.design_x, b.design_y,
              b.design_name_x, b.design_name_y, &o->design);
    FillLines(b.volume, kVolumeLines, b.volume_side, b.volume_size, b.volume_x, b.volume_y,
              b.volume_num_x, b.volume_num_y, &o->volume);
    FillChoice(b.position, b.position_size, b.position_x, b.position_y, &o->key_layout);
    FillLines(b.key, kJoypadLines, b.key_side, b.key_size, b.key_x, b.key_y, b.key_num_x,
              b.key_num_y, &o->joypad);
}

static void ReadDesign(int index, DataFile* file) {
    // The name is read first and into the buffer all kinds share, so a name line that does not
    // match keeps whichever file's name was read last, of any kind.
    ScanData(file, "name=%s\n", SharedBuffers().name);
    // All 219 lines are scanned before anything is used, because the help page list, the sound
    // list and every Fill function read the buffers this fills.
    for (const DataLine& line : kDesignFileLines) ScanDataLine(file, line);
    // Must run before FillHelp, which copies the page handles this fills.
    ReadHelpPageList(buffers.help_image_list);
    // Each design's sounds go into its own slot, unlike the page handles.
    ReadSoundList(buffers.sound_list, &design_sounds[index]);
    LoadDesignTexts(index, design_paths[index]);

    DesignData& d = designs[index];
    // Copies the whole buffer, then writes a terminator at the last byte so the stored name ends
    // even if the buffer held none.
    std::copy_n(SharedBuffers().name, kPathSize, d.name);
    d.name[kPathSize - 1] = '\0';
    FillTitle(&d.title);
    FillSelection(&d.selection);
    FillPause(&d.pause);
    FillScore(&d.score);
    FillMaking(&d.making);
    FillHelp(&d.help);
    FillOption(&d.option);
}

// Converts the menu texts first, then hands ReadDesign to LoadListedFiles as the reader of each
// design file on the list.
bool LoadDesigns() {
    ConvertMenuTexts();
    LogLine("\nERROR_LIST MENU\n\n");
    // On failure the "MENU ALL OK" line is never logged and false goes back to the caller.
    if (!LoadListedFiles(kDesignListPath, design_paths, kMaxDesigns, &design_count, ReadDesign)) {
        return false;
    }
    LogLine("MENU ALL OK\n");
    return true;
}

// The number of design files the list gave, not the table's 256 slots.
int DesignCount() { return design_count; }

// Any index outside the table goes to slot 0: -1 or 256 give 0. Only the table size is checked, so
// an index at or past DesignCount but below 256 gets an unfilled slot.
static int DesignSlot(int index) { return (index >= 0 && index < kMaxDesigns) ? index : 0; }

DesignData& Design(int index) { return designs[DesignSlot(index)]; }

const SeTable& DesignSounds(int index) { return design_sounds[DesignSlot(index)]; }

// ApplyDisplaySettings has already held current_design within the loaded designs; DesignSlot
// bounds it to the table once more.
DesignData& CurrentDesign() { return Design(Settings().current_design); }

const SeTable& CurrentSounds() { return DesignSounds(Settings().current_design); }

// Puts the loader back as before any load, so the next LoadDesigns starts with nothing inherited
// from the last one.
void ClearDesigns() {
    design_count = 0;
    for (DesignData& d : designs) d = DesignData{};
    for (SeTable& s : design_sounds) s = SeTable{};
    ClearDesignTexts();
    for (auto& path : design_paths) path[0] = '\0';
    // The read buffers have to be reset too: a line that does not match keeps whatever the buffer
    // held, so leftovers would reach the next design. The name buffer all kinds share is left as
    // it is.
    buffers = DesignReadBuffers{};
    // Clears the shared page paths and handles, so a design whose page list is missing shows
    // handle 0 rather than an earlier design's pages.
    for (int slot = 0; slot < kHelpPages; slot++) {
        page_paths[slot][0] = '\0';
        page_handles[slot] = 0;
    }
    // An empty sound path, so a sound list whose first line does not match finds no earlier path.
    sound_path[0] = '\0';
}
