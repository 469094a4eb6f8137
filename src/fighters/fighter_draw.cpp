// Fighter and shot drawing.
#include "fighters/fighter_draw.h"

#include "core/int_part.h"
#include "core/play_field.h"
#include "effects/effect_pool.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"

// Burst time that draws the full ring: the ring spans burst_time / 600 x 360 degrees, so 300
// frames left draws half a circle.
constexpr int kBurstFullTime = 600;
// A quarter turn in radians, the rotation the centre mark and the aura are drawn with.
constexpr double kQuarterTurn = 1.57079632675;
constexpr int kAuraLevel = 128;
// DrawGraph places a picture by its top-left corner; the body is placed 16 pixels up and left of
// the fighter's centre.
constexpr int kBodyHalf = 16;
constexpr int kBeamStartAbove = 16;
constexpr int kBombPictureX = 320;
constexpr int kBombPictureY = 240;

// A stored angle as the rotation of a picture drawn upright in its file.
static double TravelRotation(double angle) { return (angle - kAngleUp) * kPi / 180.0; }

// Both coordinates are cut to whole pixels with IntPart before drawing, with the transparency flag
// set.
static void DrawCentred(double x, double y, double scale, double rotation, int handle) {
    DrawRotaGraph(IntPart(x), IntPart(y), scale, rotation, handle, 1, 0);
}

static int CurrentCell(const BattleWorld& world, const Definitions& defs, PlusAnimationId id) {
    return PlusAnimation(defs, id).frames[AnimationCell(world.effects, defs, id)];
}

constexpr int kRingCopies = 360;  // one per degree

// One copy of the timer cell per degree while T / 600 x 360 > k: a full circle for a fresh burst,
// closing as the time runs out.
static void DrawBurstRing(const BattleWorld& world, const Definitions& defs) {
    const PlayerState& state = world.player.state;
    const int burst_time = world.player_battle.burst_time;
    if (burst_time == 0) return;
    const int cell = CurrentCell(world, defs, kTimerAnimation);
    // burst_time 150 gives extent 90: copies k = 0..89, a quarter circle; burst_time 1 gives 0.6
    // and still draws k = 0.
    const double extent = static_cast<double>(burst_time) / kBurstFullTime * 360;
    // a burst time above 600 (not reachable by the rules) still draws one circle at most
    for (int k = 0; extent > k && k < kRingCopies; k++) {
        DrawCentred(state.x, state.y, 1.0, Radians(k), cell);
    }
}

// Requests turned copies at every whole degree for each cell of the timer animation, the same
// angles DrawBurstRing draws with.
void PrepareBurstRing() {
    static double angles[kRingCopies];
    for (int k = 0; k < kRingCopies; k++) angles[k] = Radians(k);
    for (const int cell : PlusAnimation(kTimerAnimation).frames) {
        platform::PrepareTurnedCopies(cell, angles, kRingCopies);
    }
}

// bank / 5 picks the body cell, held to 0..4: bank 12 gives cell 2, bank 27 is held at 4 and bank
// -7 at 0.
static int BodyCell(const PlayerState& state, const FighterDef& fighter) {
    int cell = state.bank / kBodyCells;
    if (cell < 0) cell = 0;
    if (cell >= kBodyCells) cell = kBodyCells - 1;
    return fighter.body_cells[cell];
}

static void DrawEffectSlot(const EffectStrip& strip, const EffectSlot& slot, double scale) {
    DrawCentred(slot.x, slot.y, scale, 0.0, strip.frames[EffectCell(strip.lifetime, slot)]);
}

// Later draws cover earlier ones: ring, body, options, centre mark, aura, then death explosions;
// with no fighter loaded nothing is drawn.
void DrawFighterLayer(const BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    if (fighter == nullptr) return;
    const PlayerState& state = world.player.state;
    DrawBurstRing(world, defs);
    if (state.alive) {
        DrawGraph(IntPart(state.x - kBodyHalf), IntPart(state.y - kBodyHalf),
                  BodyCell(state, *fighter), 1);
    }
    const OptionsInPlay& options = world.player.options;
    // Options appear only for an option flag of exactly 1, each turned to its own aim.
    if (fighter->option == 1 && options.deployed) {
        for (int k = 0; k < kOptions; k++) {
            DrawCentred(state.x + options.offset_x[k], state.y + options.offset_y[k], 1.0,
                        TravelRotation(options.aim[k]), fighter->option_data.image);
        }
    }
    if (state.alive) {
        DrawCentred(state.x, state.y, 1.0, kQuarterTurn,
                    CurrentCell(world, defs, kCenterAnimation));
    }
    // The blend mode goes back to opaque right after, so nothing drawn later is blended.
    if (state.invulnerability != 0) {
        SetDrawBlendMode(BlendMode::kAlpha, kAuraLevel);
        DrawCentred(state.x, state.y, 1.0, kQuarterTurn, CurrentCell(world, defs, kAuraAnimation));
        SetDrawBlendMode(BlendMode::kOpaque, 0);
    }
    for (const EffectSlot& slot : EffectPool(world.effects, kDeadEffect).slots) {
        if (slot.active) DrawEffectSlot(EffectLook(defs, kDeadEffect), slot, slot.scale);
    }
}

