// The play field's geometry: where projectiles and items may live, where the fighter's beam
// reaches, and the angle convention every moving thing uses.
#pragma once

// Degrees to radians with the game's own value of pi, so motion matches the content's tuning.
constexpr double kPi = 3.1415926535;

// Angles are degrees on the screen: 90 is straight up and larger angles turn to the right.
constexpr double kAngleUp = 90.0;
// The same for the angles kept in whole degrees (the fighter files', the maker's choices).
constexpr int kAngleUpDegrees = 90;

constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }

// Projectiles and items live strictly inside these bounds, a margin around the play area.
constexpr double kPoolLeft = 90.0;
constexpr double kPoolRight = 550.0;
constexpr double kPoolTop = -10.0;
constexpr double kPoolBottom = 490.0;

// The laser starts this far above the fighter; its beam's hit area ends this far above it.
constexpr int kLaserStartAbove = 32;
constexpr int kBeamBottomAbove = 16;
