// Copies of the default game folder.
#include "integration/default_game.h"

#include <set>
#include <string>

namespace fs = std::filesystem;

namespace test {

// Walks game/ in the source tree and mirrors it into dest under the same relative paths. The
// iterator yields a folder before its contents, so each folder exists before its files are
// written.
void CopyDefaultGame(const fs::path& dest) {
    const fs::path source = fs::path(TELUM_SOURCE_DIR) / "game";
    static const std::set<std::string> kWrittenByRuns = {"score.txt", "error.txt", "system.ini",
                                                         "check.ini"};
    static const std::set<std::string> kMedia = {".png", ".bmp", ".jpg", ".wav", ".ogg"};
    fs::create_directories(dest);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::end(it); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        // Only the first path component is compared, so the top-level screenshots folder and
        // everything under it are skipped, while a deeper folder of that name would be copied.
        if (relative.begin()->string() == "screenshots") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory()) {
            fs::create_directories(dest / relative);
        } else if (kWrittenByRuns.count(relative.filename().string()) == 0) {
            if (kMedia.count(relative.extension().string()) != 0) {
                // create_symlink and copy_file both throw when the target exists, so dest must
                // start empty.
                fs::create_symlink(it->path(), dest / relative);
            } else {
                fs::copy_file(it->path(), dest / relative);
            }
        }
    }
}

void OverlayFixture(const char* fixture, const fs::path& dest) {
    const fs::path source = fs::path(TELUM_FIXTURES) / fixture;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = dest / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            // Removing first lets copy_file, which fails on an existing target, replace it. When
            // the target is a media link made by CopyDefaultGame, only the link goes, never the
            // shared source file.
            fs::remove(target);
            fs::copy_file(entry.path(), target);
        }
    }
}

}  // namespace test
