// Pictures of the fighter side, shared by the default fighters and the maker samples: bodies in
// five bank cells, shots, laser beam, root and tip cells, option pods and bomb pictures.
#pragma once
#include "raster.h"

namespace contentgen {

// 160 x 32: five 32 x 32 cells, banked hard left (cell 0) to hard right (cell 4).
Image DrawFighterBody(int style, Color hull, Color accent);
// A shot pointing up; kind 0 a round bolt, 1 a long beam, 2 a wide crescent.
Image DrawPlayerShot(Color c, int kind);
// The beam strip, drawn opaque: width x 2 pixels, dark edges to a white core.
Image DrawLaserBeam(int width, Color c);
// Root: two cells of size x size side by side (a flickering muzzle flare on the nose), drawn
// with their middle on the fighter's centre; clear around the middle, so the hit point shows.
Image DrawLaserRoot(int size, Color c);
// Tip: four cells of size x size; cells 2 and 3 show the beam striking something.
Image DrawLaserTip(int size, Color c);
// An option pod, 24 x 24, nose up.
Image DrawOption(int style, Color c);
// A bomb picture for the play field, 320 x 480.
Image DrawBombPicture(int style, Color c);

}  // namespace contentgen
