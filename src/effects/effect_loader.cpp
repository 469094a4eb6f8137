// Loading of effect.txt and plus.txt: one line per pool or animation, each a loop length, a cell
// size and a strip of five cells.
#include "effects/effect_loader.h"

#include "core/data_files.h"
#include "effects/effect_pool.h"
#include "platform/platform.h"

// The read buffers of one line: its own for every line of the two files, never cleared.
struct StripLine {
    int period;
    int width;
    int height;
    char image[kPathSize];
};

static StripLine effect_lines[kEffectPoolCount];
static StripLine plus_lines[kPlusAnimationCount];

static const char* const kEffectFormats[kEffectPoolCount] = {
    "dead=%d,%d,%d,%s\n", "bomb=%d,%d,%d,%s\n", "shot=%d,%d,%d,%s\n", "shot=%d,%d,%d,%s\n",
    "shot=%d,%d,%d,%s\n"};
static const char* const kPlusFormats[kPlusAnimationCount] = {
    "center=%d,%d,%d,%s\n", "aura=%d,%d,%d,%s\n", "timer=%d,%d,%d,%s\n", "barrier=%d,%d,%d,%s\n"};

// false when the file ended before the line: its pool or animation then stays as it was. A line
// that does not match still counts, with whatever its buffers held.
static bool ReadStripLine(DataFile* file, const char* format, StripLine* line) {
    if (ScanData(file, format, &line->period, &line->width, &line->height, line->image) ==
        kEndOfFile) {
        return false;
    }
    return true;
}

static void CutStrip(const StripLine& line, int* frames) {
    LoadDivGraph(line.image, kStripCells, kStripCells, 1, line.width, line.height, frames);
}

void ClearEffectLooks() {
    for (int i = 0; i < kEffectPoolCount; i++) {
        effect_lines[i] = StripLine{};
        EffectLookToFill(i) = EffectStrip{};
    }
    for (int i = 0; i < kPlusAnimationCount; i++) {
        plus_lines[i] = StripLine{};
        PlusAnimationToFill(i) = AnimationStrip{};
    }
}

void LoadEffects() {
    DataFile file;
    if (!OpenDataFile(kEffectListPath, &file)) {
        LogMissingFile(kEffectListPath);
        return;
    }
    for (int i = 0; i < kEffectPoolCount; i++) {
        if (!ReadStripLine(&file, kEffectFormats[i], &effect_lines[i])) continue;
        NoteStripPeriod(&file, "lifetime", effect_lines[i].period);
        EffectStrip& strip = EffectLookToFill(i);
        CutStrip(effect_lines[i], strip.frames);
        // a lifetime below 5 would give each cell zero frames, a division by zero when drawn
        strip.lifetime = SafeStripPeriod(effect_lines[i].period);
        ClearEffects(&EffectPool(i));
    }
    LogLine("EFFECT ALL OK\n");
}

void LoadPlusEffects() {
    DataFile file;
    if (!OpenDataFile(kPlusListPath, &file)) {
        LogMissingFile(kPlusListPath);
        return;
    }
    for (int i = 0; i < kPlusAnimationCount; i++) {
        if (!ReadStripLine(&file, kPlusFormats[i], &plus_lines[i])) continue;
        NoteStripPeriod(&file, "period", plus_lines[i].period);
        AnimationStrip& animation = PlusAnimationToFill(i);
        CutStrip(plus_lines[i], animation.frames);
        animation.period = SafeStripPeriod(plus_lines[i].period);
        AnimationCounter(i) = 0;
    }
    LogLine("PLUS EFFECT ALL OK\n");
}
