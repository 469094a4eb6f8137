// The host system's side of the file layer: replacing and swapping names, flushing to disk, the
// program's own path and the user's data folder. Linux, Windows and the browser differ here and
// only here.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <unistd.h>
#endif

namespace platform {

std::filesystem::path FsPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FsString(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

#if defined(_WIN32)

namespace {

// errno for the last failed Windows call, as the callers' messages use strerror.
int ErrnoOfLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return EEXIST;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        default:
            return EIO;
    }
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                        length, nullptr, nullptr);
    return utf8;
}

// The game is a windowed program, which has no console: started from one (cmd, PowerShell) it
// writes its messages (--help, a bad command line) there, unless they already go somewhere (a
// file, a pipe).
struct ParentConsole {
    ParentConsole() {
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        if (error != nullptr && error != INVALID_HANDLE_VALUE) return;
        if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
};
const ParentConsole parent_console;

}  // namespace

bool RenameReplacing(const char* from, const char* to) {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    errno = ErrnoOfLastError();
    return false;
}

bool ExchangePaths(const char*, const char*) {
    errno = ENOSYS;  // no such call: the two renames it is
    return false;
}

bool FlushToDisk(int fd) { return _commit(fd) == 0; }

void FlushFolderToDisk(const char*) {
    // MOVEFILE_WRITE_THROUGH already waited for the rename to reach the disk
}

std::string ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return "";
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string UserDataFolder() {
    const wchar_t* app_data = _wgetenv(L"APPDATA");
    if (app_data == nullptr || app_data[0] == L'\0') return "";
    return Utf8(app_data);
}

#elif defined(__EMSCRIPTEN__)

// The browser's files live in memory; the player's folder is handed to IndexedDB after each pass
// that wrote into it (platform::RunFrames), in one transaction.
bool RenameReplacing(const char* from, const char* to) {
    if (std::rename(from, to) != 0) return false;
    internal::NoteFileWritten();
    return true;
}

bool ExchangePaths(const char*, const char*) {
    errno = ENOSYS;  // no such call: the two renames it is
    return false;
}

bool FlushToDisk(int) { return true; }

void FlushFolderToDisk(const char*) { internal::NoteFileWritten(); }

// The page puts the game where an installed one would be: <prefix>/share/telum beside
// <prefix>/bin.
std::string ProgramPath() { return "/telum/bin/telum"; }

#else

bool RenameReplacing(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool ExchangePaths(const char* a, const char* b) {
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE) == 0;
}

bool FlushToDisk(int fd) { return fsync(fd) == 0; }

void FlushFolderToDisk(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string ProgramPath() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? "" : FsString(program);
}

#endif

#if !defined(_WIN32)

std::string UserDataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // a relative XDG_DATA_HOME is invalid and ignored
    if (data_home != nullptr && data_home[0] == '/') return data_home;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const struct passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') return "";
    return std::string(home) + "/.local/share";
}

#endif

namespace internal {

namespace {
bool files_written = false;
}  // namespace

void NoteFileWritten() { files_written = true; }

bool TakeFilesWritten() {
    const bool written = files_written;
    files_written = false;
    return written;
}

}  // namespace internal

}  // namespace platform
