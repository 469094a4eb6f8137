// Host file access: '\' paths, whole-file reads and crash-safe replacement of player files.
#include "core/file_io.h"

#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

// The open flags the systems spell differently: Windows alone has a text mode (which would turn
// "\r\n" into "\n") and has neither FIFOs nor descriptors to close on exec.
#if defined(_WIN32)
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
// a FIFO would block the open itself without O_NONBLOCK; regular files ignore it
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
#endif

std::string HostPath(const char* path) { return platform::HostPathFromSjis(path); }

bool ReadWholeFile(const char* path, std::string* bytes) {
    const int fd = open(HostPath(path).c_str(), kReadFlags);
    if (fd < 0) return false;
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestDataFile) {
        close(fd);
        return false;
    }
    bytes->clear();
    bytes->reserve(static_cast<size_t>(info.st_size));
    char chunk[8192];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // a file that grows while it is read still ends at the bound
        if (bytes->size() + static_cast<size_t>(got) > static_cast<size_t>(kLargestDataFile)) {
            ok = false;
            break;
        }
        bytes->append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    if (!ok) bytes->clear();
    return ok;
}

bool ReadNamedFile(const char* path, std::string* bytes) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    bytes->clear();
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

static WriteStepHook write_step_hook = nullptr;

void SetWriteStepHook(WriteStepHook hook) { write_step_hook = hook; }

// false (errno set) when the hook makes this step fail.
static bool StepAllowed(WriteStep step, const char* path) {
    if (write_step_hook == nullptr || write_step_hook(step, path)) return true;
    errno = (step == WriteStep::kWrite || step == WriteStep::kSync) ? ENOSPC : EROFS;
    return false;
}

static bool WriteAll(int fd, const std::string& bytes, const char* path) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (!StepAllowed(WriteStep::kWrite, path)) return false;
        const size_t piece = std::min(bytes.size() - done, kWritePiece);
        const ssize_t n = write(fd, bytes.data() + done, piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut as well; a folder that cannot be synced still
// holds the new file, so the write counts as done.
static void SyncFolderOf(const std::string& target, const char* path) {
    if (!StepAllowed(WriteStep::kSyncFolder, path)) return;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    platform::FlushFolderToDisk(folder.c_str());
}

static std::string last_write_failure;

const std::string& LastWriteFailure() { return last_write_failure; }

// Keeps the system's words for the first step that failed; false.
static bool NoteFailure(int error) {
    last_write_failure = std::strerror(error != 0 ? error : EIO);
    return false;
}

// Replaces the file at the host path `target`; `path` is what the write step hook is told.
static bool ReplaceFile(const std::string& target, const char* path, const std::string& bytes) {
    // beside the file, under a short name of its own: a file name that fits fits with it
    const size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
                       kTemporaryName + "XXXXXX";
    if (!StepAllowed(WriteStep::kCreateTemp, path)) return NoteFailure(errno);
    const int fd = mkstemp(temp.data());
    if (fd < 0) return NoteFailure(errno);
#if !defined(_WIN32)
    // mkstemp makes the file private; player files are ordinary files
    fchmod(fd, 0644);
#endif
    int failure = 0;
    auto step = [&failure](bool done) {
        if (!done && failure == 0) failure = errno != 0 ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = step(WriteAll(fd, bytes, path)) && step(StepAllowed(WriteStep::kSync, path)) &&
              step(platform::FlushToDisk(fd));
    ok = step(StepAllowed(WriteStep::kClose, path)) && ok;
    ok = step(close(fd) == 0) && ok;
    if (ok && step(StepAllowed(WriteStep::kRename, path)) &&
        step(platform::RenameReplacing(temp.c_str(), target.c_str()))) {
        platform::ForgetFolderListings();
        SyncFolderOf(target, path);
        return true;
    }
    unlink(temp.c_str());
    return NoteFailure(failure);
}

// Where `path`, taken from the folder `from`, really leads, as the system would go when creating
// it: every link on the way followed (one whose target does not exist yet too), ".." taken from
// the place reached so far, parts that do not exist yet kept as written. Empty for a loop of
// links.
static fs::path WhereItLeads(const fs::path& from, const fs::path& path, int* links) {
    fs::path current = path.is_absolute() ? path.root_path() : from;
    for (const fs::path& part : path.relative_path()) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        const fs::path next = current / part;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            current = next;
            continue;
        }
        const fs::path target = fs::read_symlink(next, ec);
        if (ec || ++*links > 40) return {};
        current = WhereItLeads(current, target, links);
        if (current.empty()) return {};
    }
    return current;
}

