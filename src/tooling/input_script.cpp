// Reading input scripts and the names of keys and joypad buttons in them.
#include "tooling/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/harness.h"
#include "platform/platform.h"

namespace {

// A key's script name and its code. kKeyNames is searched by name when a script is read and by
// code when a recording is written.
struct NamedKey {
    const char* name;
    int code;
};

// DirectInput codes by name; the first name of a code is the one the recorder writes.
const NamedKey kKeyNames[] = {
    {"ESCAPE", 0x01}, {"1", 0x02},         {"2", 0x03},      {"3", 0x04},      {"4", 0x05},
    {"5", 0x06},      {"6", 0x07},         {"7", 0x08},      {"8", 0x09},      {"9", 0x0A},
    {"0", 0x0B},      {"BACKSPACE", 0x0E}, {"TAB", 0x0F},    {"Q", 0x10},      {"W", 0x11},
    {"E", 0x12},      {"R", 0x13},         {"T", 0x14},      {"Y", 0x15},      {"U", 0x16},
    {"I", 0x17},      {"O", 0x18},         {"P", 0x19},      {"RETURN", 0x1C}, {"LCONTROL", 0x1D},
    {"A", 0x1E},      {"S", 0x1F},         {"D", 0x20},      {"F", 0x21},      {"G", 0x22},
    {"H", 0x23},      {"J", 0x24},         {"K", 0x25},      {"L", 0x26},      {"LSHIFT", 0x2A},
    {"Z", 0x2C},      {"X", 0x2D},         {"C", 0x2E},      {"V", 0x2F},      {"B", 0x30},
    {"N", 0x31},      {"M", 0x32},         {"RSHIFT", 0x36}, {"SPACE", 0x39},  {"F1", 0x3B},
    {"F2", 0x3C},     {"F3", 0x3D},        {"F4", 0x3E},     {"F5", 0x3F},     {"F6", 0x40},
    {"F7", 0x41},     {"F8", 0x42},        {"F9", 0x43},     {"F10", 0x44},    {"F11", 0x57},
    {"F12", 0x58},    {"UP", 0xC8},        {"PGUP", 0xC9},   {"LEFT", 0xCB},   {"RIGHT", 0xCD},
    {"DOWN", 0xD0},   {"PGDN", 0xD1},
};

// A joypad button's script name and its single bit in the pad mask that the script builds.
struct NamedPad {
    const char* name;
    int bit;
};

const NamedPad kPadNames[] = {
    {"PADDOWN", 0x0001}, {"PADLEFT", 0x0002}, {"PADRIGHT", 0x0004}, {"PADUP", 0x0008},
    {"PAD1", 0x0010},    {"PAD2", 0x0020},    {"PAD3", 0x0040},     {"PAD4", 0x0080},
    {"PAD5", 0x0100},    {"PAD6", 0x0200},    {"PAD7", 0x0400},     {"PAD8", 0x0800},
    {"PAD9", 0x1000},    {"PAD10", 0x2000},
};

// Names are matched after upper-casing, so "escape", "Escape" and "ESCAPE" all match. Each char
// goes through unsigned char so bytes above 127 reach toupper as non-negative values.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Accepts only plain decimal digits, so a sign, a blank or a hex prefix fails. Both strtoll's
// overflow errno and the max bound reject: "300" against 255 fails while "255" passes.
bool ParseNumber(const std::string& text, long long max, long long* out) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || value > max) return false;
    *out = value;
    return true;
}

// Newlines never reach here, since ParseInputScript splits lines on them first. '\r' counts as
// blank, so files with CRLF line ends parse.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A '#' at the start of a line or after a blank starts a comment, so a typed text may hold '#'.
std::string StripComment(const std::string& line) {
    // In "7 type a#b # note" the first '#' follows 'a' and is kept, and the second follows a blank
    // and cuts the line to "7 type a#b ".
    for (size_t i = 0; i < line.size(); i++) {
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    return s;
}

// Splits off the next blank-separated word of `rest`.
std::string NextWord(std::string* rest) {
    // Leading blanks are skipped, but the blank that ends the word stays at the front of `rest`,
    // and the type verb relies on that. It returns an empty string once only blanks remain.
    size_t start = 0;
    while (start < rest->size() && IsBlank((*rest)[start])) start++;
    size_t end = start;
    while (end < rest->size() && !IsBlank((*rest)[end])) end++;
    std::string word = rest->substr(start, end - start);
    *rest = rest->substr(end);
    return word;
}

}  // namespace

