// The results panel.
#include "battle/result_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/design_texts.h"
#include "design/menu_mechanics.h"
#include "platform/platform.h"
#include "rankings/ranking.h"

// Fallback words in ResultTextId order; the asserts keep this table, the enum and the design's
// item count the same length.
static const char* const kBuiltinTexts[] = {
    "SCORE",      "TIME",       "LIVES LOST",  "BOMBS USED", "RANK",
    "NEW RECORD", "not ranked", "TEST BATTLE", "REPLAY",
};
static_assert(sizeof kBuiltinTexts / sizeof kBuiltinTexts[0] == kResultTextCount);
static_assert(kResultTextCount == kResultTextItems);

const char* ResultText(int id) {
    if (id < 0 || id >= kResultTextCount) return "";
    // the built-in words are ASCII, the same in Shift-JIS
    return CurrentDesignTextOr(kTextResult, id, kBuiltinTexts[id]);
}

// ScoreText may give leading zeros: first skips them but never the last digit, so a zero score
// prints 0. A comma goes before each digit whose distance from the end is a multiple of three,
// e.g. 0038059900 becomes 38,059,900.
std::string GroupedScoreText(const Score& score) {
    const std::string digits = ScoreText(score);
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    std::string grouped;
    for (size_t i = first; i < digits.size(); i++) {
        if (i != first && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Hundredths are truncated, e.g. 4985 frames give 498500 / 60 = 8308 hundredths, shown as 1:23.08;
// minutes have no upper limit.
std::string BattleTimeText(int frames) {
    if (frames < 0) frames = 0;
    constexpr int kPassesPerSecond = 60;
    const long long hundredths = static_cast<long long>(frames) * 100 / kPassesPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
    return text;
}

// The test battle takes precedence over a replay, and both over the ranking row; a row outside
// 0..kRankRows-1 means the score entered no row.
static std::string RankValue(const BattleStatus& battle) {
    if (battle.test_battle) return ResultText(kResultTestBattle);
    if (battle.replayed) return ResultText(kResultReplay);
    if (battle.ranked_row < 0 || battle.ranked_row >= kRankRows) {
        return ResultText(kResultNotRanked);
    }
    std::string value = RankRowName(battle.ranked_row);
    // Row 0 is the top row, the only one that gets the new-record word.
    if (battle.ranked_row == 0) value += std::string("  ") + ResultText(kResultNewRecord);
    return value;
}

// The rows follow ResultTextId order, so DrawResultPanel can index them with the same ids.
std::vector<ResultRow> ResultRows(const BattleWorld& world) {
    const BattleStatus& battle = world.status;
    return {
        {ResultText(kResultScore), GroupedScoreText(battle.score)},
        {ResultText(kResultTime), BattleTimeText(battle.battle_frames)},
        {ResultText(kResultLivesLost), std::to_string(world.player_battle.lives_lost)},
        {ResultText(kResultBombsUsed), std::to_string(world.player_battle.bombs_used)},
        {ResultText(kResultRank), RankValue(battle)},
    };
}

// ---- Where the panel goes ----

static constexpr int kScreenWidth = 640;
static constexpr int kScreenHeight = 480;
static constexpr int kPanelWidth = 300;
static constexpr int kRowHeight = 17;
static constexpr int kPadding = 6;
static constexpr int kLines = 4;  // lives lost and bombs used share a line
// Four lines of 17 plus 6 above and below: 80 pixels.
static constexpr int kPanelHeight = kLines * kRowHeight + 2 * kPadding;
static constexpr int kGap = 2;  // kept clear around the banner and the menu

struct Span {
    int top;
    int bottom;
};

// The fallback is used when GetGraphSize returns non-zero or reports a height that is not
// positive.
static int ImageHeight(int image, int fallback) {
    int width = 0;
    int height = 0;
    if (GetGraphSize(image, &width, &height) != 0 || height <= 0) return fallback;
    return height;
}

// The free band between the banner and the result menu, or else below the menu down to the
// description window: the first that holds the panel. Failing both, the top of the picture.
static int PanelTop(int phase) {
    const DesignData& design = CurrentDesign();
    const PauseSection& pause = design.pause;
    // The banner image is pause.cells at phase - kPhasePause; a missing image counts as zero
    // height.
    const int banner_bottom =
        ToPixel(pause.pos.y) + ImageHeight(pause.cells[phase - kPhasePause], 0);
    int menu_top = kScreenHeight;
    int menu_bottom = 0;
    // menu_top and menu_bottom grow to cover the result items of every layer, starting from the
    // empty span of screen bottom and 0.
    for (int layer = 0; layer < kMenuLayers; layer++) {
        // the result menu shows items 1 and 2
        for (int i = 1; i < kPauseItems; i++) {
            const int top = ToPixel(pause.items[layer][i].set_y);
            menu_top = std::min(menu_top, top);
            menu_bottom = std::max(menu_bottom, top + ImageHeight(pause.item_cells[layer][i], 0));
        }
    }
    const int window_top = ToPixel(design.title.window_glide.set_y);
    // Example: a banner ending at 100 and a menu starting at 200 give the band 102..198, 96
    // pixels; the 80-pixel panel is centred in it at top 102 + 8 = 110.
    const Span spans[] = {
        {banner_bottom + kGap, menu_top - kGap},
        {menu_bottom + kGap, std::min(window_top, kScreenHeight) - kGap},
    };
    for (const Span& span : spans) {
        if (span.bottom - span.top >= kPanelHeight) {
            return span.top + (span.bottom - span.top - kPanelHeight) / 2;
        }
    }
    // With neither band tall enough, the panel sits kGap below the top of the picture.
    return kGap;
}

static int TextWidth(const std::string& text) {
    return GetDrawStringWidth(text.c_str(), static_cast<int>(text.size()));
}

// A label at the left of [left, right] and its value at the right.
static void DrawRow(const ResultRow& row, int left, int right, int y, unsigned int label_colour,
                    unsigned int value_colour) {
    DrawFormatString(left, y, label_colour, "%s", row.label.c_str());
    // The value is right-aligned by its drawn width.
    DrawFormatString(right - TextWidth(row.value), y, value_colour, "%s", row.value.c_str());
}

void DrawResultPanel(const BattleWorld& world) {
    const int phase = world.status.phase;
    if (phase != kPhaseGameOver && phase != kPhaseEnemyDefeated) return;
    const std::vector<ResultRow> rows = ResultRows(world);
    const int top = PanelTop(phase);
    const int left = (kScreenWidth - kPanelWidth) / 2;
    const int right = left + kPanelWidth;
    // kept lives until the function returns, so the blend-mode changes below happen while it is in
    // scope.
    const KeptDrawState kept;
    // A translucent black fill (alpha 200) first, then an opaque light outline on the same
    // rectangle.
    SetDrawBlendMode(BlendMode::kAlpha, 200);
    DrawBox(left, top, right, top + kPanelHeight, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    DrawBox(left, top, right, top + kPanelHeight, GetColor(200, 220, 255), 0);

    const unsigned int label = GetColor(170, 190, 220);
    const unsigned int value = GetColor(255, 255, 255);
    const unsigned int record = GetColor(255, 220, 90);
    const int inner_left = left + 2 * kPadding;
    const int inner_right = right - 2 * kPadding;
    const int middle = (left + right) / 2;
    int y = top + kPadding;
    DrawRow(rows[kResultScore], inner_left, inner_right, y, label, value);
    y += kRowHeight;
    DrawRow(rows[kResultTime], inner_left, inner_right, y, label, value);
    y += kRowHeight;
    // Lives lost and bombs used split the third line at the middle, with kPadding on each side of
    // it.
    DrawRow(rows[kResultLivesLost], inner_left, middle - kPadding, y, label, value);
    DrawRow(rows[kResultBombsUsed], middle + kPadding, inner_right, y, label, value);
    y += kRowHeight;
    // The rank is drawn in the record colour exactly when RankValue appends the new-record word:
    // not a test battle, not a replay, and row 0.
    const bool new_record =
        !world.status.test_battle && !world.status.replayed && world.status.ranked_row == 0;
    DrawRow(rows[kResultRank], inner_left, inner_right, y, label, new_record ? record : value);
}
