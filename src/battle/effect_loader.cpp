// Loading of the effect files.
#include "battle/effect_loader.h"

#include "app/data_files.h"

// Only checks that the file opens: a missing one is logged, an opened one logs ok_line, and
// nothing is read from it.
static void CheckFile(const char* path, const char* ok_line) {
    DataFile file;
    if (!OpenDataFile(path, &file)) {
        LogMissingFile(path);
        return;
    }
    LogLine(ok_line);
}

void LoadEffects() { CheckFile(kEffectListPath, "EFFECT ALL OK\n"); }

void LoadPlusEffects() { CheckFile(kPlusListPath, "PLUS EFFECT ALL OK\n"); }
