// A message to the player about something that failed where they made it (a save that could not be
// written): shown over every scene until it runs out or the scene changes. Each failure is also
// written to the load-error log as one line naming the file and the system's reason.
#pragma once

#include <string>

// A notice that stays until the scene changes (or another notice, or ClearNotice, replaces it).
constexpr int kNoticeUntilSceneChanges = -1;
// About five seconds.
constexpr int kShortNoticeFrames = 300;

// Shows `text` (Shift-JIS, like every game string: a saved file's name may be Japanese) for
// `frames` passes, or until the scene changes.
void PostNotice(const std::string& text, int frames);
void ClearNotice();
// The text shown now; empty when none.
const std::string& CurrentNotice();
// Once a pass, before the scene runs: counts the notice down and drops it when the scene changed.
void AdvanceNotice();

// The log line of a save that failed: "SAVE FAILED -> <path>: <reason>".
void LogFailedSave(const char* path, const std::string& reason);
// A save of `path` that failed for `reason`: the notice "<what>: <reason>" and the log line
// "SAVE FAILED -> <path>: <reason>".
void ReportFailedSave(const char* what, const char* path, const std::string& reason, int frames);
