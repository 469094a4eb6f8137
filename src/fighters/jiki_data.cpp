// The fighter table.
#include "fighters/jiki_data.h"

// About 50 MB, almost all of it shot pools; untouched slots cost no memory until used.
static JikiData fighters[kMaxFighters];

JikiData* FighterSlot(int index) {
    if (index < 0 || index >= kMaxFighters) return nullptr;
    return &fighters[index];
}

