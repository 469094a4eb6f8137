// The fighter table.
#include "fighters/fighter_def.h"

static FighterDef fighters[kMaxFighters];

FighterDef* FighterSlot(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}
