// Loading of the display layout list and of every layout file it names.
#include "hud/disp_loader.h"

#include <algorithm>

#include "core/data_files.h"
#include "core/read_buffers.h"
#include "platform/platform.h"

static char layout_paths[kMaxLayouts][kPathSize];
static int layout_count;
// The layouts keep their item pools, so this table is large; it stays untouched (zero) memory
// until a layout is loaded or played.
static HudLayout layouts[kMaxLayouts];

// The read buffers of layout files: one per field of every line, the same for every layout file,
// never cleared. A line that does not match leaves what the previous layout file put there.
// The name line reads into the buffer every kind of file shares.
static struct {
    char window[kPathSize];
    int window_pos[2];
    char back[kPathSize];
    int back_pos[2];
    char gauge[kPathSize];
    int gauge_size[2];
    int gauge_pos[2];
    int gauge_pixel_max;
    int gauge_side;
    int stock_pos[2];
    char box[kPathSize];
    int box_pos[2];
    char bomber[kPathSize];
    char burst[kPathSize];
    char cover[kPathSize];
    int slot_pos[2];
    int slot_size[2];
    int slot_side;
    char window2[kPathSize];
    int window2_pos[2];
    char burst_gauge[kPathSize];
    int burst_gauge_size[2];
    int burst_gauge_pos[2];
    int burst_gauge_pixel_max;
    int burst_gauge_side;
    char label[kPathSize];
    int label_size[2];
    int label_x[2];
    int label_y[2];
    int label_spd[2];
    int label_side;
    char score[kPathSize];
    int digit_size[2];
    int score_pos[2];
    int score_side;
    int high_pos[2];
    int high_side;
    char late[kPathSize];
    int late_size[2];
    int late_pos[2];
    int late_side;
    char item[kPathSize];
    int item_size[2];
    int item_count;
} buffers;

// Keys 2 to 45 in file order (key 1 is the name). Keys that repeat are told apart only by their
// place; "picel_max" is spelt as the files spell it.
static const DataLine kLayoutLines[] = {
    {"window=%s\n", buffers.window},
    {"pos=%d,%d\n", buffers.window_pos},
    {"back=%s\n", buffers.back},
    {"pos=%d,%d\n", buffers.back_pos},
    {"gage=%s\n", buffers.gauge},
    {"size=%d,%d\n", buffers.gauge_size},
    {"pos=%d,%d\n", buffers.gauge_pos},
    {"pixel_max=%d\n", buffers.gauge_pixel_max},
    {"side=%d\n", buffers.gauge_side},
    {"stock_pos=%d,%d\n", buffers.stock_pos},
    {"box=%s\n", buffers.box},
    {"pos=%d,%d\n", buffers.box_pos},
    {"bomber=%s\n", buffers.bomber},
    {"burst=%s\n", buffers.burst},
    {"cover=%s\n", buffers.cover},
    {"pos=%d,%d\n", buffers.slot_pos},
    {"size=%d,%d\n", buffers.slot_size},
    {"side=%d\n", buffers.slot_side},
    {"window=%s\n", buffers.window2},
    {"pos=%d,%d\n", buffers.window2_pos},
    {"gage=%s\n", buffers.burst_gauge},
    {"size=%d,%d\n", buffers.burst_gauge_size},
    {"pos=%d,%d\n", buffers.burst_gauge_pos},
    {"picel_max=%d\n", buffers.burst_gauge_pixel_max},
    {"side=%d\n", buffers.burst_gauge_side},
    {"label=%s\n", buffers.label},
    {"size=%d,%d\n", buffers.label_size},
    {"x=%d,%d\n", buffers.label_x},
    {"y=%d,%d\n", buffers.label_y},
    {"spd=%d,%d\n", buffers.label_spd},
    {"side=%d\n", buffers.label_side},
    {"score=%s\n", buffers.score},
    {"size=%d,%d\n", buffers.digit_size},
    {"pos=%d,%d\n", buffers.score_pos},
    {"side=%d\n", buffers.score_side},
    {"pos=%d,%d\n", buffers.high_pos},
    {"side=%d\n", buffers.high_side},
    {"late=%s\n", buffers.late},
    {"size=%d,%d\n", buffers.late_size},
    {"pos=%d,%d\n", buffers.late_pos},
    {"side=%d\n", buffers.late_side},
    {"item=%s\n", buffers.item},
    {"size=%d,%d\n", buffers.item_size},
    {"count=%d\n", buffers.item_count},
};

static void ReadLayoutLines(DataFile* file) {
    // how many fields a read filled is never checked: whatever it missed keeps the buffer's value
    ScanData(file, "name=%s\n", SharedBuffers().name);
    for (const DataLine& line : kLayoutLines) ScanDataLine(file, line);
    NoteStripPeriod(file, "count", buffers.item_count);
}

static HudImage LoadHudImage(const char* path, const int* pos) {
    return HudImage{LoadGraph(path), pos[0], pos[1]};
}

static CellRow MakeCellRow(const int* size, const int* pos, int side) {
    return CellRow{size[0], size[1], pos[0], pos[1], side};
}

