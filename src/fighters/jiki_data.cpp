// The fighter table.
#include "fighters/jiki_data.h"

static JikiData fighters[kMaxFighters];
static FighterInPlay player;

FighterInPlay& Player() { return player; }

// Null for any index outside 0..kMaxFighters-1, else that slot of the static table.
JikiData* FighterSlot(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}

