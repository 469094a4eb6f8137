// Loading of the display layout list.
#include "battle/disp_loader.h"

#include "app/data_files.h"

// Filled by LoadListedFiles from the list file; LayoutCount reports layout_count as that call left
// it.
static char layout_paths[kMaxLayouts][kPathSize];
static int layout_count;

void LoadLayouts() {
    // The OK line is logged only when the list loads.
    if (LoadListedFiles(kLayoutListPath, layout_paths, kMaxLayouts, &layout_count, nullptr)) {
        LogLine("DISP ALL OK\n");
    }
}

int LayoutCount() { return layout_count; }
