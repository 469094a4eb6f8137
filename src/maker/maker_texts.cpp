// The maker's texts.
#include "maker/maker_texts.h"

#include <string>
#include <vector>

#include "design/design_data.h"
#include "design/design_texts.h"
#include "maker/maker_rows.h"
#include "platform/platform.h"

static const char* const kButtonTexts[2] = {"戻ります", "次に進みます"};
static const char* const kSaveFailed = "保存できませんでした";

// One converted line per row, buttons included, so the vector index equals the step.
static std::vector<std::string> row_texts[kMakerStages];
static std::string button_texts[2];
static std::string save_failed;

// Rows with no help, such as the stage buttons, convert to an empty string.
static std::string Convert(const char* utf8) {
    return utf8 == nullptr ? std::string() : platform::Utf8ToSjis(utf8);
}

// Clearing first means a second call rebuilds the lines instead of appending to them.
void ConvertMakerTexts() {
    for (int s = 0; s < kMakerStages; s++) {
        row_texts[s].clear();
        for (int step = 0; step < MakerRowCount(s); step++) {
            row_texts[s].push_back(Convert(MakerRowAt(s, step)->help));
        }
    }
    for (int i = 0; i < 2; i++) button_texts[i] = Convert(kButtonTexts[i]);
    save_failed = Convert(kSaveFailed);
}

// The bounds check uses the converted vectors, so before ConvertMakerTexts runs every row gives
// "". A text from the design is used before the built-in one.
const char* MakerRowText(int stage, int step) {
    if (stage < 0 || stage >= kMakerStages) return "";
    if (step < 0 || step >= static_cast<int>(row_texts[stage].size())) return "";
    // the design's groups run in stage order; a button of stages 0 to 3 has no key
    const char* given =
        CurrentDesignText(static_cast<DesignTextGroup>(kTextMakerBody + stage), step);
    return given != nullptr ? given : row_texts[stage][step].c_str();
}

// Kind 1 maps to the back text and built-in entry 0; kind 2 maps to the next text and entry 1.
const char* MakerButtonText(int cursor_kind) {
    if (cursor_kind < 1 || cursor_kind > 2) return "";
    const char* given = CurrentDesignText(cursor_kind == 1 ? kTextMakerBack : kTextMakerNext, 0);
    return given != nullptr ? given : button_texts[cursor_kind - 1].c_str();
}

const char* MakerSaveFailedText() {
    const char* given = CurrentDesignText(kTextMakerSaveFailed, 0);
    return given != nullptr ? given : save_failed.c_str();
}
