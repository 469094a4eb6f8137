// What the selections say of the item under the cursor.
#include "battle/selection_info.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_draw.h"
#include "battle/result_panel.h"
#include "design/design_texts.h"
#include "design/menu_mechanics.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "rankings/replay_summary.h"

// Fallback words in the order of the select text ids; the asserts tie the table's length to the
// enum and the design's item count.
static const char* const kBuiltinTexts[] = {
    "SPEED",
    "FOCUS",
    "POWER",
    "BOMBS",
    "LASER",
    "OPTIONS",
    "yes",
    "no",
    "BEST",
    "DEFEATED",
    "not yet defeated",
};
static_assert(sizeof kBuiltinTexts / sizeof kBuiltinTexts[0] == kSelectTextCount);
static_assert(kSelectTextCount == kSelectTextItems);

const char* SelectText(int id) {
    if (id < 0 || id >= kSelectTextCount) return "";
    // the built-in words are ASCII, the same in Shift-JIS
    return CurrentDesignTextOr(kTextSelect, id, kBuiltinTexts[id]);
}

// "2.5" or "5": a speed without a trailing ".0".
static std::string SpeedText(double speed) {
    // %g also trims trailing zeros, e.g. 2.50 prints as 2.5, and keeps at most six significant
    // digits.
    char text[32];
    std::snprintf(text, sizeof text, "%g", speed);
    return text;
}

// A label and its value joined by one space, e.g. SPEED 2.5.
static std::string Pair(int label, const std::string& value) {
    return std::string(SelectText(label)) + " " + value;
}

static const char* YesNo(bool yes) { return SelectText(yes ? kSelectYes : kSelectNo); }

std::vector<std::string> SelectionInfoLines(int screen, int item) {
    if (screen == kBlockFighter) {
        // The fighter's lines are built only when item is below FighterCount and its slot is not
        // null.
        const FighterDef* fighter = FighterSlot(item);
        if (item < 0 || item >= FighterCount() || fighter == nullptr) return {};
        // the laser and the options exist only when the file's flag is exactly 1
        return {
            Pair(kSelectSpeed, SpeedText(NormalSpeed(*fighter))) + "   " +
                Pair(kSelectFocus, SpeedText(FocusSpeed(*fighter))),
            Pair(kSelectPower, std::to_string(fighter->pow)) + "   " +
                Pair(kSelectBombs, std::to_string(fighter->stock)),
            Pair(kSelectLaser, YesNo(fighter->laser == 1)) + "   " +
                Pair(kSelectOptions, YesNo(fighter->option == 1)),
        };
    }
    if (screen == kBlockEnemy) {
        // The best score comes from row 0 of that enemy's ranking, followed by whether it has been
        // defeated.
        if (item < 0 || item >= EnemyCount()) return {};
        return {
            Pair(kSelectBest, GroupedScoreText(GetRanking(item).row[0])),
            SelectText(EnemyDefeated(item) ? kSelectDefeated : kSelectNotDefeated),
        };
    }
    // Any other screen gives no lines, which DrawSelectionInfo treats as nothing to draw.
    return {};
}

static constexpr int kLineHeight = 18;
static constexpr int kTextHeight = 16;
static constexpr int kGap = 6;

void DrawSelectionInfo(int screen, int item, const SelectionBlock& block) {
    const std::vector<std::string> lines = SelectionInfoLines(screen, item);
    if (lines.empty()) return;
    int cursor_width = 0;
    int cursor_height = 0;
    // Only the cursor height is used, to find where the drawn grid ends.
    GetGraphSize(block.cursor, &cursor_width, &cursor_height);
    // The rows of cursors drawn are block.line limited to 0..kMaxGridSide.
    const int lines_shown = std::max(0, std::min(block.line, kMaxGridSide));
    // the cursor frames are drawn centred on the grid points
    const int grid_bottom =
        ToPixel(block.grid_pos.y + (lines_shown - 1) * block.interval.y) + cursor_height / 2;
    int top = grid_bottom + kGap;
    // a name placed far down by a hand-edited design pushes the lines off the picture, no further
    constexpr long long kFarOff = 1000000000;
    // A name placed at or below the grid's bottom moves the lines under the name's 16-pixel text
    // instead.
    if (block.name_y >= grid_bottom) {
        top =
            static_cast<int>(std::min<long long>(block.name_y + 0LL + kTextHeight + kGap, kFarOff));
    }
    const unsigned int colour = GetColor(200, 215, 235);
    for (size_t i = 0; i < lines.size(); i++) {
        // Each line steps kLineHeight down, aligned on the left with the name.
        DrawFormatString(block.name_x, top + static_cast<int>(i) * kLineHeight, colour, "%s",
                         lines[i].c_str());
    }
}
