// One heads-up display layout: the images and positions its layout file gives; and what the
// display shows in a battle, with the burst overlay's scroll that each layout keeps running.
#pragma once

#include "core/data_files.h"
#include "core/strip_cell.h"
#include "core/table_sizes.h"
#include "rankings/score.h"
#include "world/battle_world.h"

constexpr int kBombSlots = 6;
constexpr int kBurstGaugeCells = 5;
constexpr int kOverlayCells = 6;
constexpr int kDigitCells = 10;
constexpr int kBonusCells = 11;  // digits 0-9, then the sign drawn in front of the number
constexpr int kItemCells = kStripCells;
// Both gauges draw one image per cell, every frame. Cells at least a pixel apart cannot show more
// than this many on a 640-pixel screen, and a huge count from a bad file would stall the drawing.
constexpr int kMaxGaugeCells = 640;

// An image drawn with its top-left corner at (x, y).
struct HudImage {
    int handle;
    int x;
    int y;
};

// A row of cells: the first cell at (x, y), the next ones width (side 1) or height (side 0)
// further on. Which way "further" is depends on the row (gauges grow up, bomb slots down).
struct CellRow {
    int width;
    int height;
    int x;
    int y;
    int side;
};

struct HudLayout {
    // ---- set by the layout file ----
    char name[kPathSize];
    HudImage window;  // first frame, drawn over the gauges
    HudImage back;    // HUD background, drawn first
    int gauge_image;  // enemy hit-point gauge: this image once per filled cell
    CellRow gauge;
    int gauge_pixel_max;  // cells of a full gauge, 0..kMaxGaugeCells when loaded
    int stock_x;          // centre of the first stock icon
    int stock_y;
    HudImage box;      // frame of the bomb slots
    int bomber_image;  // an available bomb slot cross-fades these two
    int burst_image;
    int cover_image;   // a slot beyond the fighter's bombs per life
    CellRow slot;      // first bomb slot, step x (side 1) or y (side 0) between slots
    HudImage window2;  // second frame
    int burst_gauge_cells[kBurstGaugeCells];
    CellRow burst_gauge;
    int burst_gauge_pixel_max;         // 0..kMaxGaugeCells when loaded
    int overlay_cells[kOverlayCells];  // element b at burst level L shows cell 3b + L - 1
    int overlay_width;
    int overlay_height;
    int overlay_x[kOverlayElements];
    int overlay_y[kOverlayElements];
    double overlay_speed[kOverlayElements];  // pixels per frame
    int overlay_side;                        // 1 horizontal scrolling, 0 vertical
    int digit_cells[kDigitCells];
    int digit_width;
    int digit_height;
    int score_x;  // lowest digit; the others toward smaller x (side 1) or smaller y (side 0)
    int score_y;
    int score_side;
    int high_x;
    int high_y;
    int high_side;
    int bonus_cells[kBonusCells];
    CellRow bonus;  // runs right (side 1) or down (side 0)
    int item_cells[kItemCells];
    int item_width;
    int item_height;
    int item_count;  // frames per item animation loop, at least 5 when loaded

    // ---- derived at load ----
    double item_radius;
    // where the burst overlay's copies start: [element][copy]
    double overlay_start_x[kOverlayElements][kOverlayCopies];
    double overlay_start_y[kOverlayElements][kOverlayCopies];
};

// What a battle's display starts from (the item animation runs on).
void ResetHudForBattle(HudInPlay& hud);
// Where layout `index`'s overlay stands now, started from `layout`'s own start when it has not
// scrolled yet; an index outside the table gives the layout's start.
OverlayScroll OverlayNow(const HudInPlay& hud, int index, const HudLayout& layout);
// The same, to scroll: started from `layout`'s start the first time.
OverlayScroll* ScrollingOverlay(HudInPlay* hud, int index, const HudLayout& layout);
// Every layout's overlay back to where its file puts it (the layouts were read again).
void RestartOverlays(HudInPlay* hud);
// The item animation's next frame, back to 0 at the end of the layout's loop.
void AdvanceItemFrame(HudInPlay& hud, const HudLayout& layout);
// The item cell the current frame shows, always 0..4.
inline int ItemCell(const HudInPlay& hud, const HudLayout& layout) {
    return StripCell(hud.item_frame, layout.item_count);
}
