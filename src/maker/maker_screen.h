// The look of the fighter maker: the animation and value-highlight steps the maker update runs
// first each frame, and the maker draw over the live preview (which also hosts the name entry).
#pragma once

struct DesignData;

// Glides the description window, the current stage's items and the buttons, steps their levels
// and the stage indicator, and sets the cursor kind (not in the save stage).
void StepMakerAnimation(DesignData* design, int stage, int step);
// The chosen value of every value group rises, the others fall (numbers only to half).
void StepMakerValueLevels(DesignData* design);

void DrawMaker();
