// The enemy table: data/load/enemy.txt and the enemy files it lists.
#pragma once

constexpr int kMaxEnemies = 256;
constexpr const char* kEnemyListPath = "data/load/enemy.txt";

void LoadEnemies();
int EnemyCount();
