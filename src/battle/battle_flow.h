// The battle: selection, start, play, pause and result.
#pragma once

// Start-up hook: resets the battle values and, when check.ini exists, enters the test battle.
void StartupBattle();
