// Loading of the enemy table: data/load/enemy.txt, the enemy files it lists and, with each enemy,
// its ranking file and its bullet patterns.
#pragma once

#include "enemies/enemy_def.h"

constexpr const char* kEnemyListPath = "data/load/enemy.txt";

// Empties the enemy, pattern and ranking tables, then loads every listed enemy in list order,
// writing the enemy section of the load-error log.
void LoadEnemies();
// Entries of the enemy list (a missing enemy file still counts), 0..256.
int EnemyCount();
