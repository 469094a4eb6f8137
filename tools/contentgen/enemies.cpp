// The default bosses (data/load/enemy.txt): seven enemies built from several parts, one for each
// movement pattern, with both entry directions and all three guard rules; their bullet-pattern
// lists, and a shared library of pattern files (data/danmaku/). The list runs from easy to hard:
// the first boss teaches, the ones after it ease harder patterns less and less, the last two
// fire theirs in full (docs/content.md, "Difficulty", and tests/contentgen/difficulty.py).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content.h"
#include "enemy_art.h"
#include "output.h"

namespace contentgen {
namespace {

std::string N(int v) { return std::to_string(v); }
std::string P(int a, int b) { return N(a) + "," + N(b); }

// One volley's shape.
struct Pattern {
  int num1, num2, alternate, wide, count, spd, accel, theta_move, tp1, tp2, ap1, ap2, set_tp, set_ap;
};

// Pattern library. Directions: 0 is straight down, growing clockwise on screen.
const std::map<std::string, Pattern>& Library() {
  static const std::map<std::string, Pattern> lib = {
      // fan1 fan2 alt wide count spd accel turn  tp1 tp2 ap1 ap2 stp sap
      {"fan5", {5, 1, 0, 1, 10, 3, 0, 0, 12, 0, 0, 0, 0, 0}},             // aimed five-way fan
      {"fan7", {7, 1, 0, 1, 14, 3, 0, 0, 9, 0, 0, 0, 0, 0}},              // wide seven-way fan
      {"alternate", {6, 1, 1, 1, 12, 3, 0, 0, 10, 0, 0, 0, 0, 0}},        // 6 and 7 bullets in turn
      {"ring24", {24, 1, 0, 0, 36, 2, 0, 0, 15, 0, 0, 0, 7, 0}},          // rotating rings
      {"ring16", {16, 1, 0, 0, 24, 2, 0, 0, 22, 0, 0, 0, 5, 0}},
      {"spiral4", {1, 4, 0, 0, 4, 3, 0, 0, 0, 90, 0, 0, 11, 0}},          // four-arm spiral
      {"spiral3", {1, 3, 0, 0, 3, 4, 0, 0, 0, 120, 0, 0, 13, 0}},         // fast three-arm spiral
      {"curve12", {12, 1, 0, 0, 40, 2, 0, 1, 30, 0, 0, 0, 0, 0}},         // rings that bend as they fly
      {"stream", {1, 1, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0}},             // aimed stream
      {"aim3", {3, 1, 0, 1, 6, 4, 0, 0, 6, 0, 0, 0, 0, 0}},               // narrow aimed burst
      {"wall", {11, 1, 0, 1, 30, 1, 1, 0, 8, 0, 0, 0, 0, 0}},             // slow wall that speeds up
      {"layers", {5, 3, 0, 1, 20, 2, 0, 0, 14, 0, 0, 6, 0, 0}},           // one fan in three speeds
      {"seed", {3, 1, 0, 1, 60, 2, 0, 0, 40, 0, 0, 0, 0, 0}},             // big orbs that shed rings
      {"bloom", {8, 1, 0, 0, 25, 2, 0, 0, 45, 0, 0, 0, 0, 0}},            // the ring each orb sheds
      {"spray", {1, 2, 0, 0, 2, 4, 0, 0, 0, 180, 0, 0, 37, 0}},           // scattered sprinkle
      {"giant", {3, 1, 0, 1, 70, 1, 1, 0, 35, 0, 0, 0, 0, 0}},            // giant orbs, accelerating
      {"sweep", {4, 1, 0, 1, 5, 4, 0, 0, 8, 0, 0, 0, 6, 0}},              // a fan that sweeps per volley
      {"accel_ring", {18, 1, 0, 0, 40, 1, 1, 0, 20, 0, 0, 0, 10, 0}},     // rings that accelerate
      {"twist", {6, 1, 0, 0, 20, 2, 1, -2, 60, 0, 0, 0, 9, 3}},           // bending, speeding hexagons
  };
  return lib;
}

struct Entry {
  std::string pattern;
  int no, type, hp_upper, hp_lower, reverse, lock, set_on, stay, set, theta;
};

struct Part {
  PartShape shape;
  int w, h, order, hp, set_x, set_y, shot_x, shot_y, weight;
  bool mirror;
};

struct EnemySpec {
  std::string name, file;
  int hp, barrier, in, start_x, start_y, spd, move, r_v, r_h;
  Color metal, trim;
  std::vector<Part> parts;
  std::vector<Entry> entries;
  int tell = 0, volley_percent = 100, aimed_percent = 100;  // how Ease (below) eases it
};

// A step ends 150 idle frames after its last entry finished; a step that fires for less than
// four seconds would leave the field empty for a good part of the fight. Such a step gets more
// volleys (chained entries follow their source and keep theirs).
constexpr int kMinStepFrames = 240;

std::vector<Entry> LengthenShortSteps(std::vector<Entry> entries) {
  std::map<std::pair<int, int>, int> longest;  // (window's upper bound, step) -> frames firing
  for (const Entry& en : entries) {
    if (en.set_on < 0) continue;
    int& frames = longest[{en.hp_upper, en.no}];
    frames = std::max(frames, en.stay + en.set * Library().at(en.pattern).count);
  }
  for (Entry& en : entries) {
    const int frames = longest[{en.hp_upper, en.no}];
    if (en.set_on < 0 || frames <= 0 || frames >= kMinStepFrames) continue;
    en.set = (en.set * kMinStepFrames + frames - 1) / frames;
  }
  return entries;
}

// The difficulty curve: a boss early in the list fires its patterns eased. Every step opens
// with `tell` quiet frames more, so the player sees the step change before its first volley;
// each entry fires `volley_percent` of its volleys, and an aimed one only `aimed_percent` of
// those (at least one volley; chained entries follow their source and keep theirs). Aimed
// volleys are what a fighter that never dodges meets most: they fly to where it is.
std::vector<Entry> Ease(std::vector<Entry> entries, const EnemySpec& e) {
  for (Entry& en : entries) {
    if (en.set_on < 0) continue;
    en.stay += e.tell;
    en.set = std::max(1, en.set * e.volley_percent / 100);
    if (en.lock != 0) en.set = std::max(1, en.set * e.aimed_percent / 100);
  }
  return entries;
}

void WriteEnemy(const EnemySpec& e) {
  std::string dir = "data/enemy/" + e.file;
  std::string t;
  t += "name=" + e.name + "\n";
  t += "score=" + dir + "/score.txt\n";
  t += "hp=" + N(e.hp) + "\n";
  t += "barrier=" + N(e.barrier) + "\n";
  t += "in=" + N(e.in) + "\n";
  t += "start=" + P(e.start_x, e.start_y) + "\n";
  t += "spd=" + N(e.spd) + "\n";
  t += "move=" + N(e.move) + "\n";
  t += "r=" + P(e.r_v, e.r_h) + "\n";
  t += "danmaku=" + dir + "/danmaku.txt\n";
  for (size_t k = 0; k < e.parts.size(); ++k) {
    const Part& p = e.parts[k];
    std::string img = dir + "/part" + N(static_cast<int>(k)) + ".png";
    SavePng(img, DrawEnemyPart(p.shape, p.w, p.h, e.metal, e.trim, 1000 + k * 17 + e.hp % 977, p.mirror));
    t += "\nimage=" + img + "\n";
    t += "order=" + N(p.order) + "\n";
    t += "hp=" + P(p.hp, p.hp) + "\n";
    t += "set=" + P(p.set_x, p.set_y) + "\n";
    t += "shot=" + P(p.shot_x, p.shot_y) + "\n";
    t += "size=" + P(p.w, p.h) + "\n";
    t += "weight=" + N(p.weight) + "\n";
  }
  SaveText(dir + ".txt", t);
  std::string list;
  for (const Entry& en : Ease(LengthenShortSteps(e.entries), e)) {
    list += "load=data/danmaku/" + en.pattern + ".txt\n";
    list += "no=" + N(en.no) + "\n";
    list += "type=" + N(en.type) + "\n";
    list += "hp=" + P(en.hp_upper, en.hp_lower) + "\n";
    list += "reverse=" + N(en.reverse) + "\n";
    list += "lock=" + N(en.lock) + "\n";
    list += "set_on=" + N(en.set_on) + "\n";
    list += "stay=" + N(en.stay) + "\n";
    list += "set=" + N(en.set) + "\n";
    list += "theta=" + N(en.theta) + "\n\n";
  }
  SaveText(dir + "/danmaku.txt", list);
}

void WriteLibrary() {
  for (const auto& [name, p] : Library()) {
    std::string t;
    t += "num=" + P(p.num1, p.num2) + "\n";
    t += "alternate=" + N(p.alternate) + "\n";
    t += "wide=" + N(p.wide) + "\n";
    t += "count=" + N(p.count) + "\n";
    t += "spd=" + N(p.spd) + "\n";
    t += "accel=" + N(p.accel) + "\n";
    t += "theta_move=" + N(p.theta_move) + "\n";
    t += "theta_plus=" + P(p.tp1, p.tp2) + "\n";
    t += "accel_plus=" + P(p.ap1, p.ap2) + "\n";
    t += "set_theta_plus=" + N(p.set_tp) + "\n";
    t += "set_accel_plus=" + N(p.set_ap) + "\n";
    SaveText("data/danmaku/" + name + ".txt", t);
  }
}

// Bullet kinds of shot.txt, by name.
enum Kind {
  kRedSmall, kBlueSmall, kGreenOrb, kVioletBig, kAmberRice, kCyanNeedle, kMagentaStar, kOrangeRing,
  kTealKunai, kRedGiant, kWhitePellet, kGreenArrow, kBlueOrb, kPinkButterfly, kGoldCrystal
};

// Every step keeps at least one entry whose origin outlives the step's hit-point window, so a
// broken part silences its own guns but never leaves a step empty.
// Part 0 (the body) stays close to square: the selection grid scales it to fill its cell on the
// shorter side.
std::vector<EnemySpec> Bosses() {
  using PS = PartShape;
  std::vector<EnemySpec> all;
  auto ease = [&all](int tell, int volley_percent, int aimed_percent) {
    all.back().tell = tell;
    all.back().volley_percent = volley_percent;
    all.back().aimed_percent = aimed_percent;
  };
  // Corvid: a raptor that swoops in from above and circles (pattern 3); no guard.
  all.push_back({"Corvid", "corvid", 700000, 0, 1, 320, -60, 3, 3, 20, 30, Rgb(70, 120, 140), palette::kCyan,
                 {{PS::kHull, 96, 88, 10, 0, 0, 0, 0, 30, 0, false},
                  {PS::kWing, 80, 56, 12, 50, -70, -6, -24, 16, 1, false},
                  {PS::kWing, 80, 56, 12, 50, 70, -6, 24, 16, 1, true},
                  {PS::kTurret, 32, 32, 5, 70, 0, 36, 0, 16, 0, false},
                  {PS::kSpire, 28, 48, 11, 30, 0, -50, 0, -20, 0, false}},
                 // the first boss teaches: slow rings of small bullets and one aimed volley a
                 // step, each step opening with two to four seconds of quiet; one new idea per
                 // phase (rings, bending rings, orbs that shed rings)
                 {{"ring16", 0, kBlueSmall, 100, 70, 0, 0, 0, 200, 2, 0},
                  {"fan5", 0, kAmberRice, 100, 70, 0, 1, 3, 240, 1, 0},
                  {"curve12", 1, kWhitePellet, 100, 70, 0, 0, 0, 120, 3, 0},
                  {"curve12", 0, kBlueSmall, 70, 40, 0, 0, 0, 160, 2, 0},
                  {"curve12", 0, kBlueSmall, 70, 40, 1, 0, 0, 180, 2, 0},
                  {"spiral4", 1, kWhitePellet, 70, 40, 0, 0, 0, 90, 20, 0},
                  {"aim3", 1, kTealKunai, 70, 40, 0, 1, 0, 240, 1, 0},
                  {"seed", 0, kGreenOrb, 40, 0, 0, 0, 0, 180, 1, 0},
                  {"bloom", 0, kWhitePellet, 40, 0, 0, 0, -1, 40, 6, 0},
                  {"wall", 1, kGreenArrow, 40, 0, 0, 0, 0, 120, 2, 0},
                  {"layers", 1, kAmberRice, 40, 0, 0, 1, 0, 240, 1, 0}}});
  // Seraph: a star that dances in a tight weave (pattern 6) through four phases; no guard.
  all.push_back({"Seraph", "seraph", 1000000, 0, 0, 320, 560, 4, 6, 15, 35, Rgb(150, 70, 120), palette::kMagenta,
                 {{PS::kHull, 84, 96, 10, 0, 0, 0, 0, 30, 0, false},
                  {PS::kWing, 72, 64, 12, 55, -64, 10, -20, 20, 2, false},
                  {PS::kWing, 72, 64, 12, 55, 64, 10, 20, 20, 2, true},
                  {PS::kHalo, 112, 112, 20, 80, 0, -6, 0, 0, 0, false},
                  {PS::kSpire, 24, 44, 11, 30, -30, -46, 0, -16, 0, false},
                  {PS::kSpire, 24, 44, 11, 30, 30, -46, 0, -16, 0, false}},
                 {{"fan7", 0, kPinkButterfly, 100, 75, 0, 1, 0, 0, 6, 0},
                  {"ring16", 0, kMagentaStar, 100, 75, 0, 0, 3, 30, 6, 0},
                  {"sweep", 1, kAmberRice, 100, 75, 0, 0, 1, 0, 20, 300},
                  {"sweep", 1, kAmberRice, 100, 75, 1, 0, 2, 0, 20, 60},
                  {"spiral4", 0, kMagentaStar, 75, 50, 0, 0, 0, 0, 100, 0},
                  {"stream", 0, kCyanNeedle, 75, 50, 0, 1, 1, 30, 16, 0},
                  {"stream", 0, kCyanNeedle, 75, 50, 0, 1, 2, 50, 16, 0},
                  {"twist", 1, kGreenOrb, 75, 50, 0, 0, 0, 0, 10, 0},
                  {"twist", 1, kGreenOrb, 75, 50, 1, 0, 0, 10, 10, 30},
                  {"curve12", 0, kPinkButterfly, 50, 25, 0, 0, 4, 0, 8, 0},
                  {"curve12", 0, kPinkButterfly, 50, 25, 1, 0, 5, 0, 8, 0},
                  {"layers", 0, kAmberRice, 50, 25, 0, 1, 0, 30, 6, 0},
                  {"seed", 1, kVioletBig, 50, 25, 0, 1, 0, 0, 4, 0},
                  {"bloom", 1, kWhitePellet, 50, 25, 0, 0, -1, 30, 400, 0},
                  {"spiral3", 0, kMagentaStar, 25, 0, 0, 0, 0, 0, 150, 0},
                  {"spiral3", 0, kBlueSmall, 25, 0, 1, 0, 0, 1, 150, 60},
                  {"aim3", 0, kTealKunai, 25, 0, 0, 1, 0, 40, 12, 0},
                  {"giant", 1, kRedGiant, 25, 0, 0, 1, 0, 0, 3, 0},
                  {"spray", 1, kWhitePellet, 25, 0, 0, 0, 0, 20, 150, 0}}});
  ease(150, 50, 30);
  // Lantern: a jellyfish that rises from below and weaves (pattern 5); guarded while a bomb burns.
  all.push_back({"Lantern", "lantern", 900000, 1, 0, 320, 560, 5, 5, 10, 20, Rgb(110, 80, 150), palette::kViolet,
                 {{PS::kPod, 88, 88, 10, 0, 0, 0, 0, 30, 0, false},
                  {PS::kHalo, 128, 128, 20, 60, 0, 0, 0, 0, 2, false},
                  {PS::kPod, 36, 44, 8, 75, -58, 34, 0, 18, 1, false},
                  {PS::kPod, 36, 44, 8, 75, 58, 34, 0, 18, 1, true},
                  {PS::kCore, 40, 40, 5, 25, 0, -4, 0, 0, 0, false}},
                 {{"ring16", 0, kBlueOrb, 100, 70, 0, 0, 0, 0, 8, 0},
                  {"aim3", 0, kRedSmall, 100, 70, 0, 1, 2, 20, 6, 0},
                  {"aim3", 0, kRedSmall, 100, 70, 0, 1, 3, 50, 6, 0},
                  {"sweep", 1, kPinkButterfly, 100, 70, 0, 0, 1, 0, 20, 300},
                  {"sweep", 1, kPinkButterfly, 100, 70, 1, 0, 1, 0, 20, 60},
                  {"curve12", 0, kOrangeRing, 70, 35, 0, 0, 0, 0, 8, 0},
                  {"curve12", 0, kOrangeRing, 70, 35, 1, 0, 0, 20, 8, 15},
                  {"giant", 0, kRedGiant, 70, 35, 0, 1, 0, 60, 3, 0},
                  {"spiral4", 1, kBlueSmall, 70, 35, 0, 0, 4, 0, 80, 0},
                  {"ring24", 1, kBlueOrb, 70, 35, 0, 0, 0, 30, 6, 0},
                  {"seed", 0, kVioletBig, 35, 0, 0, 1, 0, 10, 4, 0},
                  {"bloom", 0, kRedSmall, 35, 0, 0, 0, -1, 30, 400, 0},
                  {"spray", 1, kWhitePellet, 35, 0, 0, 0, 0, 0, 150, 0},
                  {"fan7", 1, kAmberRice, 35, 0, 0, 1, 0, 30, 8, 0},
                  {"twist", 2, kMagentaStar, 35, 0, 0, 0, 0, 0, 12, 0},
                  {"twist", 2, kMagentaStar, 35, 0, 1, 0, 0, 10, 12, 30}}});
  ease(150, 50, 30);
  // Drifter: a wide craft gliding side to side (pattern 1); guarded while the fighter is invulnerable.
  all.push_back({"Drifter", "drifter", 600000, 2, 0, 320, 560, 4, 1, 12, 50, Rgb(70, 100, 160), palette::kBlue,
                 {{PS::kHull, 80, 68, 10, 0, 0, 0, 0, 24, 0, false},
                  {PS::kWing, 64, 40, 12, 50, -58, 0, -20, 10, 1, false},
                  {PS::kWing, 64, 40, 12, 50, 58, 0, 20, 10, 1, true},
                  {PS::kPod, 28, 28, 5, 25, 0, 20, 0, 10, 0, false}},
                 {{"alternate", 0, kBlueSmall, 100, 60, 0, 0, 0, 0, 10, 0},
                  {"stream", 0, kCyanNeedle, 100, 60, 0, 1, 3, 30, 12, 0},
                  {"curve12", 0, kBlueOrb, 60, 30, 0, 0, 1, 0, 8, 0},
                  {"curve12", 0, kBlueOrb, 60, 30, 1, 0, 3, 0, 8, 0},
                  {"layers", 1, kTealKunai, 60, 30, 0, 1, 0, 0, 6, 0},
                  {"spiral3", 0, kBlueSmall, 30, 0, 0, 0, 0, 0, 120, 0},
                  {"fan7", 0, kGoldCrystal, 30, 0, 0, 1, 0, 20, 10, 0}}});
  // Bastion: a fortress that sweeps side to side (pattern 4); guarded while the fighter is invulnerable.
  all.push_back({"Bastion", "bastion", 1000000, 2, 1, 320, -70, 2, 4, 10, 10, Rgb(120, 110, 90), palette::kAmber,
                 {{PS::kPlate, 112, 96, 10, 0, 0, 0, 0, 30, 0, false},
                  {PS::kTurret, 32, 36, 6, 70, -44, 34, 0, 16, 0, false},
                  {PS::kTurret, 32, 36, 6, 70, 44, 34, 0, 16, 0, false},
                  {PS::kPlate, 40, 64, 12, 45, -76, 0, 0, 28, 1, false},
                  {PS::kPlate, 40, 64, 12, 45, 76, 0, 0, 28, 1, false},
                  {PS::kSpire, 32, 40, 11, 20, 0, -44, 0, -10, 0, false},
                  {PS::kCore, 36, 36, 5, 10, 0, 4, 0, 0, 0, false}},
                 {{"aim3", 0, kTealKunai, 100, 65, 0, 1, 1, 0, 12, 0},
                  {"aim3", 0, kTealKunai, 100, 65, 0, 1, 2, 20, 12, 0},
                  {"alternate", 0, kRedSmall, 100, 65, 0, 0, 0, 40, 8, 0},
                  {"layers", 1, kAmberRice, 100, 65, 0, 0, 0, 0, 6, 0},
                  {"stream", 1, kCyanNeedle, 100, 65, 0, 1, 3, 30, 12, 0},
                  {"stream", 1, kCyanNeedle, 100, 65, 0, 1, 4, 60, 12, 0},
                  {"wall", 0, kGreenArrow, 65, 30, 0, 0, 0, 0, 6, 0},
                  {"fan5", 0, kGoldCrystal, 65, 30, 0, 1, 3, 20, 8, 0},
                  {"fan5", 0, kGoldCrystal, 65, 30, 0, 1, 4, 40, 8, 0},
                  {"accel_ring", 1, kBlueSmall, 65, 30, 0, 0, 0, 0, 8, 0},
                  {"accel_ring", 1, kRedSmall, 65, 30, 1, 0, 0, 20, 8, 9},
                  {"spiral3", 0, kGoldCrystal, 30, 0, 0, 0, 0, 0, 120, 0},
                  {"spiral3", 0, kMagentaStar, 30, 0, 1, 0, 0, 1, 120, 60},
                  {"seed", 1, kVioletBig, 30, 0, 0, 1, 0, 0, 4, 0},
                  {"bloom", 1, kTealKunai, 30, 0, 0, 1, -1, 30, 400, 0},
                  {"giant", 1, kRedGiant, 30, 0, 0, 0, 0, 60, 3, 0}}});
  ease(150, 50, 30);
  // Sentinel: a fixed gun platform (pattern 0); guarded while a bomb burns.
  all.push_back({"Sentinel", "sentinel", 500000, 1, 1, 320, -50, 2, 0, 10, 10, Rgb(80, 110, 90), palette::kGreen,
                 {{PS::kCore, 72, 72, 10, 0, 0, 0, 0, 20, 0, false},
                  {PS::kTurret, 30, 34, 8, 66, -46, 20, 0, 14, 0, false},
                  {PS::kTurret, 30, 34, 8, 66, 46, 20, 0, 14, 0, false},
                  {PS::kPlate, 96, 28, 12, 33, 0, -34, 0, 0, 0, false}},
                 {{"ring24", 0, kGreenOrb, 100, 66, 0, 0, 0, 0, 6, 0},
                  {"aim3", 0, kRedSmall, 100, 66, 0, 1, 1, 20, 8, 0},
                  {"aim3", 0, kRedSmall, 100, 66, 0, 1, 2, 40, 8, 0},
                  {"spiral4", 0, kGreenArrow, 66, 33, 0, 0, 0, 0, 90, 0},
                  {"fan5", 1, kAmberRice, 66, 33, 0, 1, 3, 0, 8, 0},
                  {"fan5", 1, kAmberRice, 66, 33, 0, 1, 0, 20, 8, 0},
                  {"accel_ring", 0, kGreenOrb, 33, 0, 0, 0, 0, 0, 10, 0},
                  {"stream", 0, kCyanNeedle, 33, 0, 0, 1, 0, 30, 30, 0}}});
  ease(60, 100, 100);  // a second's more warning before each step
  // Heron: a tall craft bobbing up and down (pattern 2); no guard.
  all.push_back({"Heron", "heron", 600000, 0, 1, 320, -60, 3, 2, 25, 10, Rgb(130, 140, 160), palette::kWhite,
                 {{PS::kSpire, 72, 84, 10, 0, 0, 0, 0, 36, 0, false},
                  {PS::kWing, 56, 48, 12, 60, -44, -10, -16, 14, 1, false},
                  {PS::kWing, 56, 48, 12, 60, 44, -10, 16, 14, 1, true},
                  {PS::kCore, 32, 32, 5, 30, 0, 10, 0, 0, 0, false}},
                 {{"fan5", 0, kOrangeRing, 100, 66, 0, 1, 0, 0, 8, 0},
                  {"sweep", 0, kAmberRice, 100, 66, 0, 0, 1, 20, 20, 300},
                  {"sweep", 0, kAmberRice, 100, 66, 1, 0, 2, 20, 20, 60},
                  {"wall", 0, kWhitePellet, 66, 33, 0, 0, 0, 0, 6, 0},
                  {"ring16", 1, kOrangeRing, 66, 33, 0, 0, 3, 0, 8, 0},
                  {"giant", 1, kRedGiant, 66, 33, 0, 1, 0, 30, 3, 0},
                  {"twist", 0, kOrangeRing, 33, 0, 0, 0, 0, 0, 12, 0},
                  {"twist", 0, kGoldCrystal, 33, 0, 1, 0, 0, 10, 12, 30},
                  {"stream", 0, kCyanNeedle, 33, 0, 0, 1, 0, 40, 20, 0}}});
  return all;
}

}  // namespace

void MakeEnemies() {
  WriteLibrary();
  std::string list;
  for (const EnemySpec& e : Bosses()) {
    WriteEnemy(e);
    list += "load=data/enemy/" + e.file + ".txt\n";
  }
  SaveText("data/load/enemy.txt", list);
}

}  // namespace contentgen
