// The fighter table.
#include "fighters/fighter_def.h"

static FighterDef fighters[kMaxFighters];
static FighterInPlay* player;  // the battle world's; see BindPlayer

FighterInPlay& Player() { return *player; }
void BindPlayer(FighterInPlay& in_play) { player = &in_play; }

FighterDef* FighterSlot(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}

