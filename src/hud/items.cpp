// Item drops, motion, homing and collection.
#include "hud/items.h"

#include <cmath>

#include "core/game_math.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "hud/gauges.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

static constexpr double kFallDirection = -kAngleUp;
static constexpr int kHitValueCeiling = 2000000000;
static constexpr int kItemsTakenCeiling = 1000000;
static constexpr int kHitValuePerItem = 100;

// A new run knows nothing about the pool yet, so its search starts at slot 0.
void BeginItemDropRun(HudInPlay& hud) { hud.item_run = SpawnRun{true, 0}; }

void EndItemDropRun(HudInPlay& hud) { hud.item_run = SpawnRun{}; }

void DropItem(HudInPlay& hud, double x, double y) {
    ItemSlot* items = hud.items;
    SpawnRun& run = hud.item_run;
    // Inside a run the slots below taken_below are known to be taken and are not searched again.
    int s = run.active ? run.taken_below : 0;
    while (s < kItemSlots && items[s].live) s++;
    // The next drop of the run starts after this slot. A full pool sets the mark to the end, so
    // every later drop in the run returns at once.
    if (run.active) run.taken_below = s < kItemSlots ? s + 1 : kItemSlots;
    if (s == kItemSlots) return;
    // The item starts at the drop speed, which is negative, so it first moves upwards.
    items[s] = ItemSlot{x, y, kItemDropSpeed, 1};
}

double HomingDirection(double item_x, double item_y, double fighter_x, double fighter_y) {
    const double dx = item_x - fighter_x;
    const double dy = item_y - fighter_y;
    // a fighter straight above or below would divide by zero; the limits of the same formula
    if (dx == 0.0) return dy < 0.0 ? -kAngleUp : kAngleUp;
    // The arctangent only gives -90 to 90 degrees and cannot tell opposite directions apart. Since
    // motion subtracts the cosine and sine, the angle points from the fighter to the item: an item
    // at (10, 0) with the fighter at (0, 0) gives 0, and x decreases towards the fighter.
    double direction = ArcTangent(dy / dx) * 180.0 / kPi;
    // A fighter to the right needs the opposite direction, which the arctangent cannot give.
    if (fighter_x > item_x) direction += 180.0;
    return direction;
}

static double Distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

static bool OutsideArea(const ItemSlot& item) {
    return item.x <= kPoolLeft || item.x >= kPoolRight || item.y <= kPoolTop ||
           item.y >= kPoolBottom;
}

static void MoveItems(HudInPlay& hud, const PlayerState* fighter) {
    const bool alive = fighter != nullptr && fighter->alive;
    for (ItemSlot& item : hud.items) {
        if (item.live) {
            // Speed grows by 0.3 each frame up to its maximum: from -6 it reaches 0 after 20
            // frames, so the item rises, stops and falls.
            item.speed += kItemAccel;
            if (item.speed > kItemMaxSpeed) item.speed = kItemMaxSpeed;
            double direction = kFallDirection;
            if (alive && Distance(item.x, item.y, fighter->x, fighter->y) <= kItemHomingRange) {
                // A still-rising item near the fighter is stopped first, because a negative speed
                // along the homing direction would carry it away.
                if (item.speed < 0.0) item.speed = 0.0;
                direction = HomingDirection(item.x, item.y, fighter->x, fighter->y);
            }
            const double radians = direction * kPi / 180.0;
            item.x -= Cosine(radians) * item.speed;
            item.y -= Sine(radians) * item.speed;
        }
        // This runs for every slot, live or not, and a slot outside the area goes back to the free
        // all-zero state.
        if (OutsideArea(item)) item = ItemSlot{0.0, 0.0, 0.0, 0};
    }
}

static void TakeItem(BattleStatus& battle, ItemSlot& item) {
    // The chain count stops at its ceiling, so the addition below stays bounded.
    if (battle.items_taken < kItemsTakenCeiling) battle.items_taken++;
    // a long chain of items would push the hit value past the int range; it stays at the ceiling
    const long long raised = static_cast<long long>(battle.hit_value) +
                             static_cast<long long>(kHitValuePerItem) * battle.items_taken;
    battle.hit_value = raised > kHitValueCeiling ? kHitValueCeiling : static_cast<int>(raised);
    item = ItemSlot{0.0, 0.0, 0.0, 0};
}

static void CollectItems(HudInPlay& hud, BattleStatus& battle, const HudLayout& layout,
                         const PlayerState* fighter) {
    if (fighter == nullptr || !fighter->alive) return;
    // The reach is the item radius plus 16, cut to a whole number of pixels.
    const int reach = IntPart(layout.item_radius + kItemReach);
    for (ItemSlot& item : hud.items) {
        // free slots wait at (0, 0), out of the fighter's reach; a fighter placed there by hand
        // must still not collect them
        if (!item.live) continue;
        if (Distance(fighter->x, fighter->y, item.x, item.y) <= reach) TakeItem(battle, item);
    }
}

void UpdateItems(BattleWorld& world, const Definitions& defs) {
    const HudLayout& layout = *defs.layout;
    world.hud.item_run.taken_below = 0;  // items may be freed below
    const PlayerState* fighter = defs.fighter != nullptr ? &world.player.state : nullptr;
    // The order is animation, motion, collection, then the display values, so collection tests the
    // positions after this frame's move.
    AdvanceItemFrame(world.hud, layout);
    MoveItems(world.hud, fighter);
    CollectItems(world.hud, world.status, layout, fighter);
    UpdateHudValues(world, defs);
}
