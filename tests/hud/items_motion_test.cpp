// Items: drop, rise and fall, homing, leaving the area and collection.
#include <cmath>
#include <memory>

#include "hud/items_fixture.h"

namespace items_test {
namespace {

TEST_F(ItemsTest, DropTakesFirstFreeSlotAndStartsRising) {
    DropItem(Hud(), 300.0, 200.0);
    DropItem(Hud(), 310.0, 210.0);
    Hud().items[0] = ItemSlot{0.0, 0.0, 0.0, 0};
    DropItem(Hud(), 320.0, 220.0);
    EXPECT_EQ(Hud().items[0].x, 320.0);
    EXPECT_EQ(Hud().items[0].y, 220.0);
    EXPECT_EQ(Hud().items[0].speed, -6.0);
    EXPECT_EQ(Hud().items[0].live, 1);
    EXPECT_EQ(Hud().items[1].x, 310.0);
    EXPECT_EQ(LiveItems(), 2);
}

TEST_F(ItemsTest, FullPoolDropsNothing) {
    for (int i = 0; i < kItemSlots; i++) DropItem(Hud(), 200.0, 100.0);
    EXPECT_EQ(LiveItems(), kItemSlots);
    DropItem(Hud(), 400.0, 300.0);
    for (const ItemSlot& item : Hud().items) EXPECT_EQ(item.x, 200.0);
}

// With the fighter destroyed an item rises 19 frames, stands on the 20th and then falls ever
// faster up to 8 pixels a frame until it leaves the bottom of the area.
TEST_F(ItemsTest, RisesNineteenFramesThenFallsAndLeaves) {
    Player().state.alive = 0;
    DropItem(Hud(), 300.0, 300.0);
    double previous_y = 300.0;
    for (int frame = 1; frame <= 19; frame++) {
        UpdateItems(World(), BattleDefinitions());
        EXPECT_LT(Hud().items[0].y, previous_y) << "frame " << frame;
        previous_y = Hud().items[0].y;
    }
    EXPECT_NEAR(Hud().items[0].y, 243.0, 1e-6);
    UpdateItems(World(), BattleDefinitions());
    EXPECT_NEAR(Hud().items[0].y, 243.0, 1e-6);  // the 20th frame: speed 0
    EXPECT_NEAR(Hud().items[0].x, 300.0, 1e-6);
    double step = 0.0;
    int frames = 20;
    while (Hud().items[0].live == 1 && frames < 200) {
        const double before = Hud().items[0].y;
        UpdateItems(World(), BattleDefinitions());
        frames++;
        if (Hud().items[0].live == 0) break;
        const double this_step = Hud().items[0].y - before;
        EXPECT_GE(this_step, step - 1e-9);
        EXPECT_LE(this_step, 8.0 + 1e-9);
        step = this_step;
    }
    EXPECT_NEAR(step, 8.0, 1e-9);
    EXPECT_EQ(Hud().items[0].live, 0);
    EXPECT_EQ(Hud().items[0].y, 0.0);
    EXPECT_EQ(Hud().items[0].speed, 0.0);
}

// Within 200 pixels the rise stops at once and the item flies at the fighter.
TEST_F(ItemsTest, NearbyItemHomesWithGrowingSpeed) {
    Player().state.x = 320.0;
    Player().state.y = 400.0;
    DropItem(Hud(), 200.0, 300.0);  // about 156 pixels away, up and to the left
    const double before = std::hypot(200.0 - 320.0, 300.0 - 400.0);
    UpdateItems(World(), BattleDefinitions());
    const ItemSlot& item = Hud().items[0];
    EXPECT_NEAR(item.speed, 0.0, 1e-9);
    EXPECT_NEAR(std::hypot(item.x - 320.0, item.y - 400.0), before, 1e-9);
    double distance = before;
    for (int frame = 2; frame <= 10; frame++) {
        UpdateItems(World(), BattleDefinitions());
        const double now = std::hypot(item.x - 320.0, item.y - 400.0);
        EXPECT_NEAR(distance - now, 0.3 * (frame - 1), 1e-9) << "frame " << frame;
        distance = now;
    }
    EXPECT_GT(item.x, 200.0);
    EXPECT_GT(item.y, 300.0);
}

TEST_F(ItemsTest, FarItemFallsPastTheFighter) {
    DropItem(Hud(), 320.0, 100.0);  // 300 pixels above the fighter
    UpdateItems(World(), BattleDefinitions());
    EXPECT_NEAR(Hud().items[0].y, 100.0 - 5.7, 1e-9);
}

struct DirectionCase {
    double item_x;
    double item_y;
    double expected;
};

// The homing direction points from the item to the fighter at (320, 400) under the motion rule
// x -= cos(a) v, y -= sin(a) v.
TEST_F(ItemsTest, HomingDirectionPointsAtTheFighter) {
    const DirectionCase cases[] = {
        {220.0, 400.0, 180.0},  // left of the fighter: moves right
        {420.0, 400.0, 0.0},    // right: moves left
        {320.0, 300.0, -90.0},  // straight above: moves down
        {320.0, 500.0, 90.0},   // straight below: moves up
        {220.0, 300.0, 225.0},  // up and left
        {420.0, 500.0, 45.0},   // down and right
        {320.0, 400.0, 90.0},   // on the fighter
    };
    for (const DirectionCase& c : cases) {
        EXPECT_NEAR(HomingDirection(c.item_x, c.item_y, 320.0, 400.0), c.expected, 1e-6)
            << c.item_x << ", " << c.item_y;
    }
}

TEST_F(ItemsTest, ItemsOutsideTheAreaAreCleared) {
    Player().state.alive = 0;
    const double positions[][2] = {{91.0, 200.0}, {549.0, 200.0}, {300.0, 495.0}};
    for (const auto& p : positions) DropItem(Hud(), p[0], p[1]);
    Hud().items[0].speed = 8.0;  // left edge: straight down, stays inside
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Hud().items[0].live, 1);
    EXPECT_EQ(Hud().items[1].live, 1);
    EXPECT_EQ(Hud().items[2].live, 1);  // rose 5.7 back into the area
    Hud().items[1].x = 550.0;
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Hud().items[1].live, 0);
    EXPECT_EQ(Hud().items[1].x, 0.0);
}

