// Bursts and the gauge.
#include "fighters/burst.h"

void UpdateBurstClock() {}

void GaugeToBomb() {}

void PressBurst() {}
