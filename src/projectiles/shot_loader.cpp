// Loading of data/load/shot.txt and the burst file it names into the shot table.
#include "projectiles/shot_loader.h"

#include <cstring>

#include "core/data_files.h"
#include "core/read_buffers.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"

// Read buffers of this kind only. The bullet lines and the burst file's "sr" and "image" lines
// read into the fighter file's shot buffers instead (SharedBuffers), so a field that does not
// read keeps what the last fighter file, or the previous bullet line, left there.
static struct {
    char burst_path[kPathSize];
    int r;
    char laser[kPathSize];
    int bottom_size[2];
    char bottom[kPathSize];
    int top_size[2];
    char top[kPathSize];
} in;

static void ReadBurstFile(DataFile* file) {
    SharedReadBuffers& shared = SharedBuffers();
    ScanData(file, "sr=%d\n", &shared.shot_sr);
    ScanData(file, "image=%s\n", shared.shot_image);
    ScanData(file, "r=%d\n", &in.r);
    ScanData(file, "laser=%s\n", in.laser);
    ScanNumbers(file, "size=%d,%d\n", in.bottom_size);
    ScanData(file, "bottom=%s\n", in.bottom);
    ScanNumbers(file, "size=%d,%d\n", in.top_size);
    ScanData(file, "top=%s\n", in.top);

    ShotGraphics& shots = ShotTableToFill();
    LoadDivGraph(in.bottom, kBurstBottomCells, kBurstBottomCells, 1, in.bottom_size[0],
                 in.bottom_size[1], shots.burst_bottom);
    LoadDivGraph(in.top, kBurstTopCells, kBurstTopCells, 1, in.top_size[0], in.top_size[1],
                 shots.burst_top);
    shots.burst_laser_image = LoadGraph(in.laser);
    shots.burst_image = LoadGraph(shared.shot_image);
    shots.burst_sr = shared.shot_sr;
    shots.burst_r = in.r;
    // a new burst file starts the battle in play's burst from nothing
    if (BattleWorld* world = WorldIfMade()) ResetBurstValues(world->player_battle);
}

void LoadShotGraphics() {
    // loaded once per run; starting from an empty table makes a second load behave like the first
    std::memset(&ShotTableToFill(), 0, sizeof(ShotGraphics));
    in = {};

    DataFile list;
    if (!OpenDataFile(kShotListPath, &list)) {
        LogMissingFile(kShotListPath);
        return;
    }
    ScanData(&list, "burst=%s\n", in.burst_path);
    SharedReadBuffers& shared = SharedBuffers();
    // always fifteen reads: lines past the fifteenth are never looked at
    for (int kind = 0; kind < kBulletKinds; kind++) {
        if (ScanDataOrEnd(&list, "load=%d,%s\n", &shared.shot_sr, shared.shot_image) ==
            kEndOfFile) {
            continue;
        }
        BulletKind& bullet = ShotTableToFill().kinds[kind];
        bullet.image = LoadGraph(shared.shot_image);
        bullet.sr = shared.shot_sr;
        ClearPool(EnemyBulletPool(kind));
    }

    NoteUnreadEntries(&list, kBulletKinds, "bullet kinds");

    DataFile burst;
    // a missing burst file is not logged; bursts then draw with empty handles
    if (OpenDataFile(in.burst_path, &burst)) {
        ReadBurstFile(&burst);
    } else {
        NoteDataFinding(in.burst_path, 0, "the burst file cannot be opened: bursts draw nothing");
    }
    LogLine("SHOT ALL OK\n");
}
