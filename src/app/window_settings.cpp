// F9 and window.ini: whole-number scaling or a picture that fills the window.
#include "app/window_settings.h"

#include <cstdio>

#include "core/file_io.h"
#include "core/input.h"

using platform::PictureScaling;

static constexpr const char* kFill = "scaling=fill";
static constexpr const char* kWhole = "scaling=whole";

// Lines are split on '\n', and trailing '\r' and spaces are dropped, but leading spaces are kept.
// The first line equal to either setting decides the result. For example, "x=1\r\nscaling=fill \n"
// gives kFill, while " scaling=fill" alone gives whole-number scaling.
PictureScaling ParseWindowSettings(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line == kFill) return PictureScaling::kFill;
        if (line == kWhole) return PictureScaling::kWholeNumber;
        // On the last line without '\n', end equals text.size(), so start passes the size and the
        // loop ends.
        start = end + 1;
    }
    return PictureScaling::kWholeNumber;
}

std::string FormatWindowSettings(PictureScaling scaling) {
    return std::string(scaling == PictureScaling::kFill ? kFill : kWhole) + "\n";
}

void LoadWindowSettings() {
    std::string text;
    if (!ReadWholeFile(kWindowSettingsFile, &text)) return;
    platform::SetPictureScaling(ParseWindowSettings(text));
}

bool SwitchScalingOnKey() {
    // Only a count of exactly 1, the pass the key went down in, switches; holding F9 does not flip
    // it again.
    if (PlayerKeyCounter(kScalingKey) != 1) return false;
    const PictureScaling next = platform::CurrentPictureScaling() == PictureScaling::kFill
                                    ? PictureScaling::kWholeNumber
                                    : PictureScaling::kFill;
    // The switch happens before the save, so a failed write still changes the picture.
    platform::SetPictureScaling(next);
    if (!WriteGameFile(kWindowSettingsFile, FormatWindowSettings(next))) {
        std::fprintf(stderr, "telum: cannot save %s: %s\n", kWindowSettingsFile,
                     LastWriteFailure().c_str());
    }
    return true;
}
