// What a battle replay says of its battle without playing it: who fought whom (its `battle` line),
// when it was played and how it ended (its `record` line), and how long it ran (its last pass).
// The rankings show it beside each row with a replay; the enemy selection tells from it whether an
// enemy has been defeated.
#pragma once

#include <string>

// Where the last normal battle's replay is kept, in the game folder.
constexpr const char* kReplayFolder = "replays";
constexpr const char* kLastReplayPath = "replays/last.txt";

// How a recorded battle ended, as its `record` line names it.
enum class BattleEnd { kUnknown, kDefeated, kGameOver, kLeft };

// The `record` line: "record date=2026-12-18T04:20 result=defeated". Replays recorded before the
// line existed have none.
struct ReplayRecord {
    std::string date;  // "YYYY-MM-DDTHH:MM", local time; empty when not given
    BattleEnd end = BattleEnd::kUnknown;
};

// The words of the line: "defeated", "game_over", "left"; "" for kUnknown.
const char* BattleEndName(BattleEnd end);
// Reads the rest of a `record` line (after the word) into `record`; false with the reason for a
// pair it does not know or a value it cannot read.
bool ParseReplayRecord(const std::string& rest, ReplayRecord* record, std::string* why);
// The line as a replay holds it, "record ...\n"; empty when nothing is known.
std::string ReplayRecordLine(const ReplayRecord& record);

struct ReplaySummary {
    bool read = false;  // the file was read and is a battle replay
    int fighter = -1;
    int enemy = -1;
    long long passes = 0;  // the battle's length: its last pass + 1
    ReplayRecord record;
};
// Reads the summary of the replay at `path` (Shift-JIS, of the game folder); `read` false when the
// file cannot be read or has no `battle` line.
ReplaySummary ReadReplaySummary(const std::string& path);

// Whether enemy `enemy` has been defeated, as the kept replays tell: a row of its ranking whose
// replay ends in its defeat, or the last battle's replay when that was one against it. Read from
// the files the first time it is asked after ForgetEnemyRecords.
bool EnemyDefeated(int enemy);
// The replays changed (a battle recorded, a row's replay kept, the enemies loaded again).
void ForgetEnemyRecords();
