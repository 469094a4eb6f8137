// Enemy behaviour and firing.
#include "battle/enemy_behaviour.h"

void ResetEnemyForBattle() {}

void UpdateEnemy() {}

void DamageEnemy(int) {}

void TintEnemyParts() {}
