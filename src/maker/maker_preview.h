// The maker's live preview: the assembled fighter at a fixed point firing its main shots, laser
// and options into a shot pool of the maker's own, moved by the battle's motion rule.
#pragma once

#include "projectiles/shot_pool.h"

constexpr int kLaserPreviewSlots = 3;  // one per laser speed choice
constexpr int kPreviewX = 320;
constexpr int kPreviewY = 400;

struct LaserPreviewSlot {
    bool active;
    int x;
    int y;  // the laser's head
    int speed;
};

// The pool emptied, the laser slots cleared with their speeds set, the sweep mode memory 0.
void ResetMakerPreview();
// active and y back to 0 in all three laser slots.
void ClearLaserPreview();

// One preview frame, after the maker update raised the preview frame counter: shots in flight
// move, the laser slots run, then the current stage's own preview.
void StepMakerPreview();
// The preview background, fighter, shots, laser and options: the first part of the maker draw.
void DrawMakerPreview();

const ProjectilePool& MakerShotPool();
const LaserPreviewSlot& LaserPreview(int index);
int SweepModeMemory();