// Table names are tried first. Otherwise "KEY" followed by a number up to 255 is taken as the code
// itself: "key57" gives 57, while "KEY" alone or "KEY256" fails.
bool KeyCodeFromName(const std::string& name, int* code) {
    const std::string upper = Upper(name);
    for (const NamedKey& key : kKeyNames) {
        if (upper == key.name) {
            *code = key.code;
            return true;
        }
    }
    if (upper.rfind("KEY", 0) == 0) {
        long long value;
        if (ParseNumber(upper.substr(3), 255, &value)) {
            *code = static_cast<int>(value);
            return true;
        }
    }
    return false;
}

// Inverse of KeyCodeFromName: a code with no table name comes back as "KEY" plus its decimal
// value, which KeyCodeFromName reads back, so any code from 0 to 255 survives a recording.
std::string KeyNameFromCode(int code) {
    for (const NamedKey& key : kKeyNames) {
        if (key.code == code) return key.name;
    }
    return "KEY" + std::to_string(code);
}

// Case-insensitive like key names, but with no numeric fallback.
bool PadBitFromName(const std::string& name, int* bit) {
    const std::string upper = Upper(name);
    for (const NamedPad& pad : kPadNames) {
        if (upper == pad.name) {
            *bit = pad.bit;
            return true;
        }
    }
    return false;
}

// Gives an empty string for any value that is not one of the table's single bits, such as two bits
// together.
std::string PadNameFromBit(int bit) {
    for (const NamedPad& pad : kPadNames) {
        if (pad.bit == bit) return pad.name;
    }
    return "";
}

