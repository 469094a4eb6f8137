// The score viewer.
#include "screens/score_viewer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "battle/battle_draw.h"
#include "battle/battle_select.h"
#include "battle/battle_texts.h"
#include "battle/result_panel.h"
#include "core/input.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "platform/platform.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"
#include "world/battle_world.h"

static bool Pressed(ButtonId button) { return Button(button) == 1; }

// The parts of a row's text, dropped from the date on while they do not fit.
struct RowTextParts {
    std::string fighter;
    std::string date;
    std::string time;
};

static RowTextParts RowParts(const ReplaySummary& summary) {
    RowTextParts parts;
    if (!summary.read) return parts;
    const FighterDef* fighter = FighterSlot(summary.fighter);
    if (summary.fighter >= 0 && summary.fighter < FighterCount() && fighter != nullptr) {
        parts.fighter = fighter->name;
    }
    // "2026-12-18T04:20" shows as "12-18 04:20": the year is rarely what a player looks for
    const std::string& date = summary.record.date;
    if (date.size() == 16) parts.date = date.substr(5, 5) + " " + date.substr(11, 5);
    parts.time = BattleTimeText(static_cast<int>(std::min<long long>(summary.passes, INT32_MAX)));
    return parts;
}

static std::string Joined(const RowTextParts& parts, bool with_date) {
    std::string text = parts.fighter;
    for (const std::string* part : {with_date ? &parts.date : nullptr, &parts.time}) {
        if (part == nullptr || part->empty()) continue;
        if (!text.empty()) text += "  ";
        text += *part;
    }
    return text;
}

std::string ReplayRowText(const ReplaySummary& summary) {
    if (!summary.read) return "";
    return Joined(RowParts(summary), true);
}

static int TextWidth(const std::string& text) {
    return GetDrawStringWidth(text.c_str(), static_cast<int>(text.size()));
}

void ShowRanking(ScoreViewerState& viewer, int enemy, int row) {
    viewer.cursor = enemy;
    viewer.showing = 1;
    viewer.row = row;
    viewer.watch = -1;
    const char* file = GetRanking(enemy).file_name;
    for (int r = 0; r < kRankRows; r++) {
        viewer.replay[r] = HasRankReplay(file, r);
        viewer.summaries[r] =
            viewer.replay[r] ? ReadReplaySummary(RankReplayPath(file, r)) : ReplaySummary{};
    }
    // without a row of its own the best marked row is chosen, so Shot plays what the frame shows
    if (viewer.row < 0 || viewer.row >= kRankRows || !viewer.replay[viewer.row]) {
        viewer.row = -1;
        for (int r = kRankRows - 1; r >= 0; r--) {
            if (viewer.replay[r]) viewer.row = r;
        }
    }
}

// Up and Down go from marked row to marked row, round the ends.
static void ChooseRow(ScoreViewerState& viewer, int step) {
    int row = viewer.row < 0 ? (step > 0 ? -1 : kRankRows) : viewer.row;
    for (int tries = 0; tries < kRankRows; tries++) {
        row = (row + step + kRankRows) % kRankRows;
        if (viewer.replay[row]) {
            if (row != viewer.row) PlaySe(kSeSelect);
            viewer.row = row;
            return;
        }
    }
}

void UpdateScoreViewer(ScoreViewerState& viewer) {
    UpdateButtons();
    ScoreSection& score = CurrentDesign().score;
    for (GlideElement& row : score.rows) {
        if (viewer.showing == 1) {
            GlideIn(&row);
        } else {
            PutAtStart(&row);
        }
    }

    if (viewer.showing == 1) {
        const ButtonId direction = RepeatedMenuDirection();
        if (direction == kButtonUp || direction == kButtonDown) {
            ChooseRow(viewer, direction == kButtonUp ? -1 : 1);
        }
    } else {
        const SelectionBlock& block = CurrentDesign().selection.blocks[kBlockEnemy];
        const int last = Battle().enemy_count - 1;
        const ButtonId direction = RepeatedMenuDirection();
        if (direction != kButtonCount) {
            viewer.cursor =
                MoveGridCursor(viewer.cursor, direction, block.row, block.line, last, last);
            PlaySe(kSeSelect);
        }
    }

    if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
        if (viewer.showing != 1) {
            PlaySe(kSeEnter);
            ShowRanking(viewer, viewer.cursor, -1);
        } else if (viewer.row >= 0 && viewer.replay[viewer.row]) {
            PlaySe(kSeEnter);
            viewer.watch = viewer.row;
        }
    } else if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
        PlaySe(kSeCancel);
        if (viewer.showing == 1) {
            viewer.showing = 0;
            viewer.row = -1;
        } else {
            RequestTitleMenu();
            viewer.cursor = 0;
            SetScene(kSceneTitle);
        }
    }
}

