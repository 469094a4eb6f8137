// The fighter file writer.
#include "maker/fighter_writer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/notice.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "platform/platform.h"

static bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
static bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

static bool IsUnsafeSingleByte(unsigned char b) {
    if (b < 0x20 || b == 0x7F || b == ' ') return true;
    // bytes that are no character of their own in Shift-JIS
    if (b == 0x80 || b == 0xA0 || b >= 0xFD) return true;
    return std::strchr("/\\:*?\"<>|", b) != nullptr;
}

void SanitizeFighterName(char* name, const char* fallback) {
    char out[kPathSize] = {};
    int length = 0;
    int i = 0;
    while (i < kPathSize - 1 && name[i] != '\0') {
        const auto b = static_cast<unsigned char>(name[i]);
        if (IsLeadByte(b) && i + 1 < kPathSize - 1 &&
            IsTrailByte(static_cast<unsigned char>(name[i + 1]))) {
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
    while (length > 0 && platform::SjisToUtf8(std::string(out, length)).size() > kLongestFileName) {
        int last = 0;  // where the last whole character starts
        for (int k = 0; k < length;) {
            last = k;
            k += IsLeadByte(static_cast<unsigned char>(out[k])) && k + 1 < length ? 2 : 1;
        }
        length = last;
        out[length] = '\0';
    }
    bool only_dots = true;
    for (int k = 0; k < length; k++) {
        if (out[k] != '.') only_dots = false;
    }
    if (length == 0 || only_dots) {
        std::snprintf(out, sizeof out, "%s", fallback);
    }
    std::memcpy(name, out, kPathSize);
}

static void Appendf(std::string* text, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
static void Appendf(std::string* text, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0) text->append(line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1);
}

static int Held(int value, int count) {
    if (value < 0) return 0;
    return value >= count ? count - 1 : value;
}

static void AppendList(std::string* text, const char* key, const int* values, int count) {
    Appendf(text, "%s=", key);
    for (int i = 0; i < count; i++) Appendf(text, i == 0 ? "%d" : ",%d", values[i]);
    text->push_back('\n');
}

std::string FighterFileText() {
    const MakerState& m = Maker();
    const SampleData& s = Samples();
    const int colour = Held(m.colour, kSampleColours);
    const int width = Held(m.laser_width_choice, kChoiceCount);
    std::string text;
    Appendf(&text, "name=%s\n", m.name);
    Appendf(&text, "image=%s\n", s.body_names[Held(m.body_row, kSampleBodyRows)][colour]);
    Appendf(&text, "spd=%d\n", ChoiceValue(kMoveSpeedValues, m.speed_choice));
    Appendf(&text, "pow=%d\n", ChoiceValue(kPowerValues, m.power_choice));
    Appendf(&text, "scount=%d\n", ChoiceValue(kRateValues, m.rate_choice));
    Appendf(&text, "spd=%d\n", ChoiceValue(kShotSpeedValues, m.shot_speed_choice));
    Appendf(&text, "accel=%d\n", m.accel_choice * 10);
    AppendList(&text, "sx", m.shot_x, kMakerShots);
    AppendList(&text, "sy", m.shot_y, kMakerShots);
    AppendList(&text, "theta", m.shot_angle, kMakerShots);
    AppendList(&text, "theta_move", m.shot_turn, kMakerShots);
    Appendf(&text, "theta_plus=%d\n", m.sweep_step);
    Appendf(&text, "theta_min=%d\n", m.sweep_min);
    Appendf(&text, "theta_max=%d\n", m.sweep_max);
    Appendf(&text, "move_count=%d\n", m.sweep_count);
    Appendf(&text, "sr=2\n");
    Appendf(&text, "image=%s\n", m.shot_type == 1 ? s.beam_names[colour] : s.solid_names[colour]);
    Appendf(&text, "bomb=%s\n", s.bomb_name);
    Appendf(&text, "stock=%d\n", m.stock);
    Appendf(&text, "laser=%d\n", m.laser_choice == 0 ? 1 : 0);
    if (m.laser_choice == 0) {
        const int top = kLaserTopCellSizes[width];
        Appendf(&text, "r=%d\n", kLaserWidthValues[width]);
        Appendf(&text, "image1=%s\n", s.laser_names[width][colour]);
        Appendf(&text, "size=%d,%d\n", kLaserBottomCellSize, kLaserBottomCellSize);
        Appendf(&text, "image2=%s\n", s.bottom_names[width][colour]);
        Appendf(&text, "size=%d,%d\n", top, top);
        Appendf(&text, "image3=%s\n", s.top_names[width][colour]);
        Appendf(&text, "spd=%d\n", ChoiceValue(kLaserSpeedValues, m.laser_speed_choice));
    }
    Appendf(&text, "option=%d\n", m.option_choice == 0 ? 1 : 0);
    if (m.option_choice == 0) {
        Appendf(&text, "set1=%d,%d\n", m.option_x[0], m.option_y[0]);
        Appendf(&text, "set2=%d,%d\n", m.option_x[1], m.option_y[1]);
        Appendf(&text, "scount=%d\n", ChoiceValue(kOptionRateValues, m.option_rate_choice));
        Appendf(&text, "spd=%d\n", ChoiceValue(kOptionShotSpeedValues, m.option_shot_speed_choice));
        AppendList(&text, "sx", m.option_shot_x, kMakerOptionShots);
        AppendList(&text, "sy", m.option_shot_y, kMakerOptionShots);
        AppendList(&text, "theta", m.option_shot_angle, kMakerOptionShots);
        Appendf(&text, "theta_plus=%d\n", m.option_sweep_step);
        Appendf(&text, "theta_min=%d\n", m.option_sweep_min);
        Appendf(&text, "theta_max=%d\n", m.option_sweep_max);
        Appendf(&text, "lock=%d\n", m.lock_choice == 0 ? 1 : 0);
        Appendf(&text, "image=%s\n", s.option_names[Held(m.option_image, kSampleOptions)]);
    }
    return text;
}

bool WriteFighter() {
    MakerState& m = Maker();
    SanitizeFighterName(m.name, kDefaultFighterName);
    // the sanitised name always fits: prefix, name and ".txt" take at most 255 bytes
    const std::string path = std::string(kFighterFolderPrefix) + m.name + ".txt";
    if (path.size() >= sizeof m.file_path) return false;
    std::memcpy(m.file_path, path.c_str(), path.size() + 1);

    MakeGameFolder(kFighterFolder);  // a folder that cannot be made fails the write below
    if (!WriteGameFile(m.file_path, FighterFileText())) {
        LogFailedSave(m.file_path, LastWriteFailure());
        return false;
    }

    // the list is replaced whole, so a failed save never leaves half a line in it
    std::string list;
    if (!ReadWholeFile(kFighterListPath, &list)) {
        LogFailedSave(kFighterListPath, "the fighter list cannot be read");
        return false;
    }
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
