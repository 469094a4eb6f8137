// The battle flow.
#include "battle/battle_flow.h"

void StartupBattle() {}
