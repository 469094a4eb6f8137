// The enemy table itself.
#include "enemies/enemy_def.h"

#include <cstring>

static EnemyDef enemy_table[kMaxEnemies];
// handed out for an index outside the table; blanked on every such request
static EnemyDef outside_record;

static void ClearEnemy(EnemyDef* enemy) {
    std::memset(enemy, 0, sizeof *enemy);
    enemy->hp_max = 1;
}

void ClearEnemies() {
    for (EnemyDef& enemy : enemy_table) ClearEnemy(&enemy);
    if (BattleWorld* world = WorldIfMade()) world->boss = EnemyInPlay{};
}

const EnemyDef& GetEnemy(int index) { return EnemyToFill(index); }

EnemyDef& EnemyToFill(int index) {
    if (index < 0 || index >= kMaxEnemies) {
        ClearEnemy(&outside_record);
        return outside_record;
    }
    return enemy_table[index];
}
