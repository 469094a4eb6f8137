// Text rendering for the content generator (see text_art.h).
#include "text_art.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>

namespace contentgen {
namespace {
// Set by InitTextArt, which must run before any text is measured or drawn.
std::string g_font_path;
// Caches one font per size and bold flag, including null results, so a failed open is not retried;
// ShutdownTextArt closes them.
std::map<std::pair<int, bool>, TTF_Font*> g_fonts;

TTF_Font* FontFor(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(g_font_path.c_str(), size);
  if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  g_fonts[key] = f;
  return f;
}

// Renders the glyph coverage of the text as an alpha mask.
Image Mask(const std::string& utf8, const TextStyle& style) {
  TTF_Font* f = FontFor(style.size, style.bold);
  // With no font or empty text the mask is a 1x1 transparent image, so nothing is stamped.
  if (!f || utf8.empty()) return Image(1, 1);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
  if (!s) return Image(1, 1);
  // RGBA32 fixes byte 3 of each pixel as alpha, whatever format the renderer returned.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  Image m(conv->w, conv->h);
  for (int y = 0; y < conv->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
    // Only coverage is kept; the colour is supplied later by Stamp.
    for (int x = 0; x < conv->w; ++x) m.At(x, y) = {1, 1, 1, row[4 * x + 3] / 255.0f};
  }
  SDL_FreeSurface(conv);
  return m;
}

// Blends c into img at each mask pixel, using that pixel's alpha as coverage; zero-coverage pixels
// are skipped.
void Stamp(Image& img, const Image& mask, int x, int y, Color c) {
  for (int my = 0; my < mask.h; ++my)
    for (int mx = 0; mx < mask.w; ++mx) {
      float a = mask.At(mx, my).a;
      if (a > 0) BlendPixel(img, x + mx, y + my, c, a);
    }
}
}  // namespace

// fontconfig resolves the pattern to its best installed match; the file path is copied into
// g_font_path before the match is destroyed, because the string belongs to the match. Success
// needs both TTF_Init and a found path.
bool InitTextArt() {
  if (TTF_Init() != 0) return false;
  FcInit();
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) g_font_path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return !g_font_path.empty();
}

// Closes all cached fonts before TTF_Quit.
void ShutdownTextArt() {
  for (auto& [key, f] : g_fonts)
    if (f) TTF_CloseFont(f);
  g_fonts.clear();
  TTF_Quit();
}

// Without a font the result is width 0 and height style.size.
void MeasureText(const std::string& utf8, const TextStyle& style, int* w, int* h) {
  TTF_Font* f = FontFor(style.size, style.bold);
  *w = 0;
  *h = style.size;
  if (f) TTF_SizeUTF8(f, utf8.c_str(), w, h);
}

void DrawText(Image& img, int x, int y, const std::string& utf8, const TextStyle& style) {
  Image mask = Mask(utf8, style);
  // Stamps the mask at every offset within radius 4, strength 0.08 * (1 - d / 5): 0.08 at the
  // centre, 0.016 at d = 4; the layers add up where they overlap.
  if (style.glow.a > 0) {
    // A soft halo: the mask spread over a few pixels at low strength.
    const int r = 4;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        if (d > r) continue;
        Color c = style.glow;
        c.a *= 0.08f * (1.0f - d / (r + 1));
        Stamp(img, mask, x + dx, y + dy, c);
      }
  }
  // Offsets inside a disc of radius r; the + 1 admits the diagonals when r = 1 (1 + 1 <= 2). Glow,
  // then outline, then body, so each lies over the one before.
  if (style.outline.a > 0 && style.outline_width > 0) {
    int r = style.outline_width;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r + 1) Stamp(img, mask, x + dx, y + dy, style.outline);
  }
  Stamp(img, mask, x, y, style.color);
}

void DrawTextCentred(Image& img, int cx, int cy, const std::string& utf8, const TextStyle& style) {
  int w = 0, h = 0;
  MeasureText(utf8, style, &w, &h);
  // Converts the centre to a top-left using the measured size, rounding down for odd sizes.
  DrawText(img, cx - w / 2, cy - h / 2, utf8, style);
}

}  // namespace contentgen
