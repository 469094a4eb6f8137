// The parts of the default content, one maker per family, and the shared palette.
#pragma once
#include <string>

#include "raster.h"

namespace contentgen {

// Night-sky palette: deep blue and teal grounds, neon accents.
namespace palette {
inline const Color kNight = Rgb(6, 10, 28);
inline const Color kDeep = Rgb(10, 24, 54);
inline const Color kTeal = Rgb(40, 200, 210);
inline const Color kCyan = Rgb(120, 240, 255);
inline const Color kMagenta = Rgb(255, 80, 200);
inline const Color kAmber = Rgb(255, 190, 70);
inline const Color kRed = Rgb(255, 70, 80);
inline const Color kGreen = Rgb(90, 255, 140);
inline const Color kViolet = Rgb(170, 110, 255);
inline const Color kBlue = Rgb(80, 140, 255);
inline const Color kWhite = Rgb(255, 255, 255);
inline const Color kPanel = Rgb(12, 30, 60, 0.86f);
}  // namespace palette

void MakeShots();      // bullet kinds and burst graphics
void MakeFighters();   // fighter bodies, shots, lasers, options, bombs and files
void MakeEnemies();    // bosses, their parts, pattern lists and patterns
void MakeEffects();    // effect.txt and plus.txt strips
void MakeHud();        // display layouts
void MakeSounds();     // the eight sound effects
void MakeMusic();      // battle music and bgm.txt
void MakeDesigns();    // screen designs, help pages, menu art
void MakeSamples();    // the fighter maker's sample parts
void MakeIcon();       // the icon of the desktop's menus

}  // namespace contentgen
