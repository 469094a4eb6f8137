// The motion step of a playing frame: the fighter's shots, the laser, the bomb and every enemy
// bullet.
#pragma once

void MoveShotsAndBullets();
