// A playing battle for the item and gauge tests: layout 0 emptied, fighter 0 in play at the
// spawn point, enemy 0 with 1000 hit points, a fresh scoring chain.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "core/settings.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "hud/disp_loader.h"
#include "hud/gauges.h"
#include "hud/items.h"
#include "world/battle_world.h"

namespace items_test {

class ItemsTest : public ::testing::Test {
  public:
    void SetUp() override {
        Settings().active = DefaultSystemIni();
        Settings().current_layout = 0;
        NewWorld();
        Battle().phase = kPhasePlaying;
        Battle().hit_value = 10;
        Battle().bonus_level = 1;
        PlayerBattle().gauge = 500.0;
        PlayerBattle().gauge_max = 1000.0;
        static const HudLayout kBlankLayout{};
        layout = &LayoutToFill(0);
        *layout = kBlankLayout;
        layout->item_count = 5;
        layout->item_radius = 8.0;
        layout->gauge_pixel_max = 200;
        ResetHudForBattle(Hud());
        static const FighterDef kBlankFighter{};
        fighter = FighterSlotToFill(0);
        *fighter = kBlankFighter;
        Player().state.alive = 1;
        Player().state.x = 320.0;
        Player().state.y = 400.0;
        EnemyToFill(0).hp_max = 1000;
        Boss().state.hp = 1000;
    }

    // The live slots of the pool.
    int LiveItems() const {
        int count = 0;
        for (const ItemSlot& item : Hud().items) count += item.live != 0;
        return count;
    }

    HudLayout* layout = nullptr;
    FighterDef* fighter = nullptr;
};

}  // namespace items_test