// The graphics the laser is drawn with: the fighter's own, or the burst file's during a burst.
struct LaserLook {
    int beam;
    int beam_transparent;
    int half_width;
    const int* root;
    const int* tip;
    int counter;
};

// During a burst, the burst file's beam with transparency 1, animated by the burst's laser
// counter; otherwise the fighter's own beam and the laser's frame counter.
static LaserLook CurrentLaserLook(const BattleWorld& world, const Definitions& defs,
                                  const LaserDef& laser) {
    const LaserInPlay& live = world.player.laser;
    if (world.player_battle.burst_time != 0) {
        const ShotGraphics& table = *defs.shots;
        return {table.burst_laser_image, 1,
                table.burst_r / 2,       table.burst_bottom,
                table.burst_top,         world.player_battle.burst_laser_counter};
    }
    return {laser.beam_image,  0, laser.r / 2, laser.root_cells, laser.tip_cells,
            live.frame_counter};
}

static void DrawLaser(const BattleWorld& world, const Definitions& defs,
                      const FighterDef& fighter) {
    const LaserInPlay& laser = world.player.laser;
    const LaserLook look = CurrentLaserLook(world, defs, fighter.laser_data);
    const double y = world.player.state.y;
    // a column of beam copies one pixel apart, from 16 above the fighter's centre up to the tip;
    // never more copies than the screen is tall
    const double length = (y - laser.y) - kBeamStartAbove;
    for (int k = 0; k < length && k < 1000; k++) {
        DrawGraph(laser.x - look.half_width, IntPart(y - k - kBeamStartAbove), look.beam,
                  look.beam_transparent);
    }
    const int phase = ((look.counter % 4) + 4) % 4 / 2;  // 0 or 1, also for a negative counter
    DrawRotaGraph(laser.x, IntPart(y), 1.0, 0.0, look.root[phase], 1, 0);
    // Tip cells 2 and 3 show while the hit flag is set, 0 and 1 otherwise; the root always uses 0
    // or 1.
    const int tip = phase + (laser.hit ? 2 : 0);
    DrawRotaGraph(laser.x, laser.y, 1.0, 0.0, look.tip[tip], 1, 0);
}

static void DrawPool(const ProjectilePool& pool, int image) {
    for (const PoolSlot& slot : pool.slots) {
        if (slot.live) DrawCentred(slot.x, slot.y, 1.0, TravelRotation(slot.angle), image);
    }
}

void DrawShotLayer(const BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    const ShotGraphics& shots = *defs.shots;
    if (fighter != nullptr) {
        const int image =
            world.player_battle.burst_time != 0 ? shots.burst_image : fighter->shot_image;
        DrawPool(world.player.shots, image);
        if (world.player.laser.active) DrawLaser(world, defs, *fighter);
    }
    // Bullets and sparks are drawn even without a fighter loaded, each bullet kind with its own
    // picture.
    for (int k = 0; k < kBulletKinds; k++) DrawPool(world.bullets[k], shots.kinds[k].image);
    // Sparks are interleaved: slot i of every spark pool is drawn before slot i + 1 of any.
    for (int i = 0; i < kEffectSlots; i++) {
        for (int p = 0; p < kShotEffectPools; p++) {
            const int id = ShotEffectPoolId(p);
            const EffectSlot& spark = EffectPool(world.effects, id).slots[i];
            if (spark.active) DrawEffectSlot(EffectLook(defs, id), spark, 1.0);
        }
    }
    if (fighter != nullptr && world.player.bomb.active) {
        const BombDef& bomb = fighter->bomb_data;
        const int timer = world.player.bomb.timer;
        // The alpha level cycles with the timer; the double modulo keeps a negative timer in 0..4,
        // so timer 7 uses alpha[2] and timer -1 alpha[4].
        const int level =
            bomb.alpha[((timer % kBombAlphaLevels) + kBombAlphaLevels) % kBombAlphaLevels];
        SetDrawBlendMode(BlendMode::kAlpha, level);
        DrawRotaGraph(kBombPictureX, kBombPictureY, 1.0, 0.0, bomb.image, 1, 0);
        SetDrawBlendMode(BlendMode::kOpaque, 0);
    }
}
