// Display layouts of the battle HUD (data/load/disp.txt): two arrangements, "Vertical" with the
// enemy gauge up the right panel and "Horizontal" with it across the top of the field.
#include <cmath>
#include <string>
#include <vector>

#include "content.h"
#include "output.h"
#include "text_art.h"
#include "ui_art.h"

namespace contentgen {
namespace {

// Formats a pair as "a,b"; for example, P(497, 64) gives "497,64".
std::string P(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

// Labels are 13-point bold text that glows in its own colour.
void PutLabel(Image& img, int x, int y, const std::string& text, Color c) {
  TextStyle st;
  st.size = 13;
  st.bold = true;
  st.color = c;
  st.glow = c;
  DrawText(img, x, y, text, st);
}

// A strip of cells, each filled with a gradient bar; cell k brightens for the full-gauge shimmer.
Image GaugeCells(int w, int h, Color c, bool vertical) {
  std::vector<Image> cells;
  for (int k = 0; k < 5; ++k) {
    Image cell(w, h);
    // Cell 0 is the plain bar, and cells 1 to 4 whiten by 0.4, 0.55, 0.7 and 0.85.
    float boost = k == 0 ? 0.0f : 0.25f + 0.15f * k;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // t is the distance from the bar's centre line: across x when vertical and across y
        // otherwise. Both calls in MakeHud pass false.
        float t = vertical ? std::fabs((x + 0.5f) / w * 2 - 1) : std::fabs((y + 0.5f) / h * 2 - 1);
        // The centre line gets c, whitened by boost, and the edges fall to c at 55%.
        Color col = Mix(Mix(c, palette::kWhite, boost), Scale(c, 0.55f), t);
        // Every pixel is opaque, so a cell fully covers whatever lies under it.
        cell.At(x, y) = WithAlpha(col, 1.0f);
      }
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

Image HpCell(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The fade runs across the short side, so 18 x 2 fades over y and 2 x 8 over x; square cells
      // fade over x.
      float t = w > h ? std::fabs((y + 0.5f) / h * 2 - 1) : std::fabs((x + 0.5f) / w * 2 - 1);
      // Colour goes from pink at the centre line to deep red at the edges.
      img.At(x, y) = WithAlpha(Mix(Rgb(255, 120, 160), Rgb(150, 20, 70), t), 1.0f);
    }
  return img;
}

Image Frame(int w, int h, Color c) {
  Image img(w, h);
  // The 1.5 inset keeps the 1.5-wide stroke inside the image.
  StrokeRoundRect(img, 1.5f, 1.5f, w - 1.5f, h - 1.5f, 3, 1.5f, c);
  return img;
}

Image BombIcon(Color c, bool bright) {
  Image img(20, 20);
  Glow(img, 10, 10, 10, WithAlpha(c, bright ? 0.8f : 0.4f), 1.5f);
  // The bright variant, saved as the burst icon, lightens the body and doubles the glow alpha from
  // 0.4 to 0.8.
  FillCircle(img, 10, 11, 6, bright ? Mix(c, palette::kWhite, 0.5f) : c);
  FillRect(img, 9, 2, 11, 6, palette::kWhite);
  FillCircle(img, 8, 9, 1.8f, palette::kWhite);
  return img;
}

Image CoverIcon() {
  Image img(20, 20);
  // The icon is a dark box at 80% opacity, crossed by a grey X.
  FillRoundRect(img, 2, 2, 18, 18, 3, Rgb(30, 40, 60, 0.8f));
  Line(img, 6, 6, 14, 14, 1.5f, Rgb(120, 130, 150));
  Line(img, 14, 6, 6, 14, 1.5f, Rgb(120, 130, 150));
  return img;
}

Image ItemCells() {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(16, 16);
    // For f from 0 to 4, |cos| is 1, 0.81, 0.31, 0.31 and 0.81, giving half-widths of 6.5, 5.5,
    // 3.0, 3.0 and 5.5, so the diamond narrows and widens again.
    float k = std::cos(f * 3.1415926f / 5);
    float hw = 1.5f + 5.0f * std::fabs(k);
    Glow(cell, 8, 8, 8, WithAlpha(palette::kCyan, 0.6f), 1.5f);
    FillPolygon(cell, {8, 1, 8 + hw, 8, 8, 15, 8 - hw, 8}, Mix(palette::kBlue, palette::kCyan, 0.5f));
    FillPolygon(cell, {8, 4, 8 + hw * 0.5f, 8, 8, 12, 8 - hw * 0.5f, 8}, palette::kWhite);
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

// The scrolling burst banner: cells for levels 1 to 3 of element 0, then of element 1.
Image BurstBanner(int w, int h, bool vertical) {
  std::vector<Image> cells;
  // Levels 1 to 3 are amber, orange and magenta.
  const Color colours[3] = {palette::kAmber, Rgb(255, 140, 60), palette::kMagenta};
  for (int element = 0; element < 2; ++element)
    for (int level = 1; level <= 3; ++level) {
      Color c = colours[level - 1];
      // Element 0 gets <<< and element 1 gets >>>.
      std::string text = "BURST LV" + std::to_string(level) + (element ? "  >>>  " : "  <<<  ");
      TextStyle st;
      st.size = 20;
      st.bold = true;
      st.color = WithAlpha(Mix(c, palette::kWhite, 0.3f), 0.9f);
      st.glow = c;
      int tw = 0, th = 0;
      MeasureText(text, st, &tw, &th);
      // The strip is the text plus 4 pixels on each side and 2 above and below.
      Image strip(tw + 8, th + 4);
      DrawText(strip, 4, 2, text, st);
      Image cell(w, h);
      if (!vertical) {
        FillRect(cell, 0, 4, w, h - 4, WithAlpha(c, 0.12f));
        // Copies repeat every strip width along x, centred vertically, and the last one may run
        // past the right edge.
        for (int x = 0; x < w; x += strip.w) Blit(cell, strip, x, (h - strip.h) / 2);
      } else {
        FillRect(cell, 4, 0, w - 4, h, WithAlpha(c, 0.12f));
        // The strip is turned a quarter turn so its text runs down the cell. Copies step by its
        // length, and the loop runs to h + strip.w so a copy also reaches the bottom edge.
        for (int y = 0; y < h + strip.w; y += strip.w)
          BlitRotated(cell, strip, w * 0.5f, y + strip.w * 0.5f, 1.5707963f);
      }
      cells.push_back(cell);
    }
  // The six cells come in loop order: element 0 at levels 1 to 3, then element 1.
  return Tile(cells, 6);
}

}  // namespace

void MakeHud() {
  const Color ink = Rgb(170, 230, 255);
  const Color glow = palette::kTeal;
  // The 7 x 12 here and the 10 x 14 on the next line match the size= entries that both layouts
  // give for the score and late pictures.
  Image digits = GlyphStrip("0123456789", 7, 12, ink, glow, 12);
  SavePng("data/disp/common/digits.png", digits);
  SavePng("data/disp/common/late.png", GlyphStrip("0123456789x", 10, 14, palette::kAmber, palette::kAmber, 13));
  SavePng("data/disp/common/bomber.png", BombIcon(palette::kAmber, false));
  SavePng("data/disp/common/burst.png", BombIcon(palette::kAmber, true));
  SavePng("data/disp/common/cover.png", CoverIcon());
  SavePng("data/disp/common/item.png", ItemCells());
  // The box picture is shared, and each layout gives it its own pos.
  SavePng("data/disp/common/box.png", Frame(140, 28, WithAlpha(palette::kAmber, 0.8f)));

  // The upper left panel stays free in both layouts: the test battle writes the fighter's data
  // there (x 0, y 80 to 315). What sits below it ends above the description window (y 436) that
  // the pause and result menus bring in.
  // Layout "Vertical": score low on the left panel, gauges on the right.
  {
    // Only fixed labels go into this background, while each changing part is its own picture named
    // in the text below.
    Image back(640, 480);
    PutLabel(back, 12, 318, "SCORE", ink);
    PutLabel(back, 12, 356, "HI-SCORE", ink);
    PutLabel(back, 12, 394, "BONUS", palette::kAmber);
    PutLabel(back, 530, 60, "ENEMY", Rgb(255, 150, 190));
    PutLabel(back, 494, 296, "BURST", palette::kAmber);
    PutLabel(back, 494, 356, "BOMB", palette::kAmber);
    PutLabel(back, 494, 404, "LIFE", ink);
    SavePng("data/disp/vertical/back.png", back);
    // This 18 x 2 cell matches the size=18,2 entry that follows.
    SavePng("data/disp/vertical/hp.png", HpCell(18, 2));
    SavePng("data/disp/vertical/window.png", Frame(24, 208, Rgb(255, 150, 190)));
    SavePng("data/disp/vertical/window2.png", Frame(138, 20, WithAlpha(palette::kAmber, 0.8f)));
    SavePng("data/disp/vertical/gauge.png", GaugeCells(4, 14, palette::kAmber, false));
    SavePng("data/disp/vertical/label.png", BurstBanner(640, 36, false));
    std::string t;
    t += "name=Vertical\n";
    t += "window=data/disp/vertical/window.png\npos=" + P(497, 64) + "\n";
    t += "back=data/disp/vertical/back.png\npos=" + P(0, 0) + "\n";
    // 100 × 2 gives 200 pixels, against the 208-pixel window placed at y 64.
    t += "gage=data/disp/vertical/hp.png\nsize=" + P(18, 2) + "\npos=" + P(500, 266) + "\npixel_max=100\nside=0\n";
    t += "stock_pos=" + P(504, 428) + "\n";
    t += "box=data/disp/common/box.png\npos=" + P(494, 372) + "\n";
    t += "bomber=data/disp/common/bomber.png\nburst=data/disp/common/burst.png\ncover=data/disp/common/cover.png\n";
    t += "pos=" + P(498, 376) + "\nsize=" + P(22, 0) + "\nside=1\n";
    t += "window=data/disp/vertical/window2.png\npos=" + P(495, 314) + "\n";
    // 32 × 4 gives 128 pixels, so from x 499 it reaches 627, inside window2, which spans x 495 to
    // 633.
    t += "gage=data/disp/vertical/gauge.png\nsize=" + P(4, 14) + "\npos=" + P(499, 317) + "\npicel_max=32\nside=1\n";
    t += "label=data/disp/vertical/label.png\nsize=" + P(640, 36) + "\nx=" + P(0, 0) + "\ny=" + P(70, 440) +
         "\nspd=" + P(4, -4) + "\nside=1\n";
    t += "score=data/disp/common/digits.png\nsize=" + P(7, 12) + "\npos=" + P(146, 336) + "\nside=1\n";
    // Each digit pos sits 18 pixels below its label: 336 under SCORE at 318, and 374 under
    // HI-SCORE at 356.
    t += "pos=" + P(146, 374) + "\nside=1\n";
    t += "late=data/disp/common/late.png\nsize=" + P(10, 14) + "\npos=" + P(14, 412) + "\nside=1\n";
    t += "item=data/disp/common/item.png\nsize=" + P(16, 16) + "\ncount=20\n";
    SaveText("data/disp/vertical.txt", t);
  }
  // Layout "Horizontal": enemy gauge across the top, score on the right panel, burst, bombs and
  // lives low on the left panel.
  {
    // The same labels as the other layout are drawn here, but score and its companions move to the
    // right panel and burst, bomb and life to the left.
    Image back(640, 480);
    PutLabel(back, 492, 30, "SCORE", ink);
    PutLabel(back, 492, 80, "HI-SCORE", ink);
    PutLabel(back, 492, 130, "BONUS", palette::kAmber);
    PutLabel(back, 12, 316, "BURST", palette::kAmber);
    PutLabel(back, 12, 358, "BOMB", palette::kAmber);
    PutLabel(back, 12, 404, "LIFE", ink);
    SavePng("data/disp/horizontal/back.png", back);
    // The 2 x 8 cell is taller than wide, so HpCell fades it across x.
    SavePng("data/disp/horizontal/hp.png", HpCell(2, 8));
    SavePng("data/disp/horizontal/window.png", Frame(306, 14, Rgb(255, 150, 190)));
    SavePng("data/disp/horizontal/window2.png", Frame(138, 20, WithAlpha(palette::kAmber, 0.8f)));
    SavePng("data/disp/horizontal/gauge.png", GaugeCells(4, 14, palette::kAmber, false));
    // These banner cells are drawn with vertical set to true, so their text runs down each 40 x
    // 480 cell.
    SavePng("data/disp/horizontal/label.png", BurstBanner(40, 480, true));
    std::string t;
    t += "name=Horizontal\n";
    t += "window=data/disp/horizontal/window.png\npos=" + P(167, 4) + "\n";
    t += "back=data/disp/horizontal/back.png\npos=" + P(0, 0) + "\n";
    // 150 × 2 gives 300 pixels, so from x 170 it ends at 470, inside the 306-wide window that
    // spans x 167 to 473.
    t += "gage=data/disp/horizontal/hp.png\nsize=" + P(2, 8) + "\npos=" + P(170, 7) + "\npixel_max=150\nside=1\n";
    t += "stock_pos=" + P(22, 428) + "\n";
    t += "box=data/disp/common/box.png\npos=" + P(10, 374) + "\n";
    t += "bomber=data/disp/common/bomber.png\nburst=data/disp/common/burst.png\ncover=data/disp/common/cover.png\n";
    t += "pos=" + P(14, 378) + "\nsize=" + P(22, 0) + "\nside=1\n";
    t += "window=data/disp/horizontal/window2.png\npos=" + P(11, 334) + "\n";
    // 32 × 4 gives 128 pixels, so from x 15 it ends at 143, inside window2, which spans x 11 to
    // 149.
    t += "gage=data/disp/horizontal/gauge.png\nsize=" + P(4, 14) + "\npos=" + P(15, 337) + "\npicel_max=32\nside=1\n";
    t += "label=data/disp/horizontal/label.png\nsize=" + P(40, 480) + "\nx=" + P(172, 428) + "\ny=" + P(0, 0) +
         "\nspd=" + P(3, -3) + "\nside=0\n";
    // The digits sit 22 pixels below their labels, at 52 under SCORE at 30 and at 102 under
    // HI-SCORE at 80.
    t += "score=data/disp/common/digits.png\nsize=" + P(7, 12) + "\npos=" + P(624, 52) + "\nside=1\n";
    t += "pos=" + P(624, 102) + "\nside=1\n";
    t += "late=data/disp/common/late.png\nsize=" + P(10, 14) + "\npos=" + P(494, 152) + "\nside=1\n";
    t += "item=data/disp/common/item.png\nsize=" + P(16, 16) + "\ncount=20\n";
    SaveText("data/disp/horizontal.txt", t);
  }
  // The vertical layout is listed before the horizontal one.
  SaveText("data/load/disp.txt", "load=data/disp/vertical.txt\nload=data/disp/horizontal.txt\n");
}

}  // namespace contentgen
