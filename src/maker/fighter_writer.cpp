// The fighter file writer.
#include "maker/fighter_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/notice.h"
#include "fighters/fighter_file.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "platform/platform.h"

// The byte ranges that open a two-byte Shift-JIS character.
static bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// The trail range overlaps the lead ranges, so a byte's role depends on where its character
// starts.
static bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

static bool IsUnsafeSingleByte(unsigned char b) {
    // Control bytes, delete and space are replaced.
    if (b < 0x20 || b == 0x7F || b == ' ') return true;
    // bytes that are no character of their own in Shift-JIS
    if (b == 0x80 || b == 0xA0 || b >= 0xFD) return true;
    // Characters that file names may not contain on common file systems.
    return std::strchr("/\\:*?\"<>|", b) != nullptr;
}

void SanitizeFighterName(char* name, const char* fallback) {
    char out[kPathSize] = {};
    int length = 0;
    int i = 0;
    // At most kPathSize - 1 bytes are read, and reading stops at the terminator.
    while (i < kPathSize - 1 && name[i] != '\0') {
        const auto b = static_cast<unsigned char>(name[i]);
        // A pair is kept only when its second byte lies inside the buffer and is a valid trail
        // byte.
        if (IsLeadByte(b) && i + 1 < kPathSize - 1 &&
            IsTrailByte(static_cast<unsigned char>(name[i + 1]))) {
            // A pair that would pass the byte limit ends the name, so no character is ever split.
            if (length + 2 > kMaxFighterNameBytes) break;
            out[length++] = name[i];
            out[length++] = name[i + 1];
            i += 2;
            continue;
        }
        if (length + 1 > kMaxFighterNameBytes) break;
        // a lead byte without its second byte is a broken character
        out[length++] = (IsLeadByte(b) || IsUnsafeSingleByte(b)) ? '_' : name[i];
        i++;
    }
    // the file on disk has the UTF-8 name, up to half as long again: it must fit the file
    // system's 255 bytes with ".txt"
    constexpr size_t kLongestFileName = 255 - 4;
    // Each pass drops the last whole character until the UTF-8 form fits.
    while (length > 0 && platform::SjisToUtf8(std::string(out, length)).size() > kLongestFileName) {
        int last = 0;  // where the last whole character starts
        // Character boundaries can only be found by walking forward from the start, because a
        // trail byte may look like a lead byte.
        for (int k = 0; k < length;) {
            last = k;
            k += IsLeadByte(static_cast<unsigned char>(out[k])) && k + 1 < length ? 2 : 1;
        }
        length = last;
        out[length] = '\0';
    }
    // Names made only of dots, such as "." and "..", are replaced, because "." and ".." stand for
    // directories.
    bool only_dots = true;
    for (int k = 0; k < length; k++) {
        if (out[k] != '.') only_dots = false;
    }
    if (length == 0 || only_dots) {
        // The fallback is copied as given, cut to the buffer.
        std::snprintf(out, sizeof out, "%s", fallback);
    }
    // The whole buffer is copied back, zero-filled after the name.
    std::memcpy(name, out, kPathSize);
}

// Holds an index within 0..count-1: Held(7, 5) gives 4 and Held(-1, 5) gives 0.
static int Held(int value, int count) {
    if (value < 0) return 0;
    return value >= count ? count - 1 : value;
}

template <int N>
static void CopyWord(char (&buffer)[N], const char* word) {
    // snprintf cuts the word to the buffer and always ends it with a terminator.
    std::snprintf(buffer, N, "%s", word);
}