static int ClampGaugeCells(int cells) { return std::min(cells, kMaxGaugeCells); }

static void FillLayout(HudLayout* layout) {
    // the strips first, then the single images
    LoadDivGraph(buffers.burst_gauge, kBurstGaugeCells, kBurstGaugeCells, 1,
                 buffers.burst_gauge_size[0], buffers.burst_gauge_size[1],
                 layout->burst_gauge_cells);
    LoadDivGraph(buffers.label, kOverlayCells, kOverlayCells, 1, buffers.label_size[0],
                 buffers.label_size[1], layout->overlay_cells);
    LoadDivGraph(buffers.score, kDigitCells, kDigitCells, 1, buffers.digit_size[0],
                 buffers.digit_size[1], layout->digit_cells);
    LoadDivGraph(buffers.late, kBonusCells, kBonusCells, 1, buffers.late_size[0],
                 buffers.late_size[1], layout->bonus_cells);
    LoadDivGraph(buffers.item, kItemCells, kItemCells, 1, buffers.item_size[0],
                 buffers.item_size[1], layout->item_cells);
    layout->window = LoadHudImage(buffers.window, buffers.window_pos);
    layout->back = LoadHudImage(buffers.back, buffers.back_pos);
    layout->gauge_image = LoadGraph(buffers.gauge);
    layout->box = LoadHudImage(buffers.box, buffers.box_pos);
    layout->bomber_image = LoadGraph(buffers.bomber);
    layout->burst_image = LoadGraph(buffers.burst);
    layout->cover_image = LoadGraph(buffers.cover);
    layout->window2 = LoadHudImage(buffers.window2, buffers.window2_pos);

    std::copy_n(SharedBuffers().name, kPathSize, layout->name);
    layout->gauge = MakeCellRow(buffers.gauge_size, buffers.gauge_pos, buffers.gauge_side);
    layout->gauge_pixel_max = ClampGaugeCells(buffers.gauge_pixel_max);
    layout->stock_x = buffers.stock_pos[0];
    layout->stock_y = buffers.stock_pos[1];
    layout->slot = MakeCellRow(buffers.slot_size, buffers.slot_pos, buffers.slot_side);
    layout->burst_gauge =
        MakeCellRow(buffers.burst_gauge_size, buffers.burst_gauge_pos, buffers.burst_gauge_side);
    layout->burst_gauge_pixel_max = ClampGaugeCells(buffers.burst_gauge_pixel_max);
    layout->overlay_width = buffers.label_size[0];
    layout->overlay_height = buffers.label_size[1];
    layout->overlay_side = buffers.label_side;
    for (int b = 0; b < kOverlayElements; b++) {
        layout->overlay_x[b] = buffers.label_x[b];
        layout->overlay_y[b] = buffers.label_y[b];
        layout->overlay_speed[b] = buffers.label_spd[b];
        // the second copy starts one picture further on, ready to scroll in behind the first
        layout->overlay_start_x[b][0] = buffers.label_x[b];
        layout->overlay_start_y[b][0] = buffers.label_y[b];
        if (buffers.label_side != 0) {
            layout->overlay_start_x[b][1] = buffers.label_size[0];
            layout->overlay_start_y[b][1] = buffers.label_y[b];
        } else {
            layout->overlay_start_x[b][1] = buffers.label_x[b];
            layout->overlay_start_y[b][1] = buffers.label_size[1];
        }
    }
    layout->digit_width = buffers.digit_size[0];
    layout->digit_height = buffers.digit_size[1];
    layout->score_x = buffers.score_pos[0];
    layout->score_y = buffers.score_pos[1];
    layout->score_side = buffers.score_side;
    layout->high_x = buffers.high_pos[0];
    layout->high_y = buffers.high_pos[1];
    layout->high_side = buffers.high_side;
    layout->bonus = MakeCellRow(buffers.late_size, buffers.late_pos, buffers.late_side);
    layout->item_width = buffers.item_size[0];
    layout->item_height = buffers.item_size[1];
    layout->item_radius = std::max(buffers.item_size[0], buffers.item_size[1]) / 2.0;
    // a loop shorter than the five cells would divide by zero when the cell is picked
    layout->item_count = SafeStripPeriod(buffers.item_count);
}

static void ReadLayout(int index, DataFile* file) {
    ReadLayoutLines(file);
    FillLayout(&layouts[index]);
}

void ClearLayouts() {
    buffers = {};
    for (HudLayout& layout : layouts) layout = HudLayout{};
    layout_count = 0;
}

void LoadLayouts() {
    if (LoadListedFiles(kLayoutListPath, layout_paths, kMaxLayouts, &layout_count, ReadLayout)) {
        LogLine("DISP ALL OK\n");
    }
}

int LayoutCount() { return layout_count; }

const HudLayout& Layout(int index) { return LayoutToFill(index); }

HudLayout& LayoutToFill(int index) {
    if (index < 0 || index >= kMaxLayouts) return layouts[0];
    return layouts[index];
}
