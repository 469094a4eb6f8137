// Loading of data/load/shot.txt.
#include "fighters/shot_loader.h"

#include "app/data_files.h"

void LoadShotGraphics() {
    DataFile list;
    // A list that cannot be opened is logged as missing, and the success line is skipped.
    if (!OpenDataFile(kShotListPath, &list)) {
        LogMissingFile(kShotListPath);
        return;
    }
    LogLine("SHOT ALL OK\n");
}
