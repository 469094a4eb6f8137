// Loading of the screen design list.
#include "screens/design_loader.h"

#include "app/data_files.h"

// Filled by LoadListedFiles, up to kMaxDesigns paths.
static char design_paths[kMaxDesigns][kPathSize];
static int design_count;

bool LoadDesigns() {
    LogLine("\nERROR_LIST MENU\n\n");
    if (!LoadListedFiles(kDesignListPath, design_paths, kMaxDesigns, &design_count, nullptr)) {
        return false;
    }
    LogLine("MENU ALL OK\n");
    return true;
}

// Zero until LoadDesigns sets the count, since the static starts at zero.
int DesignCount() { return design_count; }
