// Loading of the enemy list. The enemy files' fields are read by the enemy loader proper.
#include "battle/enemy_loader.h"

#include "app/data_files.h"

static char enemy_paths[kMaxEnemies][kPathSize];
static int enemy_count;

void LoadEnemies() {
    if (LoadListedFiles(kEnemyListPath, enemy_paths, kMaxEnemies, &enemy_count, nullptr)) {
        LogLine("ENEMY ALL OK\n");
    }
}

int EnemyCount() { return enemy_count; }