bool WriteFileAtomic(const char* path, const std::string& bytes) {
    return ReplaceFile(HostPath(path), path, bytes);
}

bool WriteNamedFile(const char* path, const std::string& bytes) {
    return ReplaceFile(path, path, bytes);
}

bool InsideGameFolder(const std::string& host_path) {
    std::error_code ec;
    const fs::path root = fs::canonical(fs::current_path(ec), ec);
    if (ec || host_path.empty()) return false;
    int links = 0;
    const fs::path leads = WhereItLeads(root, platform::FsPath(host_path), &links);
    if (leads.empty()) return false;
    const fs::path inside = leads.lexically_relative(root);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

bool WriteGameFile(const char* path, const std::string& bytes) {
    if (!InsideGameFolder(HostPath(path))) {
        last_write_failure = kOutsideGameFolder;
        return false;
    }
    return WriteFileAtomic(path, bytes);
}

bool MakeGameFolder(const char* path) {
    const std::string host = HostPath(path);
    if (!InsideGameFolder(host)) return false;
    std::error_code ec;
    fs::create_directories(platform::FsPath(host), ec);
    platform::ForgetFolderListings();
    return !ec;
}

// "<name>.tmp-" and six letters or digits, as mkstemp makes them: what a write killed half-way
// leaves (this writer's ".telum.tmp-", and "<file>.tmp-" of the earlier one).
static bool IsWriteLeftover(const std::string& name) {
    constexpr size_t kRandom = 6;
    const std::string mark = ".tmp-";
    if (name.size() < mark.size() + kRandom) return false;
    const size_t at = name.size() - kRandom - mark.size();
    if (name.compare(at, mark.size(), mark) != 0) return false;
    for (size_t i = name.size() - kRandom; i < name.size(); i++) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) return false;
    }
    return true;
}

int RemoveWriteLeftovers(const char* folder) {
    const std::string host = HostPath(folder);
    if (!InsideGameFolder(host) && host != ".") return 0;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(platform::FsPath(host), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        // a link or a folder of that name is someone else's
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (!IsWriteLeftover(platform::FsString(it->path().filename()))) continue;
        if (fs::remove(it->path(), kind)) removed++;
    }
    return removed;
}

bool SwapInGameFolder(const char* live) {
    const std::string to = HostPath(live);
    const std::string from = to + kSwapInSuffix;
    if (!InsideGameFolder(from) || !InsideGameFolder(to)) {
        last_write_failure = kOutsideGameFolder;
        return false;
    }
    std::error_code ec;
    bool swapped = false;
    if (!fs::exists(platform::FsPath(to), ec)) {
        if (std::rename(from.c_str(), to.c_str()) != 0) return NoteFailure(errno);
        swapped = true;
    } else if (platform::ExchangePaths(from.c_str(), to.c_str())) {
        swapped = true;
    } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return NoteFailure(errno);
    }
    if (swapped) {
        // the staging name now holds the old content
        fs::remove_all(platform::FsPath(from), ec);
    } else {
        // no swap on this file system: two renames, which TidyFolderSwap mends if killed between
        const std::string parked = to + kSwappedOutSuffix;
        fs::remove_all(platform::FsPath(parked), ec);
        if (std::rename(to.c_str(), parked.c_str()) != 0) return NoteFailure(errno);
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            const int error = errno;
            std::rename(parked.c_str(), to.c_str());
            return NoteFailure(error);
        }
        fs::remove_all(platform::FsPath(parked), ec);
    }
    platform::ForgetFolderListings();
    SyncFolderOf(to, live);
    return true;
}

void TidyFolderSwap(const char* live) {
    const std::string host = HostPath(live);
    if (!InsideGameFolder(host)) return;
    std::error_code ec;
    const std::string parked = host + kSwappedOutSuffix;
    if (!fs::exists(platform::FsPath(host), ec) && fs::is_directory(platform::FsPath(parked), ec)) {
        std::rename(parked.c_str(), host.c_str());
    }
    fs::remove_all(platform::FsPath(parked), ec);
    fs::remove_all(platform::FsPath(host + kSwapInSuffix), ec);
    platform::ForgetFolderListings();
}

bool EnterFolder(const std::string& folder) { return chdir(folder.c_str()) == 0; }

bool AppendToFile(const char* path, const std::string& bytes) {
    if (!StepAllowed(WriteStep::kAppend, path)) return false;
    if (!InsideGameFolder(HostPath(path))) return false;
    FILE* file = std::fopen(HostPath(path).c_str(), "ab");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
