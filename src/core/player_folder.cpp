// The player's game folder, made and kept up to date from a default game folder.
#include "core/player_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/file_io.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

bool Ends(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the game writes into its folder: a default folder that was played in holds them too, and
// they are the player's, never the default's. (And what the build leaves beside the game: the
// desktop's icon, the generator's stamp.)
bool WrittenByTheGame(const std::string& relative) {
    static const char* const kExact[] = {"system.ini", "check.ini",         "window.ini",
                                         "data/error.txt", kCopiedRecordName, "telum.png",
                                         "data/.contentgen-stamp"};
    for (const char* name : kExact) {
        if (relative == name) return true;
    }
    if (relative.rfind("screenshots/", 0) == 0) return true;
    // battle replays: the last battle's, and those kept beside each ranking
    const std::string folder = platform::FsString(platform::FsPath(relative).parent_path().filename());
    if (relative.rfind("replays/", 0) == 0 || Ends(folder, "-replays") ||
        Ends(folder, std::string("-replays") + kSwapInSuffix) ||
        Ends(folder, std::string("-replays") + kSwappedOutSuffix)) {
        return true;
    }
    const std::string name = platform::FsString(platform::FsPath(relative).filename());
    // rankings, and what a killed write left
    return name == "score.txt" || name.find(".tmp-") != std::string::npos;
}

struct Stamp {
    long long size = -1;
    long long mtime_ns = 0;
    bool operator==(const Stamp&) const = default;
};

bool StampOf(const std::string& path, Stamp* stamp) {
#if defined(_WIN32)
    // no nanoseconds in the C library's stat there: the file system's own clock, in its 100 ns
    std::error_code ec;
    const fs::path file = platform::FsPath(path);
    if (!fs::is_regular_file(file, ec)) return false;
    const auto size = fs::file_size(file, ec);
    const auto modified = fs::last_write_time(file, ec);
    if (ec) return false;
    stamp->size = static_cast<long long>(size);
    stamp->mtime_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
#else
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp->size = st.st_size;
    stamp->mtime_ns = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
#endif
    return true;
}

// mkdir with a mode where the system has modes.
int MakeFolder(const char* path, int mode) {
#if defined(_WIN32)
    (void)mode;
    return mkdir(path);
#else
    return mkdir(path, static_cast<mode_t>(mode));
#endif
}

// One copy the game made: the source as it was then, and the copy as the file system kept it
// (a coarse clock may round the time it was given).
struct Copied {
    Stamp source;
    Stamp copy;
};
using Record = std::map<std::string, Copied>;

Record ReadRecord(const std::string& path) {
    Record record;
    std::string text;
    if (!ReadNamedFile(path.c_str(), &text)) return record;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Copied copied;
        std::string name;
        if (!(fields >> copied.source.size >> copied.source.mtime_ns >> copied.copy.mtime_ns)) {
            continue;
        }
        copied.copy.size = copied.source.size;
        fields.get();  // the space before the path, which may hold spaces of its own
        std::getline(fields, name);
        if (!name.empty()) record[name] = copied;
    }
    return record;
}

std::string RecordText(const Record& record) {
    std::string text;
    for (const auto& [name, copied] : record) {
        text += std::to_string(copied.source.size) + " " +
                std::to_string(copied.source.mtime_ns) + " " +
                std::to_string(copied.copy.mtime_ns) + " " + name + "\n";
    }
    return text;
}

std::string Failure(const std::string& what, const std::string& path, int error) {
    return "cannot " + what + " " + path + ": " + std::strerror(error);
}

// Makes a folder and its missing parents; the parents get `parent_mode`, the folder itself the
// usual mode.
bool MakeFolders(const fs::path& folder, int parent_mode, std::string* error) {
    struct stat st;
    const std::string host = platform::FsString(folder);
    if (stat(host.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        *error = Failure("make the folder", host, ENOTDIR);
        return false;
    }
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !MakeFolders(parent, parent_mode, error)) {
        return false;
    }
    if (MakeFolder(host.c_str(), parent_mode) != 0 && errno != EEXIST) {
        *error = Failure("make the folder", host, errno);
        return false;
    }
    return true;
}