// Each collected item raises the hit value by 100 times the items taken so far.
TEST_F(ItemsTest, ThirdItemAddsThreeHundred) {
    const int expected_hit_values[] = {110, 310, 610};
    for (int expected : expected_hit_values) {
        DropItem(Hud(), 320.0, 390.0);
        UpdateItems(World(), BattleDefinitions());
        EXPECT_EQ(Battle().hit_value, expected);
    }
    EXPECT_EQ(Battle().items_taken, 3);
    EXPECT_EQ(LiveItems(), 0);
    EXPECT_EQ(Battle().score.group[0], 0u);  // items raise the hit value, not the score
}

TEST_F(ItemsTest, CollectionReachIsRadiusPlusSixteen) {
    layout->item_radius = 8.9;  // integer part 8: reach 24
    // speed 0 after this frame's acceleration: both stay where they are for the collection
    Hud().items[0] = ItemSlot{320.0, 424.0, -0.3, 1};
    Hud().items[1] = ItemSlot{320.0, 424.5, -0.3, 1};
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Hud().items[0].live, 0);
    EXPECT_EQ(Hud().items[1].live, 1);
    EXPECT_EQ(Battle().items_taken, 1);
}

TEST_F(ItemsTest, DestroyedFighterCollectsNothing) {
    Player().state.alive = 0;
    Hud().items[0] = ItemSlot{320.0, 400.0, -0.3, 1};
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Battle().items_taken, 0);
}

TEST_F(ItemsTest, HitValueStopsAtItsCeiling) {
    Battle().hit_value = 1999999990;
    Battle().items_taken = 5;
    DropItem(Hud(), 320.0, 395.0);
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Battle().hit_value, 2000000000);
}

TEST_F(ItemsTest, AnimationFrameLoops) {
    layout->item_count = 5;
    for (int frame = 1; frame <= 5; frame++) UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Hud().item_frame, 0);
    UpdateItems(World(), BattleDefinitions());
    EXPECT_EQ(Hud().item_frame, 1);
}

// A world other than the one in play, and a layout other than the tables' current one.
TEST_F(ItemsTest, ItemStepActsOnTheWorldAndLayoutItIsHanded) {
    auto other = std::make_unique<BattleWorld>();
    other->player.state = Player().state;  // alive at (320, 400)
    other->status.hit_value = 10;
    HudLayout handed{};
    handed.item_count = 5;
    handed.item_radius = 30.0;  // a reach of 46, where the tables' layout reaches 24
    Definitions defs = BattleDefinitions();
    defs.layout = &handed;
    DropItem(other->hud, 320.0, 440.0);  // homing stops its rise: it stays 40 below the fighter

    UpdateItems(*other, defs);
    EXPECT_EQ(other->hud.items[0].live, 0);
    EXPECT_EQ(other->status.items_taken, 1);
    EXPECT_EQ(other->status.hit_value, 110);
    EXPECT_EQ(other->hud.item_frame, 1);
    EXPECT_EQ(Battle().items_taken, 0);
    EXPECT_EQ(Battle().hit_value, 10);
    EXPECT_EQ(Hud().item_frame, 0);
    EXPECT_EQ(LiveItems(), 0);
}

}  // namespace
}  // namespace items_test