std::string FighterFileText() {
    static_assert(kMakerShots == kStreams && kMakerOptionShots == kOptionShots);
    const MakerState& m = Maker();
    const SampleData& s = Samples();
    // The colour and laser width index the sample name tables below, so they are held within those
    // tables.
    const int colour = Held(m.colour, kSampleColours);
    const int width = Held(m.laser_width_choice, kChoiceCount);
    FighterFileBuffers own = {};
    SharedReadBuffers shared = {};
    CopyWord(shared.name, m.name);
    CopyWord(own.body_image, s.body_names[Held(m.body_row, kSampleBodyRows)][colour]);
    own.spd = ChoiceValue(kMoveSpeedValues, m.speed_choice);
    own.pow = ChoiceValue(kPowerValues, m.power_choice);
    own.scount = ChoiceValue(kRateValues, m.rate_choice);
    own.shot_spd = ChoiceValue(kShotSpeedValues, m.shot_speed_choice);
    // The acceleration is stored as ten times the choice: choice 3 writes 30.
    own.accel = m.accel_choice * 10;
    // The copies take the destination's size, which matches the record's arrays because of the
    // static_assert on the counts.
    std::memcpy(own.sx, m.shot_x, sizeof own.sx);
    std::memcpy(own.sy, m.shot_y, sizeof own.sy);
    std::memcpy(own.theta, m.shot_angle, sizeof own.theta);
    std::memcpy(own.theta_move, m.shot_turn, sizeof own.theta_move);
    own.theta_plus = m.sweep_step;
    own.theta_min = m.sweep_min;
    own.theta_max = m.sweep_max;
    own.move_count = m.sweep_count;
    shared.shot_sr = 2;
    CopyWord(shared.shot_image, m.shot_type == 1 ? s.beam_names[colour] : s.solid_names[colour]);
    CopyWord(own.bomb_image, s.bomb_name);
    own.stock = m.stock;
    // Choice 0 turns the laser on, so the file flag is 1 exactly then. The option and lock flags
    // follow the same rule.
    own.laser = m.laser_choice == 0 ? 1 : 0;
    own.laser_r = kLaserWidthValues[width];
    CopyWord(own.laser_beam, s.laser_names[width][colour]);
    own.root_size[0] = own.root_size[1] = kLaserBottomCellSize;
    CopyWord(own.laser_root, s.bottom_names[width][colour]);
    own.tip_size[0] = own.tip_size[1] = kLaserTopCellSizes[width];
    CopyWord(own.laser_tip, s.top_names[width][colour]);
    own.laser_spd = ChoiceValue(kLaserSpeedValues, m.laser_speed_choice);
    own.option = m.option_choice == 0 ? 1 : 0;
    own.set1[0] = m.option_x[0];
    own.set1[1] = m.option_y[0];
    own.set2[0] = m.option_x[1];
    own.set2[1] = m.option_y[1];
    own.option_scount = ChoiceValue(kOptionRateValues, m.option_rate_choice);
    own.option_spd = ChoiceValue(kOptionShotSpeedValues, m.option_shot_speed_choice);
    std::memcpy(own.option_sx, m.option_shot_x, sizeof own.option_sx);
    std::memcpy(own.option_sy, m.option_shot_y, sizeof own.option_sy);
    std::memcpy(own.option_theta, m.option_shot_angle, sizeof own.option_theta);
    own.option_theta_plus = m.option_sweep_step;
    own.option_theta_min = m.option_sweep_min;
    own.option_theta_max = m.option_sweep_max;
    own.lock = m.lock_choice == 0 ? 1 : 0;
    CopyWord(own.option_image, s.option_names[Held(m.option_image, kSampleOptions)]);
    return FormatFighterFile(own, shared);
}

bool WriteFighter() {
    MakerState& m = Maker();
    // Sanitised in place, so the record keeps the name that the file and the list will use.
    SanitizeFighterName(m.name, kDefaultFighterName);
    // the sanitised name always fits: prefix, name and ".txt" take at most 255 bytes
    const std::string path = std::string(kFighterFolderPrefix) + m.name + ".txt";
    // A path too long for the record's field fails before anything is written.
    if (path.size() >= sizeof m.file_path) return false;
    std::memcpy(m.file_path, path.c_str(), path.size() + 1);

    MakeGameFolder(kFighterFolder);  // a folder that cannot be made fails the write below
    if (!WriteGameFile(m.file_path, FighterFileText())) {
        LogFailedSave(m.file_path, LastWriteFailure());
        return false;
    }

    // the list is replaced whole, so a failed save never leaves half a line in it
    std::string list;
    // A list that cannot be read fails the save after the fighter file is already written.
    if (!ReadWholeFile(kFighterListPath, &list)) {
        LogFailedSave(kFighterListPath, "the fighter list cannot be read");
        return false;
    }
    // The last line is ended first, so the new entry always starts a line of its own.
    if (!list.empty() && list.back() != '\n') list.push_back('\n');
    list += "load=";
    list += m.file_path;
    list.push_back('\n');
    if (!WriteGameFile(kFighterListPath, list)) {
        LogFailedSave(kFighterListPath, LastWriteFailure());
        return false;
    }
    return true;
}
