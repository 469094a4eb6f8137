// The fighter table.
#include "fighters/fighter_def.h"

static FighterDef fighters[kMaxFighters];

// Shares FighterSlotToFill's bounds check, so an out-of-range index gives nullptr here as well.
const FighterDef* FighterSlot(int index) { return FighterSlotToFill(index); }

FighterDef* FighterSlotToFill(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}
