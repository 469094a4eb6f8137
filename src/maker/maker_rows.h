// The rows of the maker's stages, one table per stage: what each row changes and how, what a
// change starts over in the preview, how the row's value is drawn and its help line.
#pragma once

#include "maker/maker_state.h"

struct MakingSection;

enum MakerRowKind {
    kRowValue,    // Left and Right change one value
    kRowName,     // Shot opens the name entry
    kRowEntries,  // Shot walks the entries one after the other; the directions change them
    kRowBack,
    kRowNext,
    kRowSave,
};

enum ValueMove {
    kCycle,  // past either end the value comes round to the other end
    kClamp,  // the value stops at its ends
};

// What a change of the value starts over, so the preview shows the new value from its start.
enum PreviewRestart {
    kKeepPreview,
    kRestartFrame,        // the frame counter, which times the firing
    kRestartSweep,        // the frame counter and the main shots' swept angles
    kRestartLaser,        // the frame counter and the laser slots
    kRestartOptionSweep,  // the frame counter and the options' angles
};

// The groups of entries edit mode changes; EditEntry in the maker's update knows their limits.
enum EditRowId {
    kEditNone,
    kEditShotPositions,
    kEditShotAngles,
    kEditShotTurns,
    kEditOptionPositions,
    kEditOptionShotPositions,
    kEditOptionShotAngles,
};

// Draws the value display of the row under the cursor at the row's item level.
using MakerRowDraw = void (*)(const MakerState& m, const MakingSection& k, int level);

struct MakerRow {
    MakerRowKind kind;
    // value rows: the value Left and Right change, its range, how it moves and by how much
    int MakerState::*field;
    int low;
    int high;
    ValueMove move;
    int step;
    PreviewRestart restart;
    // entry rows: the entries Shot walks and the directions change
    EditRowId edit;
    int entries;
    bool sweep_preview;  // the preview sweeps (or locks on) while the cursor is on the row
    MakerRowDraw draw;   // nullptr: the row shows only its label
    const char* help;    // UTF-8; nullptr on the buttons of stages 0 to 3 (see MakerButtonText)
};

// The row at `step` of `stage`, or nullptr outside the stages and past a stage's rows.
const MakerRow* MakerRowAt(int stage, int step);
// The number of rows of a stage, buttons included; 0 outside the stages.
int MakerRowCount(int stage);
// The step of a stage's back button; in stages 0 to 3 it is also the number of rows above it.
int MakerBackStep(int stage);
// The step the cursor lands on after moving by `delta` (+1 or -1) from the current step of the
// current stage: past the rows the part switched off, wrapping at either end.
int MakerStepAfterMove(const MakerState& m, int delta);
