// The game's font on Windows: the IPA Gothic shipped beside the program (the same look as on
// Linux), else the Japanese fonts Windows itself has.
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::internal {

TTF_Font* OpenGameFont(int size) {
    std::string candidates[4];
    const std::string program = platform::ProgramPath();
    const size_t slash = program.find_last_of("\\/");
    if (slash != std::string::npos) candidates[0] = program.substr(0, slash) + "/fonts/ipag.ttf";
    const char* windows = std::getenv("WINDIR");
    if (windows != nullptr && windows[0] != '\0') {
        const std::string fonts = std::string(windows) + "/Fonts/";
        candidates[1] = fonts + "msgothic.ttc";  // MS Gothic, the first face of the collection
        candidates[2] = fonts + "YuGothM.ttc";
        candidates[3] = fonts + "meiryo.ttc";
    }
    for (const std::string& path : candidates) {
        if (path.empty()) continue;
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, 0);
        if (font != nullptr) return font;
    }
    return nullptr;
}

}  // namespace platform::internal
