// Bursts and the gauge: the burst clock, a full gauge turning into a bomb, and the burst button.
#pragma once

// Once per frame while the fighter is alive.
void UpdateBurstClock();
// Once per frame while the fighter is alive.
void GaugeToBomb();
// When Burst is pressed while the fighter is alive.
void PressBurst();
