// Reading of a design's texts.txt and the per-design table of the texts it gives.
#include "design/design_texts.h"

#include <string>

#include "core/data_files.h"
#include "core/settings.h"
#include "core/table_sizes.h"

// The key of each group: its name, how many items it has and whether the key carries the item's
// number (from 1).
struct TextGroupKey {
    const char* name;
    int items;
    bool numbered;
};

static constexpr TextGroupKey kGroupKeys[kTextGroups] = {
    {"title", kTitleItems, true},
    {"help", kHelpItems, true},
    {"option", kOptionItems, true},
    {"pause", kPauseItems, true},
    {"maker_body", kMakerHelpLines[0], true},
    {"maker_shot", kMakerHelpLines[1], true},
    {"maker_laser", kMakerHelpLines[2], true},
    {"maker_option", kMakerHelpLines[3], true},
    {"maker_save", kMakerHelpLines[4], true},
    {"maker_back", 1, false},
    {"maker_next", 1, false},
    {"maker_save_failed", 1, false},
    {"replay", kReplayTextItems, true},
    {"result", kResultTextItems, true},
    {"select", kSelectTextItems, true},
};

// The largest group: the maker's shot and option stages.
static constexpr int kMaxTextItems = 11;

static constexpr bool GroupsFit() {
    for (const TextGroupKey& k : kGroupKeys) {
        if (k.items > kMaxTextItems) return false;
    }
    return true;
}
static_assert(GroupsFit(), "a text group has more items than the table holds");

struct GivenTexts {
    std::string text[kTextGroups][kMaxTextItems];
    bool given[kTextGroups][kMaxTextItems] = {};
};

static GivenTexts design_texts[kMaxDesigns];

// The folder of a Shift-JIS data path with '/' after it ("" for a bare name); either '\' or '/'
// separates folders, but never as the second byte of a double-byte character.
static std::string FolderOf(const char* path) {
    std::string folder;
    size_t kept = 0;
    for (size_t i = 0; path[i] != '\0'; i++) {
        const auto b = static_cast<unsigned char>(path[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && path[i + 1] != '\0') {
            folder += path[i];
            folder += path[++i];
            continue;
        }
        if (b == '\\' || b == '/') {
            folder += '/';
            kept = folder.size();
        } else {
            folder += path[i];
        }
    }
    folder.resize(kept);
    return folder;
}

enum class KeyMatch { kFound, kUnknown, kOutOfRange };

// Splits "name<number>" and finds its group and item; *group is set for a known name even when
// its number is out of range.
static KeyMatch MatchKey(const std::string& key, int* group, int* item) {
    size_t name_end = key.size();
    while (name_end > 0 && key[name_end - 1] >= '0' && key[name_end - 1] <= '9') name_end--;
    const std::string name = key.substr(0, name_end);
    const std::string number = key.substr(name_end);
    for (int g = 0; g < kTextGroups; g++) {
        const TextGroupKey& k = kGroupKeys[g];
        if (name != k.name) continue;
        if (!k.numbered) {
            if (!number.empty()) return KeyMatch::kUnknown;
            *group = g;
            *item = 0;
            return KeyMatch::kFound;
        }
        if (number.empty()) return KeyMatch::kUnknown;
        *group = g;
        // more digits than any group needs is out of range however they read
        const int n = number.size() > 4 ? 0 : std::stoi(number);
        if (n < 1 || n > k.items) return KeyMatch::kOutOfRange;
        *item = n - 1;
        return KeyMatch::kFound;
    }
    return KeyMatch::kUnknown;
}

static void NoteBadKey(const std::string& path, int line, const std::string& key, KeyMatch match,
                       int group) {
    std::string message = "unknown key \"" + key + "\"";
    if (match == KeyMatch::kOutOfRange) {
        const TextGroupKey& k = kGroupKeys[group];
        message += " (" + std::string(k.name) + "1.." + k.name + std::to_string(k.items) + ")";
    }
    NoteDataFinding(path, line, message + ": the line is ignored");
}

void LoadDesignTexts(int index, const char* design_path) {
    if (index < 0 || index >= kMaxDesigns) return;
    GivenTexts& texts = design_texts[index];
    texts = GivenTexts{};
    const std::string path = FolderOf(design_path) + kDesignTextsName;
    DataFile file;
    if (!OpenDataFile(path.c_str(), &file)) return;
    const std::string& bytes = file.bytes;
    int line_number = 0;
    for (size_t start = file.pos; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        line_number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            NoteDataFinding(path, line_number, "no \"=\" on the line: it is ignored");
            continue;
        }
        const std::string key = line.substr(0, equals);
        int group = 0;
        int item = 0;
        const KeyMatch match = MatchKey(key, &group, &item);
        if (match != KeyMatch::kFound) {
            NoteBadKey(path, line_number, key, match, group);
            continue;
        }
        // a repeated key: the last line wins
        texts.text[group][item] = line.substr(equals + 1);
        texts.given[group][item] = true;
    }
}

const char* DesignText(int index, DesignTextGroup group, int item) {
    if (group < 0 || group >= kTextGroups) return nullptr;
    if (item < 0 || item >= kGroupKeys[group].items) return nullptr;
    // as Design(): an index outside the table is design 0
    const GivenTexts& texts = design_texts[(index >= 0 && index < kMaxDesigns) ? index : 0];
    return texts.given[group][item] ? texts.text[group][item].c_str() : nullptr;
}

const char* CurrentDesignText(DesignTextGroup group, int item) {
    return DesignText(Settings().current_design, group, item);
}

const char* CurrentDesignTextOr(DesignTextGroup group, int item, const char* builtin) {
    const char* given = CurrentDesignText(group, item);
    return given != nullptr ? given : builtin;
}

void ClearDesignTexts() {
    for (GivenTexts& texts : design_texts) texts = GivenTexts{};
}
