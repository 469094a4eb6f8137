// The default fighters: their pictures and their fighter files (data/load/jiki.txt).
#include <string>
#include <vector>

#include "content.h"
#include "fighter_art.h"
#include "output.h"

namespace contentgen {
namespace {

std::string Join(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s;
}

struct LaserSpec {
  int r, root, tip, spd;
};

struct OptionSpec {
  int set1x, set1y, set2x, set2y, scount, spd;
  std::vector<int> sx, sy, theta;
  int theta_plus, theta_min, theta_max, lock, style;
};

struct FighterSpec {
  std::string name, file;
  int body_style;
  Color hull, accent;
  int spd, pow, scount, shot_spd, accel;
  std::vector<int> sx, sy, theta, theta_move;
  int theta_plus, theta_min, theta_max, move_count, sr, shot_kind, stock, bomb_style;
  bool has_laser;
  LaserSpec laser;
  bool has_option;
  OptionSpec option;
};

void WriteFighter(const FighterSpec& f) {
  std::string dir = "data/jiki/img/" + f.file;
  SavePng(dir + "_body.png", DrawFighterBody(f.body_style, f.hull, f.accent));
  SavePng(dir + "_shot.png", DrawPlayerShot(f.accent, f.shot_kind));
  SavePng(dir + "_bomb.png", DrawBombPicture(f.bomb_style, f.accent));
  std::string t;
  t += "name=" + f.name + "\n";
  t += "image=" + dir + "_body.png\n";
  t += "spd=" + std::to_string(f.spd) + "\n";
  t += "pow=" + std::to_string(f.pow) + "\n";
  t += "scount=" + std::to_string(f.scount) + "\n";
  t += "spd=" + std::to_string(f.shot_spd) + "\n";
  t += "accel=" + std::to_string(f.accel) + "\n";
  t += "sx=" + Join(f.sx) + "\n";
  t += "sy=" + Join(f.sy) + "\n";
  t += "theta=" + Join(f.theta) + "\n";
  t += "theta_move=" + Join(f.theta_move) + "\n";
  t += "theta_plus=" + std::to_string(f.theta_plus) + "\n";
  t += "theta_min=" + std::to_string(f.theta_min) + "\n";
  t += "theta_max=" + std::to_string(f.theta_max) + "\n";
  t += "move_count=" + std::to_string(f.move_count) + "\n";
  t += "sr=" + std::to_string(f.sr) + "\n";
  t += "image=" + dir + "_shot.png\n";
  t += "bomb=" + dir + "_bomb.png\n";
  t += "stock=" + std::to_string(f.stock) + "\n";
  t += std::string("laser=") + (f.has_laser ? "1" : "0") + "\n";
  if (f.has_laser) {
    const LaserSpec& l = f.laser;
    SavePng(dir + "_laser.png", DrawLaserBeam(l.r, f.accent));
    SavePng(dir + "_root.png", DrawLaserRoot(l.root, f.accent));
    SavePng(dir + "_tip.png", DrawLaserTip(l.tip, f.accent));
    t += "r=" + std::to_string(l.r) + "\n";
    t += "image1=" + dir + "_laser.png\n";
    t += "size=" + std::to_string(l.root) + "," + std::to_string(l.root) + "\n";
    t += "image2=" + dir + "_root.png\n";
    t += "size=" + std::to_string(l.tip) + "," + std::to_string(l.tip) + "\n";
    t += "image3=" + dir + "_tip.png\n";
    t += "spd=" + std::to_string(l.spd) + "\n";
  }
  t += std::string("option=") + (f.has_option ? "1" : "0") + "\n";
  if (f.has_option) {
    const OptionSpec& o = f.option;
    SavePng(dir + "_option.png", DrawOption(o.style, f.accent));
    t += "set1=" + std::to_string(o.set1x) + "," + std::to_string(o.set1y) + "\n";
    t += "set2=" + std::to_string(o.set2x) + "," + std::to_string(o.set2y) + "\n";
    t += "scount=" + std::to_string(o.scount) + "\n";
    t += "spd=" + std::to_string(o.spd) + "\n";
    t += "sx=" + Join(o.sx) + "\n";
    t += "sy=" + Join(o.sy) + "\n";
    t += "theta=" + Join(o.theta) + "\n";
    t += "theta_plus=" + std::to_string(o.theta_plus) + "\n";
    t += "theta_min=" + std::to_string(o.theta_min) + "\n";
    t += "theta_max=" + std::to_string(o.theta_max) + "\n";
    t += "lock=" + std::to_string(o.lock) + "\n";
    t += "image=" + dir + "_option.png\n";
  }
  SaveText("data/jiki/" + f.file + ".txt", t);
}

}  // namespace

void MakeFighters() {
  using namespace palette;
  std::vector<FighterSpec> all;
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
  std::string list;
  for (const auto& f : all) {
    WriteFighter(f);
    list += "load=data/jiki/" + f.file + ".txt\n";
  }
  SaveText("data/load/jiki.txt", list);
}

}  // namespace contentgen
