// The data checker: the game's loaders run with the findings hook of the data readers and the
// platform's load observer attached, so whatever they swallow is collected here.
#include "tooling/check_data.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "fighters/jiki_loader.h"
#include "maker/sample_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "tooling/game_data.h"

namespace {

std::vector<DataFinding> findings;
std::set<std::string> seen;
std::map<std::string, size_t> file_order;  // each file's place in the order the loading met them
std::set<std::string> media_named;
std::set<std::string> media_missing;
std::set<size_t> missing_media_findings;  // indexes into findings

void Collect(const std::string& path, int line, const std::string& message) {
    DataFinding finding{path.empty() ? "(empty path)" : path, line, message};
    // a line that fails once tends to fail the same way for every entry after it
    if (!seen.insert(FormatFinding(finding)).second) return;
    file_order.emplace(finding.path, file_order.size());
    findings.push_back(finding);
}

bool InFolder(const char* path) {
    std::error_code ec;
    return std::filesystem::exists(platform::FsPath(platform::HostPathFromSjis(path)), ec);
}

// Images and sounds are reported at the line their path was read from.
void ObserveLoad(const platform::LoadReport& report) {
    std::string where;
    int line = 0;
    const bool known = WordOrigin(report.path, &where, &line);
    const std::string name = std::string(report.sound ? "sound " : "image ") + report.path;
    if (!known) where = report.path;
    const bool cut = report.cells_across > 0 || report.cells_down > 0;
    if (cut && (report.cell_width <= 0 || report.cell_height <= 0)) {
        Collect(where, line,
                name + ": cell size " + std::to_string(report.cell_width) + "x" +
                    std::to_string(report.cell_height) + " is not positive, so no cell is cut");
        return;
    }
    media_named.insert(report.path);
    if (!report.loaded) {
        const size_t before = findings.size();
        Collect(where, line, name + " does not load: it shows or plays nothing");
        if (!InFolder(report.path)) {
            media_missing.insert(report.path);
            if (findings.size() > before) missing_media_findings.insert(before);
        }
        return;
    }
    if (!cut) return;
    const long long needed_w = static_cast<long long>(report.cells_across) * report.cell_width;
    const long long needed_h = static_cast<long long>(report.cells_down) * report.cell_height;
    if (report.width % report.cell_width != 0 || report.height % report.cell_height != 0 ||
        needed_w > report.width || needed_h > report.height) {
        Collect(where, line,
                name + ": " + std::to_string(report.cells_across) + "x" +
                    std::to_string(report.cells_down) + " cells of " +
                    std::to_string(report.cell_width) + "x" + std::to_string(report.cell_height) +
                    " do not divide the " + std::to_string(report.width) + "x" +
                    std::to_string(report.height) + " image");
    }
}

// A path that the game found only by letter case or by the encoding of its name: it works, but
// a content maker may want to tidy the folder.
void ObservePath(const char* path, const std::string& found, platform::PathMatch how) {
    std::string where;
    int line = 0;
    if (!WordOrigin(path, &where, &line)) where = platform::SjisToUtf8(path);
    Collect(where, line,
            "path " + platform::SjisToUtf8(path) + " is found only " +
                (how == platform::PathMatch::kByCase ? "without regard to letter case"
                                                     : "under its UTF-8 name") +
                ": " + found);
}

// The maker appends its "load=" line to the fighter list: without a final line break that line
// joins the last one, and both fighters are lost.
void CheckFighterListEnding() {
    std::string bytes;
    if (!ReadWholeFile(kFighterListPath, &bytes) || bytes.empty()) return;
    if (bytes.back() == '\n') return;
    int line = 1;
    for (char c : bytes) {
        if (c == '\n') line++;
    }
    Collect(kFighterListPath, line,
            "no line break at the end: the next fighter the maker saves joins this line");
}

// The game's own loading steps. A missing required list ends the game's start; the checker
// still looks at the menus and the maker's samples.
void LoadEverything() {
    if (!LoadGameData()) {
        Collect(kFighterListPath, 0, "the fighter list is missing: the game does not start");
    }
    if (!LoadMenusAndMaker()) {
        std::string bytes;
        const char* missing =
            ReadWholeFile(kDesignListPath, &bytes) ? kSampleListPath : kDesignListPath;
        Collect(missing, 0, "a required list is missing: the game does not start");
    }
}

}  // namespace

std::string FormatFinding(const DataFinding& finding) {
    std::string text = finding.path;
    if (finding.line > 0) text += ":" + std::to_string(finding.line);
    return text + ": " + finding.message;
}

void StartCollectingFindings() {
    findings.clear();
    seen.clear();
    file_order.clear();
    media_named.clear();
    media_missing.clear();
    missing_media_findings.clear();
    SetDataFindingHook(Collect);
    platform::SetLoadObserver(ObserveLoad);
    platform::SetPathObserver(ObservePath);
}

DataCheck FinishCollectingFindings() {
    platform::SetLoadObserver(nullptr);
    platform::SetPathObserver(nullptr);
    SetDataFindingHook(nullptr);

    DataCheck check;
    check.media_named = static_cast<int>(media_named.size());
    check.media_missing = static_cast<int>(media_missing.size());
    check.media_never_made = check.media_missing > 0 && check.media_missing == check.media_named;
    for (size_t i = 0; i < findings.size(); i++) {
        if (check.media_never_made && missing_media_findings.count(i) != 0) continue;
        check.findings.push_back(findings[i]);
    }
    std::stable_sort(check.findings.begin(), check.findings.end(),
                     [](const DataFinding& a, const DataFinding& b) {
                         const size_t file_a = file_order[a.path];
                         const size_t file_b = file_order[b.path];
                         return file_a != file_b ? file_a < file_b : a.line < b.line;
                     });
    return check;
}

DataCheck CheckGameData() {
    StartCollectingFindings();
    CheckFighterListEnding();
    if (RunSettingsStep() == -1) {
        Collect(".", 0, "the platform could not start; nothing was loaded");
    } else {
        LoadEverything();
    }
    const DataCheck check = FinishCollectingFindings();
    InitGraph();
    InitSoundMem();
    DxLib_End();
    return check;
}

int RunDataCheck() {
    const DataCheck check = CheckGameData();
    size_t count = check.findings.size();
    if (check.media_never_made) {
        std::printf(
            "telum: none of the %d pictures and sounds the data names is in the game "
            "folder: they were never generated (building the game generates the default "
            "ones)\n",
            check.media_named);
        count++;
    }
    for (const DataFinding& finding : check.findings) {
        std::printf("%s\n", FormatFinding(finding).c_str());
    }
    if (count == 0) {
        std::printf("telum: the data is clean\n");
        return 0;
    }
    std::printf("telum: %zu finding%s\n", count, count == 1 ? "" : "s");
    return 1;
}
