// The selection grid's cursor moves, including the wraps of a last line that is not full.
#include <gtest/gtest.h>

#include "battle/battle_select.h"

namespace {

// One cursor move: a label printed on failure, the starting position, the button pressed and the
// position the move must end on.
struct GridCase {
    const char* what;
    int position;
    ButtonId direction;
    int expected;
};

// Fighter and enemy screens: positions 0..n-1, an Up past the end in column 0 lands on n-1.
int MoveFighter(int position, ButtonId direction, int n, int row, int line) {
    // Fighters and enemies have no extra entries after the list, so n - 1 goes in both of the last
    // two places. With n = 0 this passes -1 twice, which the empty-list loop below expects to
    // leave the cursor at 0.
    return MoveGridCursor(position, direction, row, line, n - 1, n - 1);
}

// Music screen: count tunes, then "RANDAM" (count) and "NO MUSIC" (count + 1).
int MoveMusic(int position, ButtonId direction, int count, int row, int line) {
    // Two entries follow the tunes, so the list runs up to count + 1 and count is passed as the
    // other bound. With count = 3 there are five positions, 0..4, and NO MUSIC is 4.
    return MoveGridCursor(position, direction, row, line, count + 1, count);
}

TEST(BattleFlowSelect, TenFightersOnAFourByThreeGrid) {
    const GridCase cases[] = {
        {"up from 1 wraps into the short last line", 1, kButtonUp, 9},
        {"up from 2 falls past the end, one column left of the last", 2, kButtonUp, 7},
        {"up from 3 falls past the end", 3, kButtonUp, 8},
        {"up from 0 lands in the last line", 0, kButtonUp, 8},
        {"up from 6 is one row up", 6, kButtonUp, 2},
        {"down from 9 wraps to its column", 9, kButtonDown, 1},
        {"down from 5 is one row down", 5, kButtonDown, 9},
        {"down from 7 wraps", 7, kButtonDown, 3},
        {"right from 9 wraps to 0", 9, kButtonRight, 0},
        {"left from 0 wraps to 9", 0, kButtonLeft, 9},
        {"left from 5", 5, kButtonLeft, 4},
    };
    for (const GridCase& c : cases) {
        EXPECT_EQ(MoveFighter(c.position, c.direction, 10, 4, 3), c.expected) << c.what;
    }
}

TEST(BattleFlowSelect, ThreeTunesOnAFourByTwoGrid) {
    // Five positions four wide: tunes 0-2 and RANDAM 3 fill the first line, and NO MUSIC sits
    // alone at 4 on the second. Down from 1 and from 3 therefore has no item below and stays put.
    const GridCase cases[] = {
        {"right from NO MUSIC wraps", 4, kButtonRight, 0},
        {"left from 0 gives NO MUSIC", 0, kButtonLeft, 4},
        {"up from 0", 0, kButtonUp, 4},
        {"up from 1", 1, kButtonUp, 0},
        {"up from 2", 2, kButtonUp, 1},
        {"up from 3", 3, kButtonUp, 2},
        {"up from 4", 4, kButtonUp, 0},
        {"down from 0", 0, kButtonDown, 4},
        {"down from 1", 1, kButtonDown, 1},
        {"down from 3 wraps to its column", 3, kButtonDown, 3},
    };
    for (const GridCase& c : cases) {
        EXPECT_EQ(MoveMusic(c.position, c.direction, 3, 4, 2), c.expected) << c.what;
    }
}

// The Up rule expects more items than one row holds; otherwise it can leave the list, and the
// cursor is held inside it.
TEST(BattleFlowSelect, ListsThatDoNotFillTheirGridKeepTheCursorInside) {
    struct Case {
        const char* what;
        int n;
        int row;
        int line;
        int position;
        ButtonId direction;
        int expected;
    };
    const Case cases[] = {
        {"two fighters, four wide, three high: up from 1", 2, 4, 3, 1, kButtonUp, 0},
        {"two fighters, four wide, three high: up from 0", 2, 4, 3, 0, kButtonUp, 1},
        {"two fighters, four wide, one high: up from 1", 2, 4, 1, 1, kButtonUp, 1},
        {"two fighters: down stays in its column", 2, 4, 3, 1, kButtonDown, 1},
        {"one fighter: every move stays on it", 1, 4, 3, 0, kButtonUp, 0},
        {"one fighter: right wraps onto itself", 1, 4, 3, 0, kButtonRight, 0},
        {"no line at all", 10, 4, 0, 1, kButtonUp, 0},
        {"a row of 0 moves by one", 10, 0, 3, 5, kButtonDown, 6},
        {"a negative row moves by one", 10, -3, 3, 5, kButtonUp, 4},
        {"a huge grid does not overflow", 10, 2000000000, 2000000000, 1, kButtonUp, 0},
    };
    for (const Case& c : cases) {
        const int moved = MoveFighter(c.position, c.direction, c.n, c.row, c.line);
        EXPECT_EQ(moved, c.expected) << c.what;
    }
    for (ButtonId direction : {kButtonRight, kButtonLeft, kButtonDown, kButtonUp}) {
        EXPECT_EQ(MoveFighter(0, direction, 0, 4, 3), 0) << "an empty list keeps the cursor at 0";
    }
}

// With no tunes only RANDAM (0) and NO MUSIC (1) remain. Right toggles between them, and Up from
// either returns to 0.
TEST(BattleFlowSelect, NoTunesLeavesRandomAndNoMusic) {
    EXPECT_EQ(MoveMusic(0, kButtonRight, 0, 4, 2), 1);
    EXPECT_EQ(MoveMusic(1, kButtonRight, 0, 4, 2), 0);
    EXPECT_EQ(MoveMusic(0, kButtonUp, 0, 4, 2), 0);
    EXPECT_EQ(MoveMusic(1, kButtonUp, 0, 4, 2), 0) << "below the list, held at its start";
}

}  // namespace
