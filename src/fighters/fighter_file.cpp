// The fighter file's lines, and the file written from them.
#include "fighters/fighter_file.h"

#include "core/data_writing.h"

// Note carried by each range whose out-of-range values the game clamps; the laser and option flags
// carry their own notes.
static constexpr const char* kClamped = "the game clamps it";

// The returned lines refer to own and shared, so they are only good while both live; reading and
// writing walk them in this order, so moving an entry moves that line in the file.
std::vector<FighterFileLine> FighterFileLines(FighterFileBuffers& own, SharedReadBuffers& shared) {
    using enum FighterBlock;
    // keys that repeat ("spd", "image", "size", ...) are told apart only by their place
    return {
        {kMain, {"name=%s\n", shared.name}},
        {kMain, {"image=%s\n", own.body_image}},
        {kMain, {"spd=%d\n", own.spd}, {"spd", 1, 10, kClamped}},
        {kMain, {"pow=%d\n", own.pow}, {"pow", 1, 40, kClamped}},
        {kMain, {"scount=%d\n", own.scount}, {"scount", 1, 20, kClamped}},
        {kMain, {"spd=%d\n", own.shot_spd}, {"shot spd", 1, 100, kClamped}},
        {kMain, {"accel=%d\n", own.accel}},
        {kMain, {"sx=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", own.sx}},
        {kMain, {"sy=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", own.sy}},
        {kMain, {"theta=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", own.theta}},
        {kMain, {"theta_move=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", own.theta_move}},
        {kMain, {"theta_plus=%d\n", own.theta_plus}},
        {kMain, {"theta_min=%d\n", own.theta_min}},
        {kMain, {"theta_max=%d\n", own.theta_max}},
        {kMain, {"move_count=%d\n", own.move_count}},
        {kMain, {"sr=%d\n", shared.shot_sr}},
        {kMain, {"image=%s\n", shared.shot_image}},
        {kMain, {"bomb=%s\n", own.bomb_image}},
        {kMain, {"stock=%d\n", own.stock}, {"stock", 0, 6, kClamped}},
        {kMain,
         {"laser=%d\n", own.laser},
         {"laser", 0, 1, "the block is read but no laser is built"}},
        {kLaser, {"r=%d\n", own.laser_r}},
        {kLaser, {"image1=%s\n", own.laser_beam}},
        {kLaser, {"size=%d,%d\n", own.root_size}},
        {kLaser, {"image2=%s\n", own.laser_root}},
        {kLaser, {"size=%d,%d\n", own.tip_size}},
        {kLaser, {"image3=%s\n", own.laser_tip}},
        {kLaser, {"spd=%d\n", own.laser_spd}},
        {kMain,
         {"option=%d\n", own.option},
         {"option", 0, 1, "the block is read but no options are built"}},
        {kOption, {"set1=%d,%d\n", own.set1}},
        {kOption, {"set2=%d,%d\n", own.set2}},
        {kOption, {"scount=%d\n", own.option_scount}},
        {kOption, {"spd=%d\n", own.option_spd}},
        {kOption, {"sx=%d,%d,%d,%d,%d\n", own.option_sx}},
        {kOption, {"sy=%d,%d,%d,%d,%d\n", own.option_sy}},
        {kOption, {"theta=%d,%d,%d,%d,%d\n", own.option_theta}},
        {kOption, {"theta_plus=%d\n", own.option_theta_plus}},
        {kOption, {"theta_min=%d\n", own.option_theta_min}},
        {kOption, {"theta_max=%d\n", own.option_theta_max}},
        {kOption, {"lock=%d\n", own.lock}},
        {kOption, {"image=%s\n", own.option_image}},
    };
}

// Main lines are always present; a block is present for any nonzero flag, so laser=2 still reads
// and writes the laser block though no laser is built.
bool FighterBlockPresent(const FighterFileBuffers& own, FighterBlock block) {
    switch (block) {
        case FighterBlock::kLaser:
            return own.laser != 0;
        case FighterBlock::kOption:
            return own.option != 0;
        case FighterBlock::kMain:
            break;
    }
    return true;
}

// With laser 0 and option 1 the text is the main lines plus the option block right after option=1;
// option=-1 would write that block as well.
std::string FormatFighterFile(const FighterFileBuffers& own, const SharedReadBuffers& shared) {
    // the lines point at buffers a read may fill; writing only looks at them, so copies will do
    FighterFileBuffers own_values = own;
    SharedReadBuffers shared_values = shared;
    std::string text;
    for (const FighterFileLine& line : FighterFileLines(own_values, shared_values)) {
        // The flag is checked on the copy the lines read from; each line becomes its key=value
        // text through DataLineText.
        if (FighterBlockPresent(own_values, line.block)) text += DataLineText(line.line);
    }
    // No separator is added; every format in the table ends in \n, so each value lands on its own
    // line.
    return text;
}