static void DrawRankingRow(const ScoreSection& score, const RankData& ranking, int r) {
    const double x = score.rows[r].x;
    const double y = score.rows[r].y;
    DrawGraph(ToPixel(x), ToPixel(y), score.row_image, 1);
    const int length = ranking.length[r] < kRankCells ? ranking.length[r] : kRankCells;
    for (int f = 0; f < length; f++) {
        const int digit = ranking.digit[r][f / kGroupDigits][f % kGroupDigits];
        if (digit < 0 || digit >= kDesignDigits) continue;  // only 0..9 name a digit cell
        const double dx = score.digit_side == 1 ? static_cast<double>(f) * score.digit_width : 0.0;
        const double dy = score.digit_side == 0 ? static_cast<double>(f) * score.digit_height : 0.0;
        DrawGraph(ToPixel(x + score.digit_pos.x - dx), ToPixel(y + score.digit_pos.y - dy),
                  score.digit_cells[digit], 1);
    }
    DrawGraph(ToPixel(x + score.rank_pos.x), ToPixel(y + score.rank_pos.y), score.rank_cells[r], 1);
}

// A row with a replay: a mark beside it (left, or right where the left has no room). The chosen
// row, which Shot plays, is the only one with the arrow and the frame; the others have a dim dot.
static void DrawReplayMark(const ScoreSection& score, int r, int chosen_row) {
    int width = 0;
    int height = 0;
    GetGraphSize(score.row_image, &width, &height);
    const int x = ToPixel(score.rows[r].x);
    const int y = ToPixel(score.rows[r].y);
    constexpr int kMark = 8;  // the arrow's width; twice that high
    const int left = x - 2 * kMark >= 0 ? x - 2 * kMark : x + width + kMark;
    const int middle = y + height / 2;
    if (r != chosen_row) {
        constexpr int kDot = 3;
        const int centre = left + kMark / 2;
        DrawBox(centre - kDot, middle - kDot, centre + kDot, middle + kDot, GetColor(150, 150, 150),
                1);
        return;
    }
    const unsigned int white = GetColor(255, 255, 255);
    for (int i = 0; i < kMark; i++) {
        DrawBox(left + i, middle - (kMark - i), left + i + 1, middle + (kMark - i), white, 1);
    }
    DrawBox(x - 2, y - 2, x + width + 2, y + height + 2, white, 0);
    DrawBox(x - 3, y - 3, x + width + 3, y + height + 3, white, 0);
}

// How to watch, at the foot of the screen, while a row has a replay.
static void DrawHowToWatch() {
    const char* text = ReplayText(kReplayHowToWatch);
    const int width = GetDrawStringWidth(text, static_cast<int>(std::strlen(text)));
    constexpr int kScreenWidth = 640;
    constexpr int kTop = 446;
    DrawFormatString((kScreenWidth - width) / 2, kTop, GetColor(255, 255, 255), "%s", text);
}

// A row's replay in the free middle of the row, between its rank label and its digits: the whole
// text, or without the date, or the time alone, whichever fits first.
static void DrawReplayRowText(const ScoreSection& score, const RankData& ranking, int r,
                              const ReplaySummary& summary) {
    if (!summary.read) return;
    const double x = score.rows[r].x;
    const double y = score.rows[r].y;
    int label_width = 0;
    int label_height = 0;
    GetGraphSize(score.rank_cells[r], &label_width, &label_height);
    const int left = ToPixel(x + score.rank_pos.x) + label_width + 8;
    const int length = ranking.length[r] < kRankCells ? ranking.length[r] : kRankCells;
    // digit cell f is drawn at digit_pos - f * width: the highest digit is the leftmost
    const int digits_left = ToPixel(
        x + score.digit_pos.x -
        (score.digit_side == 1 ? (length - 1) * static_cast<double>(score.digit_width) : 0.0));
    const int right = digits_left - 8;
    const RowTextParts parts = RowParts(summary);
    for (const std::string& text : {Joined(parts, true), Joined(parts, false), parts.time}) {
        if (text.empty() || left + TextWidth(text) > right) continue;
        int row_width = 0;
        int row_height = 0;
        GetGraphSize(score.row_image, &row_width, &row_height);
        const int top = ToPixel(y) + (row_height - 16) / 2;
        DrawFormatString(left, top, GetColor(210, 220, 235), "%s", text.c_str());
        return;
    }
}

static void DrawRanking(const ScoreViewerState& viewer) {
    const ScoreSection& score = CurrentDesign().score;
    const RankData& ranking = GetRanking(viewer.cursor);
    bool any_replay = false;
    for (int r = 0; r < kRankRows && r < kScoreRowGlides && r < kRankLabels; r++) {
        DrawRankingRow(score, ranking, r);
        if (viewer.replay[r]) {
            DrawReplayRowText(score, ranking, r, viewer.summaries[r]);
            DrawReplayMark(score, r, viewer.row);
            any_replay = true;
        }
    }
    if (any_replay) DrawHowToWatch();
}

void DrawScoreViewer(const ScoreViewerState& viewer) {
    const TitleSection& title = CurrentDesign().title;
    DrawCoverBackground(title.menu_back, title.menu_back_width, title.menu_back_height);
    if (viewer.showing == 1) {
        DrawRanking(viewer);
    } else {
        DrawSelectionGrid(kBlockEnemy, viewer.cursor);
    }
}
