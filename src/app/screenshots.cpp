// F12 screenshots into the game folder.
#include "app/screenshots.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

static constexpr const char* kPrefix = "shot";
static constexpr const char* kExtension = ".png";
static constexpr const char* kScreenshotFailedText = "The screenshot could not be saved";
static constexpr const char* kPictureNotWritten = "the picture could not be written";
// long enough to read the name, short enough to be gone before the next picture
static constexpr int kScreenshotNoticeFrames = 120;

// The number of "shotNNNN.png", or -1 for any other name.
static long ShotNumber(const std::string& name) {
    const std::string prefix = kPrefix;
    const std::string extension = kExtension;
    if (name.size() <= prefix.size() + extension.size()) return -1;
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) return -1;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtol(digits.c_str(), nullptr, 10);
}

std::string NextScreenshotPath(const std::string& folder) {
    long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(platform::FsPath(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        highest = std::max(highest, ShotNumber(platform::FsString(it->path().filename())));
    }
    for (long number = highest + 1;; number++) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%04ld%s", kPrefix, number, kExtension);
        const fs::path path = platform::FsPath(folder) / name;
        // a name taken by anything (even a folder) is skipped
        if (!fs::exists(path, ec)) return platform::FsString(path);
    }
}

bool SaveScreenshotOnKey() {
    if (PlayerKeyCounter(kScreenshotKey) != 1) return false;
    MakeGameFolder(kScreenshotFolder);
    const std::string path = NextScreenshotPath(kScreenshotFolder);
    if (!InsideGameFolder(path)) {
        std::fprintf(stderr, "telum: cannot save the screenshot %s: %s\n", path.c_str(),
                     kOutsideGameFolder);
        ReportFailedSave(kScreenshotFailedText, path.c_str(), kOutsideGameFolder,
                         kScreenshotNoticeFrames);
        return false;
    }
    if (!platform::SaveScreenshot(path.c_str())) {
        std::fprintf(stderr, "telum: cannot save the screenshot %s\n", path.c_str());
        ReportFailedSave(kScreenshotFailedText, path.c_str(), kPictureNotWritten,
                         kScreenshotNoticeFrames);
        return false;
    }
    // the picture was taken before the notice is drawn, so it never shows in it
    PostNotice("Saved " + path, kScreenshotNoticeFrames);
    return true;
}
