// The replays of the ranking rows, moved with their rows in one folder swap.
#include "rankings/rank_replays.h"

#include <filesystem>
#include <system_error>

#include "core/file_io.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "rankings/replay_summary.h"

namespace fs = std::filesystem;

std::string RankReplayFolder(const char* ranking_file) {
    const std::string path = ranking_file;
    if (path.empty()) return "";
    // the extension of the file's own name: the last '.' after the last separator, where a '\'
    // that is the second byte of a double-byte character separates nothing
    size_t name_start = 0;
    size_t dot = std::string::npos;
    for (size_t i = 0; i < path.size(); i++) {
        const auto b = static_cast<unsigned char>(path[i]);
        if (((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < path.size()) {
            i++;
            continue;
        }
        if (b == '/' || b == '\\') {
            name_start = i + 1;
            dot = std::string::npos;
        } else if (b == '.') {
            dot = i;
        }
    }
    const size_t end = dot != std::string::npos && dot > name_start ? dot : path.size();
    return path.substr(0, end) + "-replays";
}

std::string RankReplayPath(const char* ranking_file, int row) {
    const std::string folder = RankReplayFolder(ranking_file);
    if (folder.empty() || row < 0 || row >= kRankRows) return "";
    return folder + "/" + RankRowName(row) + ".txt";
}

bool HasRankReplay(const char* ranking_file, int row) {
    const std::string path = RankReplayPath(ranking_file, row);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(platform::FsPath(HostPath(path.c_str())), ec);
}

bool KeepRankReplay(const char* ranking_file, int row, const std::string& replay) {
    ForgetEnemyRecords();
    const std::string live = RankReplayFolder(ranking_file);
    if (live.empty() || row < 0 || row >= kRankRows) return false;
    // the rows as they become, in a new folder beside the old one, then swapped in
    const std::string staging = live + kSwapInSuffix;
    std::error_code ec;
    fs::remove_all(platform::FsPath(HostPath(staging.c_str())), ec);
    bool ok = MakeGameFolder(staging.c_str());
    for (int r = 0; ok && r < kRankRows; r++) {
        const std::string name = std::string("/") + RankRowName(r) + ".txt";
        if (r == row) {
            if (!replay.empty()) ok = WriteGameFile((staging + name).c_str(), replay);
            continue;
        }
        const int from = r < row ? r : r - 1;
        const std::string source = HostPath(RankReplayPath(ranking_file, from).c_str());
        if (!fs::is_regular_file(platform::FsPath(source), ec)) continue;
        // a second name for the same file: nothing is copied, and it is on the disk already
        const std::string target = HostPath((staging + name).c_str());
        fs::create_hard_link(platform::FsPath(source), platform::FsPath(target), ec);
        if (ec) fs::copy_file(platform::FsPath(source), platform::FsPath(target), ec);
        ok = !ec;
    }
    if (ok) ok = SwapInGameFolder(live.c_str());
    if (!ok) fs::remove_all(platform::FsPath(HostPath(staging.c_str())), ec);
    return ok;
}

void TidyRankReplays(const char* ranking_file) {
    const std::string live = RankReplayFolder(ranking_file);
    if (!live.empty()) TidyFolderSwap(live.c_str());
}
