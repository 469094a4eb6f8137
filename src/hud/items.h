// Items: the pick-ups that enemy bullets turn into under a bomb or a burst. They rise, fall, home
// in on a nearby fighter and raise the chain's hit value when collected.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

constexpr double kItemDropSpeed = -6.0;  // upward at the drop
constexpr double kItemAccel = 0.3;
constexpr double kItemMaxSpeed = 8.0;
constexpr double kItemHomingRange = 200.0;
constexpr double kItemReach = 16.0;  // added to the item radius for collection

// Drops an item at (x, y) into the first free slot of `hud`'s items; a full pool drops nothing.
void DropItem(HudInPlay& hud, double x, double y);

// A run of drops with nothing but DropItem touching the pool in between (the items of thousands
// of bullets destroyed in one step): inside it the pool remembers where its free slots start, so
// a full pool drops an item without being searched again; the slot taken is the same as without
// the run. Outside a run every drop searches from slot 0. Runs do not nest.
void BeginItemDropRun(HudInPlay& hud);
void EndItemDropRun(HudInPlay& hud);

// The item step of a playing frame: animation, motion, collection, then the display values that
// follow the fight (bomb-icon blink, full-gauge frames, burst overlay, digits).
void UpdateItems(BattleWorld& world, const Definitions& defs);

// The direction, in degrees, in which an item at (item_x, item_y) flies to a fighter at
// (fighter_x, fighter_y). Straight above or below gives 90 or -90; on the very same point 90.
double HomingDirection(double item_x, double item_y, double fighter_x, double fighter_y);
