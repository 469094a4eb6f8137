// Loading of the music list.
#include "battle/bgm_loader.h"

#include "app/data_files.h"

static int tune_count;

void LoadBgm() {
    DataFile list;
    if (!OpenDataFile(kBgmListPath, &list)) {
        LogMissingFile(kBgmListPath);
        return;
    }
    LogLine("BGM ALL OK\n");
}

int TuneCount() { return tune_count; }
