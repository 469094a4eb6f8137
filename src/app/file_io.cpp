// Host file access: '\' paths, whole-file reads and crash-safe replacement of player files.
#include "app/file_io.h"

#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::string HostPath(const char* path) { return platform::HostPathFromSjis(path); }

// The bytes are cleared only after the open succeeds; once fread returns 0, ferror tells a read
// error from the end of the file.
bool ReadWholeFile(const char* path, std::string* bytes) {
    FILE* file = std::fopen(HostPath(path).c_str(), "rb");
    if (file == nullptr) return false;
    bytes->clear();
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

static bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the buffer, so the loop resumes at done; a call interrupted
        // by a signal (EINTR) is retried.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteFileAtomic(const char* path, const std::string& bytes) {
    const std::string target = HostPath(path);
    // mkstemp replaces the six X characters and creates the file; keeping it in the target's
    // folder lets rename replace the target in one step.
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp makes the file private; player files are ordinary files
    fchmod(fd, 0644);
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    // close runs even after a failed write so the descriptor is not leaked, and a failing close
    // also fails the whole write.
    ok = (close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}

bool AppendToFile(const char* path, const std::string& bytes) {
    FILE* file = std::fopen(HostPath(path).c_str(), "ab");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
