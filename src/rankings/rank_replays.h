// Replays kept beside a ranking, one file per row: for the ranking file "<folder>/<name>.txt" the
// replay of the 1st row is "<folder>/<name>-replays/1st.txt", and so on to "10th.txt".
#pragma once

#include <string>

// The folder of the ranking's replays; "" for a ranking without a file.
std::string RankReplayFolder(const char* ranking_file);
// The replay file of row `row` (0 is the 1st) of that ranking; "" outside the rows.
std::string RankReplayPath(const char* ranking_file, int row);
// Whether row `row` has a replay file.
bool HasRankReplay(const char* ranking_file, int row);

// A score entered row `row`: the replays of that row and the rows below move one row down with
// their scores, the one pushed off the table is deleted, and `replay` becomes row `row`'s (empty:
// the row has none). In one step: a kill half-way leaves the replays as they were or as they
// become. false when it failed (the replays as they were; LastWriteFailure() says why).
bool KeepRankReplay(const char* ranking_file, int row, const std::string& replay);
// What a KeepRankReplay killed half-way left beside the ranking.
void TidyRankReplays(const char* ranking_file);
