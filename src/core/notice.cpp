// The notice shown over every scene, and the log line of a failed save.
#include "core/notice.h"

#include "core/data_files.h"
#include "core/scene.h"

namespace {

struct Notice {
    std::string text;
    int frames_left = 0;
    // The scene current when the notice was posted; AdvanceNotice drops the notice as soon as
    // Scene() differs.
    int scene = 0;
};

Notice notice;

}  // namespace

void PostNotice(const std::string& text, int frames) {
    notice.text = text;
    notice.frames_left = frames;
    notice.scene = Scene();
}

void ClearNotice() { notice = Notice{}; }

const std::string& CurrentNotice() { return notice.text; }

void AdvanceNotice() {
    // An empty text means no notice, so nothing counts down.
    if (notice.text.empty()) return;
    if (Scene() != notice.scene) {
        ClearNotice();
        return;
    }
    if (notice.frames_left == kNoticeUntilSceneChanges) return;
    // A notice of 300 frames is cleared on the 300th pass; 0, 1 or any negative count except -1 is
    // cleared on the first.
    if (--notice.frames_left <= 0) ClearNotice();
}

void LogFailedSave(const char* path, const std::string& reason) {
    LogLine(("SAVE FAILED -> " + std::string(path) + ": " + reason + "\n").c_str());
}

void ReportFailedSave(const char* what, const char* path, const std::string& reason, int frames) {
    PostNotice(std::string(what) + ": " + reason, frames);
    LogFailedSave(path, reason);
}
