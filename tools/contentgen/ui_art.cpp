// Interface pictures (see ui_art.h).
#include "ui_art.h"

#include <algorithm>
#include <cmath>

#include "content.h"

namespace contentgen {

// Each theme is four colours in UiTheme's field order.
UiTheme NightTheme() {
  return {Rgb(200, 240, 255), palette::kTeal, Rgb(10, 28, 58), Rgb(255, 255, 255)};
}

UiTheme DuskTheme() {
  return {Rgb(255, 225, 200), palette::kMagenta, Rgb(40, 14, 52), Rgb(255, 240, 150)};
}

UiTheme DawnTheme() {
  return {Rgb(240, 236, 225), palette::kAmber, Rgb(26, 24, 46), Rgb(255, 250, 235)};
}

// One w by h cell per byte of chars, each centred in bold with the glow, tiled into a single row.
Image GlyphStrip(const std::string& chars, int w, int h, Color ink, Color glow, int font_size) {
  std::vector<Image> cells;
  TextStyle st;
  st.size = font_size;
  st.color = ink;
  st.bold = true;
  st.glow = glow;
  for (char ch : chars) {
    Image cell(w, h);
    DrawTextCentred(cell, w / 2, h / 2, std::string(1, ch), st);
    cells.push_back(cell);
  }
  return Tile(cells, static_cast<int>(cells.size()));
}

// Layers in order: a fill inset by one pixel, a sheen, an outer border and a faint inner border.
void DrawPanel(Image& img, int x, int y, int w, int h, const UiTheme& theme, float fill_alpha) {
  FillRoundRect(img, x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, 6, WithAlpha(theme.panel, fill_alpha));
  // A soft gradient sheen across the top third.
  for (int yy = y + 2; yy < y + h / 3; ++yy) {
    // t runs from 0 at the panel top to 1 a third down, so the sheen fades from alpha 0.10 to 0;
    // e.g. h = 60: rows y+2 to y+19, alpha 0.09 down to 0.005.
    float t = static_cast<float>(yy - y) / (h / 3.0f);
    for (int xx = x + 3; xx < x + w - 3; ++xx) BlendPixel(img, xx, yy, WithAlpha(theme.accent, 0.10f * (1 - t)), 1.0f);
  }
  StrokeRoundRect(img, x + 1.5f, y + 1.5f, x + w - 1.5f, y + h - 1.5f, 6, 1.6f, WithAlpha(theme.accent, 0.95f));
  StrokeRoundRect(img, x + 3.5f, y + 3.5f, x + w - 3.5f, y + h - 3.5f, 4, 0.8f, WithAlpha(theme.accent, 0.35f));
}

Image Panel(int w, int h, const UiTheme& theme, float fill_alpha) {
  Image img(w, h);
  DrawPanel(img, 0, 0, w, h, theme, fill_alpha);
  return img;
}

// Each item gets two cells, plain then highlighted, and tiling two across puts item i on row i:
// plain in column 0, highlighted in column 1.
Image MenuCells(const std::vector<std::string>& items, int w, int h, const UiTheme& theme, int font_size) {
  std::vector<Image> cells;
  for (const auto& text : items) {
    for (int layer = 0; layer < 2; ++layer) {
      Image cell(w, h);
      TextStyle st;
      st.size = font_size;
      st.bold = layer == 1;
      if (layer == 0) {
        FillRoundRect(cell, 2, 2, w - 2.0f, h - 2.0f, h * 0.3f, WithAlpha(theme.panel, 0.7f));
        StrokeRoundRect(cell, 2.5f, 2.5f, w - 2.5f, h - 2.5f, h * 0.3f, 1.0f, WithAlpha(theme.accent, 0.5f));
        st.color = WithAlpha(theme.ink, 0.85f);
      } else {
        FillRoundRect(cell, 1, 1, w - 1.0f, h - 1.0f, h * 0.3f, WithAlpha(Mix(theme.panel, theme.accent, 0.45f), 0.92f));
        StrokeRoundRect(cell, 1.5f, 1.5f, w - 1.5f, h - 1.5f, h * 0.3f, 2.0f, Mix(theme.accent, palette::kWhite, 0.4f));
        // A small right-pointing marker 10 px tall at the left, centred vertically.
        FillPolygon(cell, {8.0f, h * 0.5f - 5, 14.0f, h * 0.5f, 8.0f, h * 0.5f + 5}, theme.hot);
        st.color = theme.hot;
        st.outline = WithAlpha(Scale(theme.accent, 0.4f), 0.9f);
        st.outline_width = 1;
      }
      DrawTextCentred(cell, w / 2, h / 2, text, st);
      cells.push_back(cell);
    }
  }
  return Tile(cells, 2);
}

// Sized to the measured text plus pad on every side; the glow spreads 4 px and the outline
// outline_width px beyond the glyphs, so pad must cover these to keep them inside the image.
Image Label(const std::string& text, const TextStyle& style, int pad) {
  int w = 0, h = 0;
  MeasureText(text, style, &w, &h);
  Image img(w + 2 * pad, h + 2 * pad);
  DrawText(img, pad, pad, text, style);
  return img;
}

}  // namespace contentgen