// The script is reset first, so after a failure it holds whatever the lines before the bad one
// added, and `error` names the bad line counting from 1.
bool ParseInputScript(const std::string& text, InputScript* script, std::string* error) {
    *script = InputScript{};
    size_t line_start = 0;
    int line_number = 0;
    // A final '\n' ends the loop instead of yielding an extra empty line.
    while (line_start < text.size()) {
        size_t line_end = text.find('\n', line_start);
        if (line_end == std::string::npos) line_end = text.size();
        const std::string raw = text.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        line_number++;
        auto fail = [&](const std::string& why) {
            *error =
                "line " + std::to_string(line_number) + ": " + why + " ('" + TrimRight(raw) + "')";
            return false;
        };

        std::string rest = StripComment(raw);
        const std::string first = NextWord(&rest);
        // Blank and comment-only lines are skipped, but they still count toward the line number in
        // errors.
        if (first.empty()) continue;
        if (first == "seed") {
            long long seed;
            const std::string value = NextWord(&rest);
            // Exactly one number must follow, so "seed 1 2" fails on the extra word.
            if (!ParseNumber(value, 0xFFFFFFFFLL, &seed) || !NextWord(&rest).empty()) {
                return fail("seed needs one number from 0 to 4294967295");
            }
            script->has_seed = true;
            script->seed = static_cast<unsigned int>(seed);
            continue;
        }
        if (IsBattleSetupWord(first)) {
            std::string why;
            // The rest of the line, with trailing blanks trimmed, goes to the battle setup parser,
            // which gives its own reason on failure.
            if (!ParseBattleSetupLine(first, TrimRight(rest), &script->battle, &why)) {
                return fail(why);
            }
            continue;
        }
        long long pass;
        if (!ParseNumber(first, 1LL << 40, &pass)) {
            return fail("a line starts with a pass number, 'seed' or a battle's setup");
        }
        const std::string verb = NextWord(&rest);
        ScriptEvent event{pass, ScriptEventKind::kKeyDown, 0, ""};
        if (verb == "type") {
            // the rest of the line, after one blank, is the text
            event.kind = ScriptEventKind::kType;
            // NextWord leaves the separating blank in `rest`, and substr(1) drops exactly that one
            // blank. So "5 type  hi" yields " hi" with the second blank kept, and trailing blanks
            // are trimmed.
            event.text = TrimRight(rest.empty() ? rest : rest.substr(1));
            script->events.push_back(event);
            continue;
        }
        const std::string object = NextWord(&rest);
        // Every verb other than type takes at most one object word.
        if (!NextWord(&rest).empty()) return fail("too many words");
        if (verb == "check") {
            if (object.size() != 16 ||
                object.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                return fail("check needs a hash of 16 hex digits");
            }
            event.kind = ScriptEventKind::kCheck;
            event.text = object;
            // Hex digits are lowered, so a hash written in upper case is stored the same as one in
            // lower case.
            for (char& c : event.text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            script->events.push_back(event);
        } else if (verb == "cancel") {
            if (!object.empty()) return fail("cancel takes nothing after it");
            event.kind = ScriptEventKind::kCancel;
            script->events.push_back(event);
        } else if (verb == "pad") {
            if (object == "connect") {
                event.kind = ScriptEventKind::kPadConnect;
            } else if (object == "disconnect") {
                event.kind = ScriptEventKind::kPadDisconnect;
            } else {
                return fail("pad is followed by connect or disconnect");
            }
            script->events.push_back(event);
        } else if (verb == "down" || verb == "up" || verb == "press") {
            if (object.empty()) return fail(verb + " needs a key or joypad button");
            int code;
            bool is_pad = false;
            // Pad names are looked up before key names. A pad bit travels in the event's code
            // field just as a key code does.
            if (PadBitFromName(object, &code)) {
                is_pad = true;
            } else if (!KeyCodeFromName(object, &code)) {
                return fail("unknown key or button '" + object + "'");
            }
            const ScriptEventKind down =
                is_pad ? ScriptEventKind::kPadDown : ScriptEventKind::kKeyDown;
            const ScriptEventKind up = is_pad ? ScriptEventKind::kPadUp : ScriptEventKind::kKeyUp;
            event.code = code;
            event.kind = (verb == "up") ? up : down;
            script->events.push_back(event);
            // "10 press Z" becomes down Z at pass 10 and up Z at pass 11, so the key is held for
            // exactly one pass.
            if (verb == "press") {
                event.pass = pass + 1;
                event.kind = up;
                script->events.push_back(event);
            }
        } else {
            return fail("unknown event '" + verb + "'");
        }
    }
    // The stable sort keeps file order among events of one pass, so "5 down A" then "5 up A" still
    // press before releasing. A press's release, pushed straight after its down, lands among the
    // next pass's events in the order it was read.
    std::stable_sort(script->events.begin(), script->events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
    return true;
}

// Returns false for type, cancel and check events, leaving them to the caller. Pad events update
// the running mask in *pad_bits and hand the whole mask to the device, not just the one bit.
bool PressScriptInput(const ScriptEvent& event, const ScriptDevices& devices, int* pad_bits) {
    switch (event.kind) {
        case ScriptEventKind::kKeyDown:
        case ScriptEventKind::kKeyUp:
            devices.key(event.code, event.kind == ScriptEventKind::kKeyDown);
            return true;
        case ScriptEventKind::kPadConnect:
        case ScriptEventKind::kPadDisconnect:
            devices.pad_connected(event.kind == ScriptEventKind::kPadConnect);
            return true;
        case ScriptEventKind::kPadDown:
        case ScriptEventKind::kPadUp:
            *pad_bits = event.kind == ScriptEventKind::kPadDown ? *pad_bits | event.code
                                                                : *pad_bits & ~event.code;
            devices.pad_bits(*pad_bits);
            return true;
        default:
            return false;
    }
}

// Reads the player's current keys and pad and compares them with keys_, pad_connected_ and
// pad_bits_ from the previous call. It writes one line, prefixed by the pass, for each difference
// and updates those fields, so a pass with no change yields an empty string.
std::string InputChanges::Lines(long long pass) {
    std::string lines;
    const std::string prefix = std::to_string(pass) + " ";
    // the player's input: a replay being watched is not the player's
    char keys[256] = {};
    int pad_count = 0;
    int pad_state = 0;
    platform::ReadPlayerInput(keys, &pad_count, &pad_state);
    for (int k = 0; k < 256; k++) {
        // A key counts as down only when its byte is exactly 1.
        const bool down = keys[k] == 1;
        if (down != (keys_[k] == 1)) {
            lines += prefix + (down ? "down " : "up ") + KeyNameFromCode(k) + "\n";
            keys_[k] = down ? 1 : 0;
        }
    }
    const bool connected = pad_count >= 1;
    if (connected != pad_connected_) {
        lines += prefix + (connected ? "pad connect\n" : "pad disconnect\n");
        pad_connected_ = connected;
    }
    // a detached pad keeps its buttons as they were
    const int bits = connected ? pad_state : pad_bits_;
    // Walks the 14 bits from 0x0001 to 0x2000 that kPadNames names, so higher bits of pad_state
    // are never written. If the previous mask was 0x0010 and the new one is 0x0011, one "down
    // PADDOWN" line results.
    for (int bit = 1; bit <= 0x2000; bit <<= 1) {
        if ((bits & bit) != (pad_bits_ & bit)) {
            lines += prefix + ((bits & bit) ? "down " : "up ") + PadNameFromBit(bit) + "\n";
        }
    }
    pad_bits_ = bits;
    return lines;
}
