// Loading of the fighter list. The fighter files' fields are read by the fighter loader proper.
#include "fighters/jiki_loader.h"

#include "app/data_files.h"

static char fighter_paths[kMaxFighters][kPathSize];
static int fighter_count;

bool LoadFighters() {
    if (!LoadListedFiles(kFighterListPath, fighter_paths, kMaxFighters, &fighter_count, nullptr)) {
        return false;
    }
    LogLine("JIKI ALL OK\n");
    return true;
}

int FighterCount() { return fighter_count; }
