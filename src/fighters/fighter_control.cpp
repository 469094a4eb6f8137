// Fighter control.
#include "fighters/fighter_control.h"

void ResetFighterForBattle() {}

void UpdateFighter() {}
