// Which cell of a five-cell animation strip a frame counter shows. Effects, the looping
// animations and the items all pick their cell this way: counter / (loop length / 5).
#pragma once

constexpr int kStripCells = 5;

// A loop shorter than the strip would give each cell zero frames (a division by zero), so such a
// loop is taken as one frame per cell.
inline int SafeStripPeriod(int period) { return period < kStripCells ? kStripCells : period; }

// A loop length that is not a multiple of 5 reaches cell 5 in its last frames; the cell is held
// to the strip's last one instead.
inline int StripCell(int counter, int period) {
    const int cell = counter / (SafeStripPeriod(period) / kStripCells);
    if (cell < 0) return 0;
    if (cell >= kStripCells) return kStripCells - 1;
    return cell;
}
