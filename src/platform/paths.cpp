// Paths from data files, resolved as Windows resolved them. Content made on Windows writes its
// paths in Shift-JIS with '\' and in any letter case; unpacked on Linux, its names are UTF-8 (what
// unzip and file managers make today) or the raw Shift-JIS bytes (older tools), and Linux names
// are case-sensitive. Each part of a path is looked for in turn: the exact bytes, then the UTF-8
// form, then any name of the folder equal to either without regard to ASCII letter case. A part
// found nowhere takes its UTF-8 form, so files the game creates get UTF-8 names on disk.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::PathMatch;

// A name's key for matching: its UTF-8 form (a name that is not valid UTF-8 is taken as raw
// Shift-JIS) with the ASCII letters in lower case. UTF-8 never puts an ASCII byte inside a
// character, so folding bytes is safe here (it would not be on Shift-JIS, whose second bytes
// include the letters).
std::string MatchKey(const std::string& name, bool is_sjis) {
    std::string utf8 = name;
    if (is_sjis) {
        platform::internal::SjisToUtf8Exact(name, &utf8);
    }
    for (char& c : utf8) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return utf8;
}

bool ValidUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const size_t length = b < 0x80           ? 1
                              : (b >> 5) == 0x6  ? 2
                              : (b >> 4) == 0xE  ? 3
                              : (b >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; k++) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

struct Listed {
    std::string key;
    std::string name;
};

// Folder listings, read once each and kept until something is written.
std::map<std::string, std::vector<Listed>> listings;

const std::vector<Listed>& Listing(const std::string& folder) {
    auto found = listings.find(folder);
    if (found != listings.end()) return found->second;
    std::vector<Listed> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            names.push_back({MatchKey(name, !ValidUtf8(name)), name});
        }
        closedir(dir);
    }
    // two names that differ only in case: the first in byte order is taken, on every machine
    std::sort(names.begin(), names.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return listings.emplace(folder, std::move(names)).first->second;
}

bool Exists(const std::string& path) {
    struct stat info {};
#if defined(_WIN32)
    return stat(path.empty() ? "." : path.c_str(), &info) == 0;  // no links to stop at there
#else
    return lstat(path.empty() ? "." : path.c_str(), &info) == 0;
#endif
}

platform::PathObserver path_observer = nullptr;

// The parts of a Shift-JIS path between its separators ('/' or '\', but never the second byte of
// a double-byte character, which may be 0x5C).
std::vector<std::string> SplitSjisPath(const std::string& path) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < path.size(); ++i) {
        const auto b = static_cast<unsigned char>(path[i]);
        if (platform::internal::IsSjisLead(b) && i + 1 < path.size()) {
            parts.back() += path.substr(i, 2);
            ++i;
        } else if (b == '\\' || b == '/') {
            parts.emplace_back();
        } else {
            parts.back() += path[i];
        }
    }
    return parts;
}

}  // namespace

namespace platform {

void SetPathObserver(PathObserver observer) { path_observer = observer; }

void ForgetFolderListings() { listings.clear(); }

std::string HostPathFromSjis(const char* path) {
    if (path == nullptr) return "";
    const std::vector<std::string> parts = SplitSjisPath(path);
    std::string host;
    PathMatch worst = PathMatch::kExact;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i > 0) host += '/';
        const std::string folder = host.empty() ? "." : host;
        if (part.empty() || part == "." || part == "..") {
            host += part;
            continue;
        }
        if (Exists(host + part)) {
            host += part;
            continue;
        }
        std::string utf8;
        const bool converted = internal::SjisToUtf8Exact(part, &utf8) && utf8 != part;
        if (converted && Exists(host + utf8)) {
            host += utf8;
            worst = std::max(worst, PathMatch::kByEncoding);
            continue;
        }
        const std::string key = MatchKey(part, true);
        const std::string raw_key = MatchKey(part, false);
        const Listed* match = nullptr;
        for (const Listed& listed : Listing(folder)) {
            if (listed.key == key || listed.key == raw_key) {
                match = &listed;
                break;
            }
        }
        if (match != nullptr) {
            host += match->name;
            worst = std::max(worst, PathMatch::kByCase);
            continue;
        }
        // nowhere on disk: a file the game makes gets the UTF-8 name
        host += converted ? utf8 : part;
    }
    if (worst != PathMatch::kExact && path_observer != nullptr) path_observer(path, host, worst);
    return host;
}

}  // namespace platform
