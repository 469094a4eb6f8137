// Loading of the maker's sample parts.
#include "maker/sample_loader.h"

#include "app/data_files.h"

bool LoadSamples() {
    DataFile file;
    if (!OpenDataFile(kSampleListPath, &file)) {
        LogMissingFile(kSampleListPath);
        return false;
    }
    return true;
}
