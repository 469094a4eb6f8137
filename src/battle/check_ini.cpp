// Reading and writing check.ini.
#include "battle/check_ini.h"

#include <cstdio>
#include <cstring>

#include "core/file_io.h"

std::string FormatCheckIni(const CheckIni& values) {
    char text[128];
    // For example, {2, 5, -1} becomes "jiki=2\nenemy=5\nbgm=-1\n". snprintf cuts anything past 127
    // characters.
    std::snprintf(text, sizeof text, "jiki=%d\nenemy=%d\nbgm=%d\n", values.fighter, values.enemy,
                  values.music);
    return text;
}

// The value of "key=%d" on the line starting at `line`; 0 when the line does not match.
static int ReadValue(const char* line, const char* key) {
    const size_t key_length = std::strlen(key);
    // The key must be followed directly by '=', so "jiki =3" or "jikiX=3" gives 0.
    if (std::strncmp(line, key, key_length) != 0 || line[key_length] != '=') return 0;
    int value = 0;
    if (std::sscanf(line + key_length + 1, "%d", &value) != 1) return 0;
    return value;
}

bool ReadCheckIni(const char* path, CheckIni* out) {
    std::string text;
    if (!ReadWholeFile(path, &text)) return false;
    const char* const keys[] = {"jiki", "enemy", "bgm"};
    int* const fields[] = {&out->fighter, &out->enemy, &out->music};
    size_t start = 0;
    // Each line is tied to one key by its place: the first line is jiki, then enemy, then bgm. A
    // key on the wrong line reads as 0.
    for (int i = 0; i < 3; i++) {
        *fields[i] = 0;
        // A file shorter than three lines leaves the remaining values 0.
        if (start >= text.size()) continue;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        *fields[i] = ReadValue(line.c_str(), keys[i]);
        start = end + 1;
    }
    return true;
}

bool WriteCheckIni(const char* path, const CheckIni& values) {
    return WriteGameFile(path, FormatCheckIni(values));
}
