// The menu screens, one state value and one update/draw pair each: the scene table calls the
// routines with the states of this run, and the state dump, the tests and the soak read them. A new
// menu screen declares its state and routines here, beside the others.
#pragma once

#include "battle/test_overlay.h"
#include "rankings/ranking.h"  // kRankRows
#include "rankings/replay_summary.h"

// The title screen and main menu (Scene 0).
enum TitleStateId {
    kTitlePrompt = 0,
    kTitleMenu = 1,
    kTitleChosen = 2,
    kTitleFading = 3,
    kTitleHandOver = 4,
};

// Where the title stands; a fresh value is the prompt page with the cursor on the first item.
struct TitleScreenState {
    int state = kTitlePrompt;
    int cursor = 0;
    // what the draw shows: copies taken at the start of every update
    int drawn_state = kTitlePrompt;
    int drawn_cursor = 0;
};

// The title draws first, then updates: the draw shows what the previous update left.
void DrawTitle(TitleScreenState& title);
void UpdateTitle(TitleScreenState& title);

// The help screen (Scene 5).
// Where the help stands; a fresh value is item 0, page 0.
struct HelpScreenState {
    int item = 0;
    int page = 0;
    // the description the draw shows: the item as the update left it, before any leaving reset it
    int drawn_item = 0;
};

void UpdateHelp(HelpScreenState& help);
void DrawHelp(const HelpScreenState& help);

// The option screen (Scene 6).
constexpr int kOptionPadButtons = 10;

// Where the option screen stands; a fresh value is item 0, not editing, line 0.
struct OptionScreenState {
    int item = 0;
    int editing = 0;  // 1 inside the design, volume or joypad item
    int line = 0;     // the current line of that item
    // joypad 1 buttons 1 to 10, counted apart from the logical buttons
    int pad_counters[kOptionPadButtons] = {};
    // what the draw shows: copies taken at the end of every update
    int drawn_item = 0;
    int drawn_editing = 0;
};

void UpdateOption(OptionScreenState& screen);
void DrawOption(const OptionScreenState& screen);

// The score viewer (Scene 2).
struct ScoreViewerState {
    int cursor = 0;   // the enemy under the cursor, 0 .. enemy count - 1
    int showing = 0;  // 0 the enemy grid, 1 the ranking of the cursor's enemy
    int row = -1;     // the ranking row chosen to watch; -1 when no row has a replay
    // which rows of the shown ranking have a replay, read when it is shown
    bool replay[kRankRows] = {};
    // what each row's replay says of its battle (fighter, date, length), read with the marks
    ReplaySummary summaries[kRankRows];
    int watch = -1;  // a row whose replay the player asked to watch, until the game takes it
};

void UpdateScoreViewer(ScoreViewerState& viewer);
void DrawScoreViewer(const ScoreViewerState& viewer);

struct ScreenStates {
    TitleScreenState title;
    HelpScreenState help;
    OptionScreenState option;
    ScoreViewerState score;
    TestBattleAids test_battle;
};
// The screens of this run (a test starts them afresh with `Screens() = ScreenStates{}`).
ScreenStates& Screens();

// What the state dump shows of each screen: `visit(screen, field, value)` in the dump's order.
template <class Visit>
void VisitShownScreenFields(const ScreenStates& screens, Visit&& visit) {
    visit("title", "state", screens.title.state);
    visit("title", "cursor", screens.title.cursor);
    visit("help", "item", screens.help.item);
    visit("help", "page", screens.help.page);
    visit("option", "item", screens.option.item);
    visit("option", "editing", screens.option.editing);
    visit("option", "line", screens.option.line);
}
