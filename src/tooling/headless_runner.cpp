// Scripted input, recording, screenshots, state dumps and the pass limit.
#include "tooling/headless_runner.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"
#include "tooling/state_dump.h"
#include "tooling/state_hash.h"

namespace {

struct PendingEntry {
    long long pass;
    bool accepted;
    std::string text;
};

constexpr int kCheckInterval = 60;  // passes between the check lines a recording writes
constexpr int kExitReplayDiffers = 3;

// Everything the runner holds for one run of the program.
struct RunnerState {
    RunOptions options;
    std::vector<ScriptEvent> events;
    size_t next_event = 0;
    bool script_given = false;
    // the pass of the script's last line; past it, the player has the keyboard and pads again
    long long script_end = -1;
    bool script_done = false;
    std::deque<PendingEntry> pending_entries;
    long long current_pass = 0;
    // check lines of the script: the state hash each pass must end with, in pass order
    std::vector<ScriptEvent> checks;
    size_t next_check = 0;
    bool replay_differs = false;
    int script_pad_bits = 0;  // the virtual joypad of the script
    // recording: the input last written, to write only changes
    FILE* record_file = nullptr;
    InputChanges recorded_input;
};
RunnerState run;

void RecordLine(long long pass, const std::string& what) {
    if (run.record_file == nullptr) return;
    std::fprintf(run.record_file, "%lld %s\n", pass, what.c_str());
}

void RecordTextEntry(const std::string& text, bool accepted) {
    RecordLine(run.current_pass, accepted ? "type " + text : std::string("cancel"));
    if (run.record_file != nullptr) std::fflush(run.record_file);
}

// Text entries in scripted or headless runs are answered from the script, in order; an entry
// that finds nothing queued is cancelled. A live run without a script, or whose script has run
// out with no entry left queued, types for real.
bool AnswerTextEntry(std::string* text, bool* accepted) {
    const bool script_answers =
        run.script_given && (!run.script_done || !run.pending_entries.empty());
    if (!script_answers && !platform::IsHeadless()) return false;
    *accepted = false;
    if (!run.pending_entries.empty() && run.pending_entries.front().pass <= run.current_pass) {
        *accepted = run.pending_entries.front().accepted;
        *text = run.pending_entries.front().text;
        run.pending_entries.pop_front();
    }
    RecordTextEntry(*accepted ? *text : std::string(), *accepted);
    return true;
}

void ObserveLiveTextEntry(const std::string& text, bool accepted) {
    RecordTextEntry(text, accepted);
}

constexpr ScriptDevices kScriptDevices = {platform::SetScriptKey, platform::SetScriptPadConnected,
                                          platform::SetScriptPadBits};

void ApplyEvent(const ScriptEvent& event) {
    if (PressScriptInput(event, kScriptDevices, &run.script_pad_bits)) return;
    if (event.kind == ScriptEventKind::kType) {
        run.pending_entries.push_back({event.pass, true, event.text});
    } else if (event.kind == ScriptEventKind::kCancel) {
        run.pending_entries.push_back({event.pass, false, ""});
    }
    // a check is compared at the end of its pass, not applied
}

// Writes the changes of this pass's input (the script's and the live devices' together), so the
// recording replays the same run.
void RecordInput(long long pass) {
    if (run.record_file == nullptr) return;
    std::fputs(run.recorded_input.Lines(pass).c_str(), run.record_file);
    std::fflush(run.record_file);
}

void WriteDumpOrComplain(const std::string& path) {
    if (!WriteStateDump(path.c_str())) {
        std::fprintf(stderr, "telum: cannot write the state dump %s\n", path.c_str());
    }
}

void SaveScreenshotsOf(long long pass) {
    for (const auto& [shot_pass, path] : run.options.screenshots) {
        if (shot_pass == pass && !platform::SaveScreenshot(path.c_str())) {
            std::fprintf(stderr, "telum: cannot save the screenshot %s\n", path.c_str());
        }
    }
}

}  // namespace

