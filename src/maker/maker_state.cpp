// The maker's working record and its reset.
#include "maker/maker_state.h"

#include <cstring>

#include "core/play_field.h"

// The one record; Maker() returns a reference to it, so every maker module reads and edits the
// same state.
static MakerState maker;

MakerState& Maker() { return maker; }

// Zeroing first sets every field not named below to 0, which means a laser, two options and
// lock-on. The three-way choices then start at the middle value (1), and both sweep limits start
// at the upward angle.
void ResetMakerState() {
    std::memset(&maker, 0, sizeof maker);
    std::strcpy(maker.name, kDefaultFighterName);
    std::strcpy(maker.file_path, kFighterFolderPrefix);
    maker.speed_choice = 1;
    maker.power_choice = 1;
    maker.stock = 3;
    maker.rate_choice = 1;
    maker.shot_speed_choice = 1;
    maker.sweep_max = kAngleUpDegrees;
    maker.sweep_min = kAngleUpDegrees;
    maker.sweep_direction = 1;
    maker.laser_width_choice = 1;
    maker.laser_speed_choice = 1;
    maker.option_rate_choice = 1;
    maker.option_shot_speed_choice = 1;
    maker.option_sweep_max = kAngleUpDegrees;
    maker.option_sweep_min = kAngleUpDegrees;
    for (int h = 0; h < kMakerOptionCount; h++) {
        maker.option_angle[h] = kAngleUp;
        maker.option_sweep_direction[h] = 1;
    }
    maker.option_motion = 1;
}

// Out-of-range choices are held at the table's ends. For example, choice 5 reads index 2
// (kRateValues gives 2), and -1 reads index 0.
int ChoiceValue(const int (&table)[kChoiceCount], int choice) {
    if (choice < 0) choice = 0;
    if (choice >= kChoiceCount) choice = kChoiceCount - 1;
    return table[choice];
}
