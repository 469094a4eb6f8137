// Reading what a battle replay says of its battle.
#include "rankings/replay_summary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "core/file_io.h"
#include "core/table_sizes.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"

// The one mapping between BattleEnd values and their record-line words: BattleEndName writes with
// it and ParseReplayRecord reads with it, so kUnknown, having no entry, is never written and never
// read.
static const struct {
    BattleEnd end;
    const char* name;
} kEndNames[] = {
    {BattleEnd::kDefeated, "defeated"},
    {BattleEnd::kGameOver, "game_over"},
    {BattleEnd::kLeft, "left"},
};

const char* BattleEndName(BattleEnd end) {
    for (const auto& e : kEndNames) {
        if (e.end == end) return e.name;
    }
    return "";
}

// "YYYY-MM-DDTHH:MM" and nothing else: a date is shown as it stands, so it must be one.
static bool IsDate(const std::string& text) {
    // A 'd' in the shape demands a digit and any other character must match exactly; the size
    // check comes first, so indexing the shape by i stays inside it.
    static const char kShape[] = "dddd-dd-ddTdd:dd";
    if (text.size() != sizeof kShape - 1) return false;
    for (size_t i = 0; i < text.size(); i++) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

// A word with no '=' gets an empty value and is refused; a date that fails IsDate falls through to
// the result check and is refused too. Fields not given keep what `record` held, a repeated key
// lets the later value win, and the first refused pair stops reading with `record` possibly half
// filled.
bool ParseReplayRecord(const std::string& rest, ReplayRecord* record, std::string* why) {
    std::istringstream words(rest);
    std::string pair;
    while (words >> pair) {
        const size_t equals = pair.find('=');
        const std::string key = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        if (key == "date" && IsDate(value)) {
            record->date = value;
            continue;
        }
        bool known = false;
        // Only "result" with one of the table's words sets `known`; "result=won", say, leaves it
        // false.
        for (const auto& e : kEndNames) {
            if (key == "result" && value == e.name) {
                record->end = e.end;
                known = true;
            }
        }
        if (!known) {
            *why = "record has no value '" + pair + "'";
            return false;
        }
    }
    return true;
}

// Each known part is added with a leading space, so the line is "record date=... result=..." as
// ParseReplayRecord reads it back.
std::string ReplayRecordLine(const ReplayRecord& record) {
    std::string line;
    if (!record.date.empty()) line += " date=" + record.date;
    if (record.end != BattleEnd::kUnknown)
        line += std::string(" result=") + BattleEndName(record.end);
    return line.empty() ? "" : "record" + line + "\n";
}

// The number a `battle` line gives for `key`, or -1.
static int BattleValue(const std::string& rest, const std::string& key) {
    // Only the first word beginning with "key=" counts; "enemyX=3" does not match "enemy=". The
    // bound is the larger table size for both keys, so "enemy=-2" gives -1.
    std::istringstream words(rest);
    std::string pair;
    while (words >> pair) {
        if (pair.rfind(key + "=", 0) != 0) continue;
        const long value = std::strtol(pair.c_str() + key.size() + 1, nullptr, 10);
        return value >= 0 && value < std::max(kMaxFighters, kMaxEnemies) ? static_cast<int>(value)
                                                                         : -1;
    }
    return -1;
}

// The first word of each line decides its kind; blank lines and those starting with '#' are
// skipped, and an unreadable file returns the default summary with `read` false.
ReplaySummary ReadReplaySummary(const std::string& path) {
    ReplaySummary summary;
    std::string text;
    if (!ReadWholeFile(path.c_str(), &text)) return summary;
    std::istringstream lines(text);
    std::string line;
    bool battle = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        std::string rest;
        std::getline(words, rest);
        if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
            // no recorded battle runs anywhere near this long; a larger number is no pass
            constexpr long long kMostPasses = 1000000000000LL;
            const long long pass = std::strtoll(word.c_str(), nullptr, 10);
            // Keeping the largest pass + 1 gives the length even when passes are out of order, for
            // example passes 0 to 41 give 42. The upper bound also keeps pass + 1 from overflowing
            // when strtoll clamps a huge number.
            if (pass >= 0 && pass < kMostPasses && pass + 1 > summary.passes) {
                summary.passes = pass + 1;
            }
        } else if (word == "battle") {
            battle = true;
            // A later `battle` line overwrites both values; a missing or out-of-range one is -1
            // while `read` still becomes true.
            summary.fighter = BattleValue(rest, "fighter");
            summary.enemy = BattleValue(rest, "enemy");
        } else if (word == "record") {
            // a line this reader cannot read tells nothing; the replay's own reader refuses it
            std::string why;
            ReplayRecord record;
            // Only a line that parses whole replaces the record; a refused one leaves the earlier
            // record.
            if (ParseReplayRecord(rest, &record, &why)) summary.record = record;
        }
    }
    summary.read = battle;
    return summary;
}

// What EnemyDefeated found, by enemy: -1 not read since the replays last changed. A cache of what
// the files say, never state of the game.
static signed char defeated[kMaxEnemies];
// While false, every cached entry is stale; EnemyDefeated resets them all to -1 on its first call
// afterwards.
static bool defeated_read = false;

void ForgetEnemyRecords() { defeated_read = false; }

static bool EndsInDefeat(const ReplaySummary& summary, int enemy) {
    return summary.read && summary.enemy == enemy && summary.record.end == BattleEnd::kDefeated;
}

bool EnemyDefeated(int enemy) {
    if (enemy < 0 || enemy >= kMaxEnemies) return false;
    if (!defeated_read) {
        for (signed char& known : defeated) known = -1;
        defeated_read = true;
    }
    if (defeated[enemy] < 0) {
        // The last replay is checked first, then each ranking row, stopping at the first defeat
        // found; an enemy whose ranking was never loaded passes an empty file name.
        bool found = EndsInDefeat(ReadReplaySummary(kLastReplayPath), enemy);
        const char* ranking = GetRanking(enemy).file_name;
        for (int row = 0; row < kRankRows && !found; row++) {
            if (HasRankReplay(ranking, row)) {
                found = EndsInDefeat(ReadReplaySummary(RankReplayPath(ranking, row)), enemy);
            }
        }
        // Storing 1 or 0 means the files are read once per enemy until ForgetEnemyRecords.
        defeated[enemy] = found ? 1 : 0;
    }
    return defeated[enemy] == 1;
}
