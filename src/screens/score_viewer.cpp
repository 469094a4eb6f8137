// The score viewer.
#include "screens/score_viewer.h"

#include "battle/battle_draw.h"
#include "battle/battle_select.h"
#include "core/input.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "match/battle_status.h"
#include "platform/platform.h"
#include "rankings/ranking.h"

static ScoreViewerState viewer;

ScoreViewerState& ScoreViewer() { return viewer; }

static bool Pressed(ButtonId button) { return Button(button) == 1; }

void UpdateScoreViewer() {
    UpdateButtons();
    ScoreSection& score = CurrentDesign().score;
    for (GlideElement& row : score.rows) {
        if (viewer.showing == 1) {
            GlideIn(&row);
        } else {
            PutAtStart(&row);
        }
    }

    if (viewer.showing == 0) {
        const SelectionBlock& block = CurrentDesign().selection.blocks[kBlockEnemy];
        const int last = Battle().enemy_count - 1;
        const ButtonId direction = RepeatedMenuDirection();
        if (direction != kButtonCount) {
            viewer.cursor = MoveGridCursor(viewer.cursor, direction, block.row, block.line, last,
                                           last);
            PlaySe(kSeSelect);
        }
    }

    if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
        if (viewer.showing != 1) PlaySe(kSeEnter);
        viewer.showing = 1;
    } else if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
        PlaySe(kSeCancel);
        if (viewer.showing == 1) {
            viewer.showing = 0;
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

static void DrawRanking() {
    const ScoreSection& score = CurrentDesign().score;
    const RankData& ranking = GetRanking(viewer.cursor);
    for (int r = 0; r < kRankRows && r < kScoreRowGlides && r < kRankLabels; r++) {
        DrawRankingRow(score, ranking, r);
    }
}

void DrawScoreViewer() {
    const TitleSection& title = CurrentDesign().title;
    DrawCoverBackground(title.menu_back, title.menu_back_width, title.menu_back_height);
    if (viewer.showing == 1) {
        DrawRanking();
    } else {
        DrawSelectionGrid(kBlockEnemy, viewer.cursor);
    }
}
