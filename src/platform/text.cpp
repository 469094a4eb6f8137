// Text on screen: rendering strings with SDL_ttf in the font the system gives
// (OpenGameFont), and keeping rendered strings so a line drawn every frame is rendered once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::internal::Renderer;

constexpr int kFontSize = 16;
// A screen full of changing numbers renders a few dozen strings a frame; this keeps well over a
// frame's worth while bounding the memory.
constexpr size_t kCacheLimit = 256;

struct RenderedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

TTF_Font* font = nullptr;
bool font_searched = false;
std::list<RenderedText> cache;  // most recently drawn first
std::unordered_map<std::string, std::list<RenderedText>::iterator> cache_index;

TTF_Font* Font() {
    if (font_searched) return font;
    font_searched = true;
    if (TTF_WasInit() == 0) {
        std::fprintf(stderr, "telum: no font machinery; text will not be drawn\n");
        return nullptr;
    }
    font = platform::internal::OpenGameFont(kFontSize);
    if (font == nullptr) {
        std::fprintf(stderr, "telum: no usable font found; text will not be drawn\n");
    }
    return font;
}

void DropOldest() {
    RenderedText& oldest = cache.back();
    SDL_DestroyTexture(oldest.texture);
    cache_index.erase(oldest.key);
    cache.pop_back();
}

// The cached rendering for the key, made the most recently used; nullptr on a miss.
const RenderedText* Cached(const std::string& key) {
    auto found = cache_index.find(key);
    if (found == cache_index.end()) return nullptr;
    cache.splice(cache.begin(), cache, found->second);
    return &cache.front();
}

// The font's underscore lies below the rows the renderer keeps, so "JIKI_DATA" or a maker name
// with its spaces turned into '_' would show a gap: the rendering is made taller and each
// underscore drawn where its glyph says. Takes `surface` and returns the one to use.
SDL_Surface* WithUnderscores(TTF_Font* usable, const std::string& utf8, SDL_Color color,
                             SDL_Surface* surface) {
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics(usable, '_', &min_x, &max_x, &min_y, &max_y, &advance) != 0)
        return surface;
    const int top = TTF_FontAscent(usable) - max_y;
    const int rows = std::max(1, max_y - min_y);
    if (top < 0 || top + rows <= surface->h) return surface;  // the renderer drew it already
    SDL_Surface* taller =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, top + rows, 32, SDL_PIXELFORMAT_ARGB8888);
    if (taller == nullptr) return surface;
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, nullptr, taller, nullptr);
    SDL_FreeSurface(surface);
    const Uint32 pixel = SDL_MapRGBA(taller->format, color.r, color.g, color.b, 255);
    for (size_t at = utf8.find('_'); at != std::string::npos; at = utf8.find('_', at + 1)) {
        int before = 0;
        if (TTF_SizeUTF8(usable, utf8.substr(0, at).c_str(), &before, nullptr) != 0) continue;
        const SDL_Rect line{before + min_x, top, std::max(1, max_x - min_x), rows};
        SDL_FillRect(taller, &line, pixel);
    }
    return taller;
}

