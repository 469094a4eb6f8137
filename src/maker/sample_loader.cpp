// Loading of the maker's sample parts.
#include "maker/sample_loader.h"

#include <cstring>

#include "core/data_files.h"
#include "maker/maker_preview.h"
#include "maker/maker_state.h"
#include "maker/maker_texts.h"
#include "platform/platform.h"

// Every loaded image handle and file name; LoadSamples zeroes it before each read.
static SampleData samples;

// One scratch buffer per key: a line that does not match leaves its key's buffer as it was, so
// the entry takes the name read last for that key (empty when none was read yet).
static struct {
    char body[kPathSize];
    char solid[kPathSize];
    char beam[kPathSize];
    char bomb[kPathSize];
    char laser[kPathSize];
    char bottom[kPathSize];
    char top[kPathSize];
    char option[kPathSize];
} scratch;

const SampleData& Samples() { return samples; }

// The whole kPathSize buffer is copied and the last byte forced to '\0', so an overlong name is
// cut rather than left unterminated.
static void CopyName(char* to, const char* from) {
    std::memcpy(to, from, kPathSize);
    to[kPathSize - 1] = '\0';
}

// Entries are read in a fixed order that sample.ini must follow: 3 body rows × 10 colours, 10
// solid, 10 beam, one bomb, then for each of the 3 laser widths 10 laser, 10 bottom and 10 top,
// and finally 3 options. That is 144 names in all.
static void ReadSamples(DataFile* file) {
    for (int row = 0; row < kSampleBodyRows; row++) {
        for (int c = 0; c < kSampleColours; c++) {
            ScanData(file, "jiki=%s\n", scratch.body);
            // Each body image is cut into 5 frames of 32-pixel square cells laid side by side.
            LoadDivGraph(scratch.body, kSampleBodyFrames, kSampleBodyFrames, 1, kSampleBodyCell,
                         kSampleBodyCell, samples.body[row][c]);
            CopyName(samples.body_names[row][c], scratch.body);
        }
    }
    for (int c = 0; c < kSampleColours; c++) {
        ScanData(file, "solid=%s\n", scratch.solid);
        samples.solid[c] = LoadGraph(scratch.solid);
        CopyName(samples.solid_names[c], scratch.solid);
    }
    for (int c = 0; c < kSampleColours; c++) {
        ScanData(file, "beam=%s\n", scratch.beam);
        samples.beam[c] = LoadGraph(scratch.beam);
        CopyName(samples.beam_names[c], scratch.beam);
    }
    ScanData(file, "bomb=%s\n", scratch.bomb);
    samples.bomb = LoadGraph(scratch.bomb);
    CopyName(samples.bomb_name, scratch.bomb);
    for (int w = 0; w < kSampleLaserWidths; w++) {
        for (int c = 0; c < kSampleColours; c++) {
            ScanData(file, "laser=%s\n", scratch.laser);
            samples.laser[w][c] = LoadGraph(scratch.laser);
            CopyName(samples.laser_names[w][c], scratch.laser);
        }
        for (int c = 0; c < kSampleColours; c++) {
            ScanData(file, "bottom=%s\n", scratch.bottom);
            LoadDivGraph(scratch.bottom, kSampleBottomFrames, kSampleBottomFrames, 1,
                         kLaserBottomCellSize, kLaserBottomCellSize, samples.bottom[w][c]);
            CopyName(samples.bottom_names[w][c], scratch.bottom);
        }
        // Widths 0 and 1 use 32-pixel top cells, and width 2 uses 48.
        const int top_cell = kLaserTopCellSizes[w];
        for (int c = 0; c < kSampleColours; c++) {
            ScanData(file, "top=%s\n", scratch.top);
            LoadDivGraph(scratch.top, kSampleTopFrames, kSampleTopFrames, 1, top_cell, top_cell,
                         samples.top[w][c]);
            CopyName(samples.top_names[w][c], scratch.top);
        }
    }
    for (int i = 0; i < kSampleOptions; i++) {
        ScanData(file, "option=%s\n", scratch.option);
        samples.option[i] = LoadGraph(scratch.option);
        CopyName(samples.option_names[i], scratch.option);
    }
}

// Both buffers are zeroed so a reload neither keeps old handles nor reuses names read in an
// earlier load.
bool LoadSamples() {
    std::memset(&samples, 0, sizeof samples);
    std::memset(&scratch, 0, sizeof scratch);
    DataFile file;
    // With the list missing it returns before reading anything, so the samples stay zeroed and the
    // texts, maker state and preview are not reset.
    if (!OpenDataFile(kSampleListPath, &file)) {
        LogMissingFile(kSampleListPath);
        return false;
    }
    ReadSamples(&file);
    ConvertMakerTexts();
    ResetMakerState();
    ResetMakerPreview();
    return true;
}
