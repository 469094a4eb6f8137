// Combat resolution of a playing frame: shots, laser and bombs against the enemy, bullets against
// the fighter, and the scoring they bring.
#pragma once

// The combat step, run after the motion of every shot and bullet.
void ResolveCombat();
// The combat side of a battle start: the shot-hit gauge counter back to 0.
void ResetCombatForBattle();
// Shot hits on the enemy since the gauge last grew from them, 0..15.
int ShotHitGaugeCounter();
