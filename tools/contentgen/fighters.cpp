// The default fighters: their pictures and their fighter files (data/load/jiki.txt), written
// through the game's own description of the fighter file.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "content.h"
#include "fighter_art.h"
#include "fighters/fighter_file.h"  // the game's own description of the file
#include "output.h"

namespace contentgen {
namespace {

// Copies one of a recipe's lists into the fighter file's buffer; a list of another length than
// the file's is a mistake in the recipe, and stops the generator.
template <int N>
void CopyList(int (&buffer)[N], const std::vector<int>& values) {
  // Length is checked before any copy, so the buffer stays untouched. The PNGs already saved
  // remain, but no fighter text file is written.
  if (values.size() != static_cast<size_t>(N)) throw std::runtime_error("a fighter list has the wrong length");
  for (int i = 0; i < N; ++i) buffer[i] = values[i];
}

void CopyWord(char (&buffer)[kPathSize], const std::string& word) {
  // The >= leaves room for the terminating null, so the longest word that fits has kPathSize − 1
  // characters.
  if (word.size() >= kPathSize) throw std::runtime_error("a fighter file word is too long: " + word);
  // Passing the word through %s copies it without reading it as a format.
  std::snprintf(buffer, kPathSize, "%s", word.c_str());
}

// r is the beam strip width and the laser_r value, root and tip are square cell sizes, and spd
// becomes laser_spd.
struct LaserRecipe {
  int r, root, tip, spd;
};

// sx, sy and theta go through CopyList, so each must match its option buffer's length; each recipe
// in MakeFighters gives five entries.
struct OptionRecipe {
  int set1x, set1y, set2x, set2y, scount, spd;
  std::vector<int> sx, sy, theta;
  int theta_plus, theta_min, theta_max, lock, style;
};

// MakeFighters fills recipes by aggregate initialisation, so this field order is the order of
// every recipe's values.
struct FighterRecipe {
  std::string name, file;
  int body_style;
  Color hull, accent;
  int spd, pow, scount, shot_spd, accel;
  std::vector<int> sx, sy, theta, theta_move;
  int theta_plus, theta_min, theta_max, move_count, sr, shot_kind, stock, bomb_style;
  bool has_laser;
  LaserRecipe laser;
  bool has_option;
  OptionRecipe option;
};

void WriteFighter(const FighterRecipe& f) {
  // Each picture path is built from this prefix, and the same strings are written into the file,
  // so file entries name the pictures saved here.
  std::string dir = "data/jiki/img/" + f.file;
  SavePng(dir + "_body.png", DrawFighterBody(f.body_style, f.hull, f.accent));
  SavePng(dir + "_shot.png", DrawPlayerShot(f.accent, f.shot_kind));
  SavePng(dir + "_bomb.png", DrawBombPicture(f.bomb_style, f.accent));
  // Both buffers start zeroed, so a fighter without a laser or options keeps those fields at 0.
  FighterFileBuffers own = {};
  SharedReadBuffers shared = {};
  // name, the sr value and the shot image go into the shared buffer; everything else goes into the
  // fighter's own.
  CopyWord(shared.name, f.name);
  CopyWord(own.body_image, dir + "_body.png");
  own.spd = f.spd;
  own.pow = f.pow;
  own.scount = f.scount;
  own.shot_spd = f.shot_spd;
  own.accel = f.accel;
  CopyList(own.sx, f.sx);
  CopyList(own.sy, f.sy);
  CopyList(own.theta, f.theta);
  CopyList(own.theta_move, f.theta_move);
  own.theta_plus = f.theta_plus;
  own.theta_min = f.theta_min;
  own.theta_max = f.theta_max;
  own.move_count = f.move_count;
  shared.shot_sr = f.sr;
  CopyWord(shared.shot_image, dir + "_shot.png");
  CopyWord(own.bomb_image, dir + "_bomb.png");
  own.stock = f.stock;
  // The flag is written even when false, but the laser fields below are filled only when it is
  // set.
  own.laser = f.has_laser ? 1 : 0;
  if (f.has_laser) {
    const LaserRecipe& l = f.laser;
    SavePng(dir + "_laser.png", DrawLaserBeam(l.r, f.accent));
    SavePng(dir + "_root.png", DrawLaserRoot(l.root, f.accent));
    SavePng(dir + "_tip.png", DrawLaserTip(l.tip, f.accent));
    own.laser_r = l.r;
    CopyWord(own.laser_beam, dir + "_laser.png");
    // Root and tip cells are square, so both size entries get the same value.
    own.root_size[0] = own.root_size[1] = l.root;
    CopyWord(own.laser_root, dir + "_root.png");
    own.tip_size[0] = own.tip_size[1] = l.tip;
    CopyWord(own.laser_tip, dir + "_tip.png");
    own.laser_spd = l.spd;
  }
  own.option = f.has_option ? 1 : 0;
  if (f.has_option) {
    const OptionRecipe& o = f.option;
    SavePng(dir + "_option.png", DrawOption(o.style, f.accent));
    own.set1[0] = o.set1x;
    own.set1[1] = o.set1y;
    own.set2[0] = o.set2x;
    own.set2[1] = o.set2y;
    own.option_scount = o.scount;
    own.option_spd = o.spd;
    CopyList(own.option_sx, o.sx);
    CopyList(own.option_sy, o.sy);
    CopyList(own.option_theta, o.theta);
    own.option_theta_plus = o.theta_plus;
    own.option_theta_min = o.theta_min;
    own.option_theta_max = o.theta_max;
    own.lock = o.lock;
    CopyWord(own.option_image, dir + "_option.png");
  }
  // The text file is written last, after every picture it names.
  SaveText("data/jiki/" + f.file + ".txt", FormatFighterFile(own, shared));
}

}  // namespace

void MakeFighters() {
  using namespace palette;
  // For example, Aegis's laser {24, 64, 32, 16} means a 24-wide beam, 64-pixel root cells,
  // 32-pixel tip cells and spd 16. A {} for an absent laser or option leaves that part zeroed.
  std::vector<FighterRecipe> all;
  // Laser with lock-on options: a steady all-rounder.
  all.push_back({"Aegis", "aegis", 0, Rgb(90, 150, 230), kCyan, 4, 6, 4, 14, 2,
                 {-15, -13, -11, -9, -7, -5, -3, -1, 1, 3, 5, 7, 9, 11, 13, 15},
                 {-2, -4, -6, -8, -10, -12, -14, -16, -16, -14, -12, -10, -8, -6, -4, -2},
                 {-6, -5, -4, -3, -2, -1, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6},
                 std::vector<int>(16, 0), 1, 80, 100, 2, 4, 0, 3, 0,
                 true, {24, 64, 32, 16},
                 true, {-30, 6, 30, 6, 0, 14, {0, 0, 0, 0, 0}, {-6, -6, -6, -6, -6}, {-6, -3, 0, 3, 6},
                        3, 60, 120, 1, 0}});
  // Laser with sweeping options: covers the flanks.
  all.push_back({"Vesper", "vesper", 1, Rgb(170, 80, 200), kMagenta, 5, 5, 4, 13, 1,
                 {-12, -12, -8, -8, -4, -4, -2, -2, 2, 2, 4, 4, 8, 8, 12, 12},
                 {-4, -8, -6, -10, -8, -12, -14, -16, -16, -14, -12, -8, -10, -6, -8, -4},
                 {-10, -8, -6, -4, -3, -2, -1, 0, 0, 1, 2, 3, 4, 6, 8, 10},
                 std::vector<int>(16, 0), 1, 78, 102, 2, 4, 0, 3, 1,
                 true, {32, 64, 32, 14},
                 true, {-36, 14, 36, 14, 0, 12, {-4, -2, 0, 2, 4}, {-4, -6, -8, -6, -4}, {-8, -4, 0, 4, 8},
                        4, 40, 140, 0, 1}});
  // Wide spread with swinging outer streams, no laser and no options.
  all.push_back({"Zephyr", "zephyr", 2, Rgb(70, 170, 120), kGreen, 5, 4, 5, 11, 2,
                 {-14, -12, -10, -8, -6, -4, -2, 0, 0, 2, 4, 6, 8, 10, 12, 14},
                 {-2, -4, -6, -8, -10, -12, -14, -16, -16, -14, -12, -10, -8, -6, -4, -2},
                 {-40, -33, -26, -20, -14, -9, -5, -2, 2, 5, 9, 14, 20, 26, 33, 40},
                 {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1}, 2, 36, 144, 5, 5, 2, 4, 0,
                 false, {}, false, {}});
  // Fast beam shot with options only: narrow and quick.
  all.push_back({"Kestrel", "kestrel", 3, Rgb(210, 150, 60), kAmber, 6, 7, 3, 22, 5,
                 {-7, -7, -5, -5, -3, -3, -1, -1, 1, 1, 3, 3, 5, 5, 7, 7},
                 {-8, -14, -10, -16, -12, -18, -14, -20, -20, -14, -18, -12, -16, -10, -14, -8},
                 {-2, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2},
                 std::vector<int>(16, 0), 1, 84, 96, 1, 4, 1, 2, 1,
                 false, {}, true, {-22, -4, 22, -4, 0, 20, {0, 0, 0, 0, 0}, {-4, -8, -12, -8, -4},
                                   {-3, -1, 0, 1, 3}, 0, 80, 100, 0, 2}});
  // There is one load= line per fighter in recipe order, so load=data/jiki/aegis.txt comes first.
  std::string list;
  for (const auto& f : all) {
    WriteFighter(f);
    list += "load=data/jiki/" + f.file + ".txt\n";
  }
  SaveText("data/load/jiki.txt", list);
}

}  // namespace contentgen
