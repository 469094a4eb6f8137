// Loading of the music list: pairs of "name=" and "load=" lines.
#include "battle/bgm_loader.h"

#include <algorithm>

#include "core/data_files.h"
#include "core/read_buffers.h"
#include "platform/platform.h"

static BgmData tunes[kMaxTunes];
static int tune_count;

// The "load=" line's read buffers, never cleared: a pair whose "load=" line is missing or
// garbled gets the loop position and sound file of the pair before it.
static int loop_ms_read;
static char sound_path_read[kPathSize];

void LoadBgm() {
    tune_count = 0;
    DataFile list;
    if (!OpenDataFile(kBgmListPath, &list)) {
        LogMissingFile(kBgmListPath);
        return;
    }
    char* name = SharedBuffers().name;
    int i = 0;
    while (i < kMaxTunes) {
        if (ScanDataOrEnd(&list, "name=%s\n", name) == kEndOfFile) break;
        ScanData(&list, "load=%d,%s\n", &loop_ms_read, sound_path_read);
        BgmData& tune = tunes[i];
        std::copy_n(name, kPathSize, tune.name);
        tune.sound = LoadSoundMem(sound_path_read, 3);
        tune.loop_ms = loop_ms_read;
        i++;
    }
    if (i == kMaxTunes) NoteUnreadEntries(&list, kMaxTunes, "tunes");
    tune_count = i;
    LogLine("BGM ALL OK\n");
}

int TuneCount() { return tune_count; }

const BgmData& Tune(int index) {
    static const BgmData kNoTune = {"", -1, 0};
    if (index < 0 || index >= tune_count) return kNoTune;
    return tunes[index];
}
