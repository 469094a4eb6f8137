// The enemy table itself.
#include "enemies/enemy_data.h"

#include <cstring>

static EnemyData enemy_table[kMaxEnemies];
// handed out for an index outside the table; blanked on every such request
static EnemyData outside_record;
static EnemyInPlay boss;

EnemyInPlay& Boss() { return boss; }

static void ClearEnemy(EnemyData* enemy) {
    std::memset(enemy, 0, sizeof *enemy);
    enemy->hp_max = 1;
}

void ClearEnemies() {
    for (EnemyData& enemy : enemy_table) ClearEnemy(&enemy);
    std::memset(&boss, 0, sizeof boss);
}

EnemyData& GetEnemy(int index) {
    if (index < 0 || index >= kMaxEnemies) {
        ClearEnemy(&outside_record);
        return outside_record;
    }
    return enemy_table[index];
}
