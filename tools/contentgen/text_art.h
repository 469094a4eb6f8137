// Text rendered into images with the platform's Japanese font (IPAGothic through fontconfig and
// SDL_ttf): menu item labels, headings and help pages.
#pragma once
#include <string>

#include "raster.h"

namespace contentgen {

bool InitTextArt();  // finds and opens the font; false when none is found
void ShutdownTextArt();

struct TextStyle {
  int size = 16;
  Color color{1, 1, 1, 1};
  Color outline{0, 0, 0, 0};  // drawn around the glyphs when its alpha is above 0
  int outline_width = 0;
  Color glow{0, 0, 0, 0};  // soft halo when its alpha is above 0
  bool bold = false;
};

// Width and height of the rendered UTF-8 text.
void MeasureText(const std::string& utf8, const TextStyle& style, int* w, int* h);
// Draws UTF-8 text with its top-left at (x, y).
void DrawText(Image& img, int x, int y, const std::string& utf8, const TextStyle& style);
// Draws text centred on (cx, cy).
void DrawTextCentred(Image& img, int cx, int cy, const std::string& utf8, const TextStyle& style);

}  // namespace contentgen
