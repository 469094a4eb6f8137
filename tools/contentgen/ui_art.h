// Interface pictures shared by the display layouts and the screen designs: digit strips, glowing
// panels and frames, text labels and two-layer menu item cells.
#pragma once
#include <string>
#include <vector>

#include "raster.h"
#include "text_art.h"

namespace contentgen {

struct UiTheme {
  Color ink;     // main text colour
  Color accent;  // glow and frame colour
  Color panel;   // panel fill
  Color hot;     // highlighted text colour
};

UiTheme NightTheme();  // teal on deep blue
UiTheme DuskTheme();   // amber and magenta on violet
UiTheme DawnTheme();   // amber on slate

// Ten cells (or eleven with a sign) of w x h: the glyphs of chars, one per cell.
Image GlyphStrip(const std::string& chars, int w, int h, Color ink, Color glow, int font_size);
// A translucent rounded panel with a glowing border.
Image Panel(int w, int h, const UiTheme& theme, float fill_alpha = 0.85f);
void DrawPanel(Image& img, int x, int y, int w, int h, const UiTheme& theme, float fill_alpha = 0.85f);
// A stack of two-layer menu cells, 2 across and items.size() down: column 0 the normal look,
// column 1 the highlighted look.
Image MenuCells(const std::vector<std::string>& items, int w, int h, const UiTheme& theme, int font_size);
// A text label on a transparent ground, sized to fit.
Image Label(const std::string& text, const TextStyle& style, int pad = 4);

}  // namespace contentgen
