// Battle replays: every normal battle recorded as an input script that begins with the battle's
// own start, and such a script played from that start without the menus.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rankings/replay_summary.h"

// The start of a recorded battle, as the script's setup lines give it.
struct BattleSetup {
    bool present = false;  // a `battle` line was given
    int fighter = 0;
    int enemy = 0;
    int music = -1;
    // by name, in the order of the lines: settings of system.ini, what a battle start keeps from
    // the battles before it, and the logical button counters before the first pass
    std::vector<std::pair<std::string, long long>> settings;
    std::vector<std::pair<std::string, std::string>> carried;
    std::vector<std::pair<std::string, long long>> buttons;
    std::string random;   // the generator's state at the start; empty: as the seed left it
    ReplayRecord record;  // when it was played and how it ended: shown, never applied
};

// Whether `word` starts a setup line: battle, setting, carry, buttons, random, record.
bool IsBattleSetupWord(const std::string& word);
// Reads the rest of a setup line into `setup`; false with the reason for a bad one.
bool ParseBattleSetupLine(const std::string& word, const std::string& rest, BattleSetup* setup,
                          std::string* why);
// The setup lines as a script holds them (empty when !present).
std::string BattleSetupLines(const BattleSetup& setup);

// Before the game starts: the run plays this battle from its start.
void SetReplayedBattle(const BattleSetup& setup);
// After the game has loaded: puts the battle to replay at its start, in the battle scene. false
// with the reason when the game's lists lack its fighter, enemy or tune. Nothing to do: true.
bool EnterReplayedBattle(std::string* why);

// Puts the battle of `setup` at its start in the battle scene, as a replay: it enters no ranking
// and is not recorded. false with the reason, nothing changed, when this game lacks its fighter,
// enemy or tune or its random line is no generator's state.
bool EnterBattleOf(const BattleSetup& setup, std::string* why);
// What a battle starting now would start from, as its setup lines give it.
BattleSetup CurrentBattleSetup();
// Puts back what CurrentBattleSetup took: the settings, the battle chosen, the values carried
// from battle to battle, the button counters and the random state.
void RestoreBattleSetup(const BattleSetup& setup);

// The values a battle start keeps from the battles before it, as a replay's carry line gives
// them, and putting such values back.
std::vector<std::pair<std::string, std::string>> CarriedValuesNow();
void PutCarriedValues(const std::vector<std::pair<std::string, std::string>>& carried);

// Before the battle scene's update: a normal battle at its start begins a recording, and a battle
// being recorded takes this pass's input.
void RecordBattleInput();
// The pass has ended (the frame counter moved on): the recording's check line, and at the
// battle's end (a result, leaving, a restart) its file.
void BattleRecorderAfterPass(int pass);
// The program ends: a battle still being recorded is kept as it stands.
void FinishBattleRecording();
