// The motion step of a playing frame: the fighter's shots, the laser, the bomb and every enemy
// bullet.
#pragma once

void MoveShotsAndBullets();

// Live fighter shots and live enemy bullets seen by the last motion step (shots and bullets that
// died in that step's move included).
int LiveShotCount();
int LiveBulletCount();
