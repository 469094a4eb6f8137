// Combat resolution of a playing frame: shots, laser and bombs against the enemy, bullets against
// the fighter, and the scoring they bring.
#pragma once

// The combat step, run after the motion of every shot and bullet.
void ResolveCombat();