bool StartRunner(const RunOptions& run_options, const InputScript* script, unsigned int seed,
                 std::string* error) {
    run.options = run_options;
    run.script_given = script != nullptr;
    run.events.clear();
    run.checks.clear();
    if (script != nullptr) {
        for (const ScriptEvent& event : script->events) {
            (event.kind == ScriptEventKind::kCheck ? run.checks : run.events).push_back(event);
        }
    }
    run.next_event = 0;
    run.next_check = 0;
    run.script_end = -1;
    run.script_done = false;
    for (const std::vector<ScriptEvent>* lines : {&run.events, &run.checks}) {
        for (const ScriptEvent& event : *lines)
            run.script_end = std::max(run.script_end, event.pass);
    }
    run.replay_differs = false;
    run.pending_entries.clear();
    run.script_pad_bits = 0;
    // a replay must not mix with whatever the real keyboard does
    platform::SetLiveInputEnabled(!run.script_given);
    platform::SetTextEntryHook(AnswerTextEntry);
    platform::SetTextEntryObserver(ObserveLiveTextEntry);

    if (!run.options.record_script.empty()) {
        run.record_file = std::fopen(run.options.record_script.c_str(), "w");
        if (run.record_file == nullptr) {
            *error = "cannot write the recording " + run.options.record_script;
            return false;
        }
        std::fprintf(run.record_file, "# telum input recording\nseed %u\n", seed);
        // a battle replay recorded again starts from the same battle
        if (script != nullptr)
            std::fputs(BattleSetupLines(script->battle).c_str(), run.record_file);
        run.recorded_input = InputChanges{};
    }
    return true;
}

void RunnerBeginPass(int pass) {
    run.current_pass = pass;
    while (run.next_event < run.events.size() && run.events[run.next_event].pass <= pass) {
        ApplyEvent(run.events[run.next_event]);
        run.next_event++;
    }
    if (run.script_given && !run.script_done && pass > run.script_end) {
        // the script has run out: in a window the player takes over from where it left the game
        run.script_done = true;
        platform::SetLiveInputEnabled(true);
    }
    RecordInput(pass);
}

void RunnerAfterLoadingScreen() { SaveScreenshotsOf(kLoadingPass); }

void RunnerApplyStartInput() {
    while (run.next_event < run.events.size() && run.events[run.next_event].pass <= 0) {
        ApplyEvent(run.events[run.next_event]);
        run.next_event++;
    }
}

void RunnerAfterPresent(int pass) { SaveScreenshotsOf(pass); }

// The recording's check lines, and the replay's comparison with the script's: the first pass
// whose state differs ends the run.
static void CheckState(int pass) {
    const bool record = run.record_file != nullptr && pass % kCheckInterval == 0;
    while (run.next_check < run.checks.size() && run.checks[run.next_check].pass < pass)
        run.next_check++;
    const bool compare =
        run.next_check < run.checks.size() && run.checks[run.next_check].pass == pass;
    if (!record && !compare) return;
    const std::string hash = GameStateHash();
    if (record) RecordLine(pass, "check " + hash);
    if (compare) {
        const std::string& expected = run.checks[run.next_check].text;
        run.next_check++;
        if (hash != expected) {
            std::fprintf(stderr,
                         "telum: the replay differs from its recording at pass %d (state hash "
                         "%s, recorded %s)\n",
                         pass, hash.c_str(), expected.c_str());
            run.replay_differs = true;
        }
    }
}

void RunnerAfterPass(int pass) {
    for (const auto& [dump_pass, path] : run.options.dumps_at) {
        if (dump_pass == pass) WriteDumpOrComplain(path);
    }
    CheckState(pass);
}

bool RunnerFramesDone(int frames_done) {
    if (run.replay_differs) return true;
    return run.options.frames >= 0 && frames_done >= run.options.frames;
}

int RunnerExitStatus(int game_status) {
    return run.replay_differs ? kExitReplayDiffers : game_status;
}

void FinishRunner() {
    if (!run.options.dump_state.empty()) WriteDumpOrComplain(run.options.dump_state);
    if (run.record_file != nullptr) {
        std::fclose(run.record_file);
        run.record_file = nullptr;
    }
    platform::SetTextEntryHook(nullptr);
    platform::SetTextEntryObserver(nullptr);
}
