// SDL stays behind the platform layer: no game folder includes an SDL header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(Layering, NoSdlHeaderOutsideThePlatformFolder) {
    const std::regex sdl_include(R"(^\s*#\s*include\s*[<"]SDL)");
    int files_checked = 0;
    for (const char* folder : {"app", "screens", "fighters", "battle", "maker"}) {
        const fs::path root = fs::path(TELUM_SOURCE_DIR) / "src" / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                number++;
                EXPECT_FALSE(std::regex_search(line, sdl_include))
                    << entry.path().string() << ":" << number << ": " << line;
            }
            files_checked++;
        }
    }
    EXPECT_GT(files_checked, 0);
}