// Renders and caches; nullptr when nothing can be drawn.
const RenderedText* Render(const std::string& key, const std::string& utf8, unsigned int color) {
    TTF_Font* usable = Font();
    if (usable == nullptr || utf8.empty() || Renderer() == nullptr) return nullptr;
    const SDL_Color sdl_color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                              static_cast<Uint8>(color), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(usable, utf8.c_str(), sdl_color);
    if (surface == nullptr) return nullptr;
    if (utf8.find('_') != std::string::npos)
        surface = WithUnderscores(usable, utf8, sdl_color, surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(Renderer(), surface);
    RenderedText rendered{key, texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    if (cache.size() >= kCacheLimit) DropOldest();
    cache.push_front(rendered);
    cache_index[key] = cache.begin();
    return &cache.front();
}

// Writes the key into `key`, whose storage is kept: a reused key costs no allocation.
void MakeCacheKey(char encoding, unsigned int color, const char* bytes, size_t length,
                  std::string* key) {
    key->clear();
    *key += encoding;
    *key += static_cast<char>(color >> 16);
    *key += static_cast<char>(color >> 8);
    *key += static_cast<char>(color);
    key->append(bytes, length);
}

std::string CacheKey(char encoding, unsigned int color, const std::string& bytes) {
    std::string key;
    MakeCacheKey(encoding, color, bytes.data(), bytes.size(), &key);
    return key;
}

void DrawRendered(int x, int y, const RenderedText* rendered) {
    if (rendered == nullptr) return;
    const auto& state = platform::internal::CurrentDrawState();
    if (state.blend && state.alpha == 0) return;
    platform::internal::ApplyDrawStateToTexture(rendered->texture);
    const SDL_Rect dst{x, y, rendered->width, rendered->height};
    SDL_RenderCopy(Renderer(), rendered->texture, nullptr, &dst);
}

}  // namespace

// fontconfig loses a few bytes for good while it parses its configuration files, and libdbus
// keeps the connection SDL's X11 video opens (screen saver, input methods) until the process
// ends. Sanitizer runs are told so here, in the file that is always linked when fontconfig is, so
// that a real leak of ours still stands out.
#define TELUM_LSAN_SUPPRESSIONS "leak:libfontconfig.so\nleak:libdbus-1.so\n"
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return TELUM_LSAN_SUPPRESSIONS; }
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions() { return TELUM_LSAN_SUPPRESSIONS; }
#endif
#endif

namespace platform::internal {

void DrawUtf8Text(int x, int y, unsigned int color, const std::string& utf8) {
    if (platform::IsDrawingSkipped()) return;
    const std::string key = CacheKey('U', color, utf8);
    const RenderedText* rendered = Cached(key);
    if (rendered == nullptr) rendered = Render(key, utf8, color);
    DrawRendered(x, y, rendered);
}

int Utf8TextWidth(const std::string& utf8) {
    TTF_Font* usable = Font();
    int width = 0;
    int height = 0;
    if (usable == nullptr || utf8.empty() ||
        TTF_SizeUTF8(usable, utf8.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int TextLineHeight() {
    TTF_Font* usable = Font();
    return usable != nullptr ? TTF_FontHeight(usable) : kFontSize;
}

void ReleaseText() {
    while (!cache.empty()) DropOldest();
    if (font != nullptr) TTF_CloseFont(font);
    font = nullptr;
    font_searched = false;
}

}  // namespace platform::internal

int GetDrawStringWidth(const char* sjis, int length) {
    if (sjis == nullptr || length <= 0) return 0;
    return platform::internal::Utf8TextWidth(
        platform::SjisToUtf8(std::string(sjis, static_cast<size_t>(length))));
}

int DrawFormatString(int x, int y, unsigned int color, const char* format, ...) {
    if (format == nullptr || Renderer() == nullptr) return -1;
    if (platform::IsDrawingSkipped()) return 0;
    // A line drawn every frame is formatted into the same buffers each time and found in the
    // cache, so it costs no allocation.
    static std::string key;
    char small[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length <= 0) return length < 0 ? -1 : 0;
    std::vector<char> large;
    const char* sjis = small;
    if (static_cast<size_t>(length) >= sizeof small) {
        large.resize(static_cast<size_t>(length) + 1);
        va_start(args, format);
        std::vsnprintf(large.data(), large.size(), format, args);
        va_end(args);
        sjis = large.data();
    }
    // Keyed on the Shift-JIS bytes, so a cached line costs no conversion either.
    MakeCacheKey('S', color, sjis, static_cast<size_t>(length), &key);
    const RenderedText* rendered = Cached(key);
    if (rendered == nullptr) {
        rendered = Render(key, platform::SjisToUtf8(std::string(sjis, static_cast<size_t>(length))),
                          color);
    }
    DrawRendered(x, y, rendered);
    return 0;
}