// Copies a file through a temporary one renamed over the target, so an interrupted copy never
// leaves half a file; the copy takes the source's modification time and the usual file mode
// (never the source's, which an install may have made read-only).
bool CopyFile(const std::string& from, const std::string& to, Stamp* copied, std::string* error) {
    const std::string folder = platform::FsString(platform::FsPath(to).parent_path());
    std::string temp = folder + "/" + kTemporaryName + "XXXXXX";
    const int reserved = mkstemp(temp.data());
    if (reserved < 0) {
        *error = Failure("write into", folder, errno);
        return false;
    }
    close(reserved);
    std::error_code ec;
    fs::copy_file(platform::FsPath(from), platform::FsPath(temp),
                  fs::copy_options::overwrite_existing, ec);
#if !defined(_WIN32)
    const mode_t mask = umask(0);
    umask(mask);
    // the player can always read and change their copy, whatever the mask takes away (the
    // browser's C library starts with a mask of 0777)
    if (!ec) fs::permissions(temp, static_cast<fs::perms>((0666 & ~mask) | 0600), ec);
#endif
    if (!ec) {
        const fs::file_time_type modified = fs::last_write_time(platform::FsPath(from), ec);
        if (!ec) fs::last_write_time(platform::FsPath(temp), modified, ec);
    }
    if (!ec && !platform::RenameReplacing(temp.c_str(), to.c_str())) {
        ec.assign(errno, std::generic_category());
    }
    if (ec) {
        unlink(temp.c_str());
        *error = "cannot copy " + from + " to " + to + ": " + ec.message();
        return false;
    }
    // the time read back, as the file system keeps it
    return StampOf(to, copied) || (*error = Failure("read", to, errno), false);
}

}  // namespace

std::string InstalledGameFolder() {
    std::error_code ec;
    const std::string program = platform::ProgramPath();
    if (program.empty()) return "";
    // <prefix>/bin/telum -> <prefix>/share/telum
    const fs::path folder =
        platform::FsPath(program).parent_path().parent_path() / "share" / "telum";
    if (!fs::is_regular_file(folder / "data" / "load" / "jiki.txt", ec)) return "";
    return platform::FsString(folder);
}

std::string GameFolderBesideProgram() {
    const std::string program = platform::ProgramPath();
    if (program.empty()) return "";
    std::error_code ec;
    const fs::path folder = platform::FsPath(program).parent_path() / "game";
    if (!fs::is_regular_file(folder / "data" / "load" / "jiki.txt", ec)) return "";
    return platform::FsString(folder);
}

bool FolderWritable(const std::string& folder) {
    std::string probe = folder + "/" + kTemporaryName + "XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::string PlayerFolderPath() {
    const std::string data = platform::UserDataFolder();
    return data.empty() ? "" : data + "/telum";
}

bool UpdatePlayerFolder(const std::string& source, const std::string& player, std::string* error) {
    const fs::path to = platform::FsPath(player);
    if (!MakeFolders(to.parent_path(), 0700, error) || !MakeFolders(to, 0777, error)) return false;
    const std::string record_path = platform::FsString(to / kCopiedRecordName);
    Record record = ReadRecord(record_path);
    bool changed = false;
    bool ok = true;

    std::error_code ec;
    const fs::path from = platform::FsPath(source);
    fs::recursive_directory_iterator walk(from, fs::directory_options::skip_permission_denied,
                                          ec);
    for (; ok && !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::path relative = walk->path().lexically_relative(from);
        const std::u8string generic = relative.generic_u8string();
        const std::string name(generic.begin(), generic.end());
        std::error_code type_ec;
        if (walk->is_directory(type_ec)) {
            if (name == "screenshots") walk.disable_recursion_pending();
            ok = MakeFolders(to / relative, 0777, error);
            continue;
        }
        if (!walk->is_regular_file(type_ec) || WrittenByTheGame(name)) continue;
        Stamp now;
        if (!StampOf(platform::FsString(walk->path()), &now)) continue;
        const std::string target = platform::FsString(to / relative);
        Stamp target_stamp;
        const bool present = StampOf(target, &target_stamp);
        const auto known = record.find(name);
        bool copy = !present;
        if (present && known == record.end() && target_stamp == now) {
            // copied before the record was written: the game's own
            record[name] = {now, target_stamp};
            changed = true;
        } else if (present && known != record.end() && target_stamp == known->second.copy) {
            // untouched since it was copied: it follows the default's changes
            copy = !(now == known->second.source);
        }
        if (!copy) continue;
        Copied copied{now, {}};
        ok = CopyFile(platform::FsString(walk->path()), target, &copied.copy, error);
        if (ok) record[name] = copied;
        changed = changed || ok;
    }
    if (ec && ok) {
        *error = Failure("read the game folder", source, ec.value());
        ok = false;
    }
    if (changed && !WriteNamedFile(record_path.c_str(), RecordText(record)) && ok) {
        *error = "cannot write " + record_path + ": " + LastWriteFailure();
        ok = false;
    }
    return ok;
}
