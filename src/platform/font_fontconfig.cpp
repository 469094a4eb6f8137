// The game's font on Linux: fontconfig's IPA Gothic when it is there (pinned, so pictures are
// the same on every machine), else any Japanese-capable font, else any font at all.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/internal.h"

namespace {

constexpr const char* kPinnedFamily = "IPAGothic";

bool HasFamily(FcPattern* font_pattern, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font_pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
    }
    return false;
}

bool SpeaksJapanese(FcPattern* font_pattern) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font_pattern, FC_LANG, 0, &languages) != FcResultMatch) return false;
    return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

enum class FontWish { kPinnedFamily, kJapanese, kAny };

// Opens fontconfig's best match for the wish, or nullptr when the best match does not grant it
// (fontconfig always answers with something, so the answer has to be checked).
TTF_Font* OpenMatchingFont(FontWish wish, int size) {
    const char* query = wish == FontWish::kPinnedFamily ? "IPAGothic:scalable=true"
                        : wish == FontWish::kJapanese   ? ":lang=ja:scalable=true"
                                                        : ":scalable=true";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (pattern == nullptr) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return nullptr;

    TTF_Font* opened = nullptr;
    const bool granted = wish == FontWish::kPinnedFamily ? HasFamily(match, kPinnedFamily)
                         : wish == FontWish::kJapanese   ? SpeaksJapanese(match)
                                                         : true;
    FcChar8* file = nullptr;
    int index = 0;
    if (granted && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        opened = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), size, index);
    }
    FcPatternDestroy(match);
    return opened;
}

}  // namespace

namespace platform::internal {

TTF_Font* OpenGameFont(int size) {
    if (FcInit() == FcFalse) return nullptr;
    for (FontWish wish : {FontWish::kPinnedFamily, FontWish::kJapanese, FontWish::kAny}) {
        TTF_Font* font = OpenMatchingFont(wish, size);
        if (font != nullptr) return font;
    }
    return nullptr;
}

}  // namespace platform::internal
