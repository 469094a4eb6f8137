// The fighter in battle: respawn, bombs, movement, focus, firing, options, laser and the test
// battle's keys.
#pragma once

// The fighter side of a battle start: fighter state, shot pool, laser, options, bomb, gauges,
// bombs and lives.
void ResetFighterForBattle();
// The fighter's step of a playing frame.
void UpdateFighter();
