// What the data files define for the battle in play, which its steps only read: the chosen
// fighter and enemy with its patterns, the bullet kinds, the display layout in use and the effect
// strips. Made at the battle scene's edge (BattleDefinitions) and handed to every step beside the
// world.
#pragma once

struct FighterDef;
struct EnemyDef;
struct PatternDef;
struct ShotGraphics;
struct HudLayout;
struct EffectStrip;
struct AnimationStrip;

struct Definitions {
    const FighterDef* fighter;               // nullptr when the chosen index names no slot
    const EnemyDef* enemy;                   // a blank record when it names no enemy
    const PatternDef* patterns;              // the enemy's kMaxPatterns pattern entries
    const ShotGraphics* shots;               // the bullet kinds and the burst graphics
    const HudLayout* layout;                 // the display layout in use
    const EffectStrip* effect_strips;        // one per effect pool
    const AnimationStrip* animation_strips;  // one per looping animation
};
