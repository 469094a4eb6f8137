// The fighter maker's sample parts (data/load/sample.ini): bodies in three types and ten colours,
// solid and beam shots, a bomb, lasers in three widths and three option pods.
#include <string>

#include "content.h"
#include "fighter_art.h"
#include "output.h"

namespace contentgen {

// Saves every sample picture under data/sample/ and appends one "key=path" line per file to t, in
// loop order: 30 jiki, 10 solid, 10 beam, one bomb, then for each laser width 10 laser, 10 bottom
// and 10 top lines, and finally 3 option lines.
void MakeSamples() {
  const Color colours[10] = {Rgb(90, 220, 255), Rgb(255, 90, 200), Rgb(110, 255, 140), Rgb(255, 190, 70),
                             Rgb(255, 90, 90),  Rgb(150, 120, 255), Rgb(240, 240, 255), Rgb(60, 140, 255),
                             Rgb(255, 140, 60), Rgb(190, 255, 90)};
  const std::string d = "data/sample/";
  std::string t;
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 10; ++c) {
      // Names carry the body type and colour index, e.g. row 2 and c 7 give
      // data/sample/body2_7.png.
      std::string p = d + "body" + std::to_string(row) + "_" + std::to_string(c) + ".png";
      // The first colour is the accent run through Mix with a grey-blue Rgb(60, 70, 90) at 0.45;
      // the unmixed accent is passed second.
      SavePng(p, DrawFighterBody(row, Mix(colours[c], Rgb(60, 70, 90), 0.45f), colours[c]));
      t += "jiki=" + p + "\n";
    }
  for (int c = 0; c < 10; ++c) {
    std::string p = d + "solid" + std::to_string(c) + ".png";
    SavePng(p, DrawPlayerShot(colours[c], 0));
    t += "solid=" + p + "\n";
  }
  for (int c = 0; c < 10; ++c) {
    std::string p = d + "beam" + std::to_string(c) + ".png";
    SavePng(p, DrawPlayerShot(colours[c], 1));
    t += "beam=" + p + "\n";
  }
  SavePng(d + "bomb.png", DrawBombPicture(0, palette::kCyan));
  t += "bomb=" + d + "bomb.png\n";
  // widths and tips are indexed together by w, so laser set 2 gets a 40-wide beam and a 48 tip,
  // while every set uses a 64 root.
  const int widths[3] = {16, 24, 40};
  const int tips[3] = {32, 32, 48};
  for (int w = 0; w < 3; ++w) {
    std::string base = d + "laser" + std::to_string(w) + "_";
    for (int c = 0; c < 10; ++c) {
      std::string p = base + "beam" + std::to_string(c) + ".png";
      SavePng(p, DrawLaserBeam(widths[w], colours[c]));
      t += "laser=" + p + "\n";
    }
    for (int c = 0; c < 10; ++c) {
      std::string p = base + "bottom" + std::to_string(c) + ".png";
      SavePng(p, DrawLaserRoot(64, colours[c]));
      t += "bottom=" + p + "\n";
    }
    for (int c = 0; c < 10; ++c) {
      std::string p = base + "top" + std::to_string(c) + ".png";
      SavePng(p, DrawLaserTip(tips[w], colours[c]));
      t += "top=" + p + "\n";
    }
  }
  for (int o = 0; o < 3; ++o) {
    std::string p = d + "option" + std::to_string(o) + ".png";
    // o * 3 picks colours 0, 3 and 6 for the three pods.
    SavePng(p, DrawOption(o, colours[o * 3]));
    t += "option=" + p + "\n";
  }
  // The list is written only once every image above has been saved.
  SaveText("data/load/sample.ini", t);
}

}  // namespace contentgen
