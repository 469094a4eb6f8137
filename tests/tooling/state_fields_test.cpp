// Every field the battle world's record lists name reaches what walks them: a change to any one
// changes the state dump, changes the state hash exactly when the field is marked as hashed, and
// a value a replay carries in goes out and back in unchanged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/scene.h"
#include "tooling/battle_replay.h"
#include "tooling/state_dump.h"
#include "tooling/state_hash.h"
#include "world/world_fields.h"

namespace {

// Changes the field numbered `target` (in visiting order) and says how that field is used.
class ChangeOneField {
  public:
    explicit ChangeOneField(int target) : target_(target) {}
    void Field(const char* name, int& value, FieldUse use) {
        if (Hit(name, use)) value += 3;
    }
    void Field(const char* name, bool& value, FieldUse use) {
        if (Hit(name, use)) value = !value;
    }
    void Field(const char* name, double& value, FieldUse use) {
        if (Hit(name, use)) value += 0.25;
    }
    template <class T>
    void Element(const char* name, int, T& value, FieldUse use) {
        Field(name, value, use);
    }
    void Score(const char* name, ::Score& score, FieldUse use) {
        if (Hit(name, use)) score.group[1] += 7;
    }
    void BeginSlots(const char*, FieldUse) { in_slots_ = true; }
    void SlotIndex(int) {}
    void EndSlots() { in_slots_ = false; }
    template <class T>
    void Carried(const char*, int, T&) {}

    int visited = 0;
    bool changed = false;
    std::string name;
    FieldUse use = kHashed;
    bool in_a_slot = false;  // the dump counts a table's live slots rather than listing them

  private:
    bool Hit(const char* field, FieldUse field_use) {
        if (visited++ != target_) return false;
        changed = true;
        in_a_slot = in_slots_;
        name = field;
        use = field_use;
        return true;
    }
    int target_;
    bool in_slots_ = false;
};

void VisitWorld(BattleWorld& world, ChangeOneField& v) {
    Visit(world.status, v);
    Visit(world.player_battle, v);
    Visit(world.player, v);
    Visit(world.boss, v);
    Visit(world.bullets, v);
    Visit(world.hud, v);
    Visit(world.effects, v);
    Visit(world.backdrops, v);
}

// A world with one live slot in every table, so the slots' fields are visited too.
BattleWorld& WorldWithLiveSlots() {
    BattleWorld& world = NewWorld();
    world.status.chosen_fighter = 0;
    world.player.shots.slots[5].live = true;
    for (ProjectilePool& pool : world.bullets) pool.slots[9].live = true;
    world.hud.items[2].live = true;
    for (EffectSlots& pool : world.effects.pools) pool.slots[1].active = true;
    world.hud.overlays[1].started = true;
    world.backdrops[2].started = true;
    return world;
}

TEST(StateFields, EveryFieldReachesTheDumpAndTheHashAsItsListSays) {
    ResetSceneState();
    WorldWithLiveSlots();
    const std::string hash = GameStateHash();
    const nlohmann::json dump = nlohmann::json::parse(StateDumpJson());
    int fields = 0;
    for (int target = 0;; target++) {
        ChangeOneField change(target);
        VisitWorld(WorldWithLiveSlots(), change);
        if (!change.changed) {
            fields = target;
            break;
        }
        SCOPED_TRACE(change.name + " (field " + std::to_string(target) + ")");
        if (!change.in_a_slot) {
            EXPECT_NE(nlohmann::json::parse(StateDumpJson()), dump);
        }
        if (change.use == kHashed) {
            EXPECT_NE(GameStateHash(), hash);
        } else {
            EXPECT_EQ(GameStateHash(), hash);
        }
    }
    EXPECT_GT(fields, 100);
}

TEST(StateFields, CarriedValuesGoOutAndBackInUnchanged) {
    BattleWorld& world = NewWorld();
    world.status.menu_cursor = 2;
    world.status.cursors[2] = 1;
    world.player_battle.start_flag = true;
    world.player.stream_angle[3] = 91.125;
    world.boss.parts[4].present = true;
    world.effects.animation_counters[1] = 6;
    const std::vector<std::pair<std::string, std::string>> carried = CarriedValuesNow();
    const std::vector<std::string> names = {
        "menu_cursor", "music_cursor", "bullet_kills", "start_flag", "item_frame",
        "animations",  "streams",      "sweep",        "side_sign",  "parts"};
    ASSERT_EQ(carried.size(), names.size());
    for (size_t i = 0; i < names.size(); i++) EXPECT_EQ(carried[i].first, names[i]);

    NewWorld();
    PutCarriedValues(carried);
    EXPECT_EQ(CarriedValuesNow(), carried);
    EXPECT_EQ(World().player.stream_angle[3], 91.125);
    EXPECT_TRUE(World().boss.parts[4].present);
    EXPECT_EQ(World().status.cursors[2], 1);
}

}  // namespace
