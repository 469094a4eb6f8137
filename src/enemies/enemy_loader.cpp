// Loading of the enemy list and the enemy files; each enemy's ranking and patterns follow it.
#include "enemies/enemy_loader.h"

#include <cstring>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/read_buffers.h"
#include "enemies/danmaku_loader.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "rankings/replay_summary.h"

static char enemy_paths[kMaxEnemies][kPathSize];
static int enemy_count;

// Read buffers of the enemy files, the same for every enemy file (the "name=%s" one is shared
// with every kind of file): a line that fails to read leaves the value the previous file put
// here, and that value is stored as if it had been read.
static struct {
    char score[kPathSize];
    long hp;
    int barrier;
    int in;
    int start[2];
    int spd;
    int move;
    int r[2];
    char pattern_list[kPathSize];
    // one part block
    char image[kPathSize];
    int order;
    int hp_pair[2];
    int set[2];
    int shot[2];
    int size[2];
    int weight;
} enemy_buffers;

// The header lines of an enemy file, in file order.
static const CheckedLine kHeaderLines[] = {
    {{"name=%s\n", SharedBuffers().name}},
    {{"score=%s\n", enemy_buffers.score}},
    {{"hp=%ld\n", enemy_buffers.hp}, {"hp", 1, 2147483647, "the game takes 1"}},
    {{"barrier=%d\n", enemy_buffers.barrier}},
    {{"in=%d\n", enemy_buffers.in}},
    {{"start=%d,%d\n", enemy_buffers.start}},
    {{"spd=%d\n", enemy_buffers.spd}},
    {{"move=%d\n", enemy_buffers.move}},
    {{"r=%d,%d\n", enemy_buffers.r}},
    {{"danmaku=%s\n", enemy_buffers.pattern_list}},
};

// The lines of a part block after its image lines, in file order.
static const CheckedLine kPartLines[] = {
    {{"order=%d\n", enemy_buffers.order}, {"order", 0, 30, "the part is never drawn"}},
    {{"hp=%d,%d\n", enemy_buffers.hp_pair}},
    {{"set=%d,%d\n", enemy_buffers.set}},
    {{"shot=%d,%d\n", enemy_buffers.shot}},
    {{"size=%d,%d\n", enemy_buffers.size}},
    {{"weight=%d\n", enemy_buffers.weight}},
};

static void ReadHeader(DataFile* file) {
    for (const CheckedLine& line : kHeaderLines) ScanDataLine(file, line.line, line.range);
}

static void StoreHeader(EnemyDef* enemy) {
    std::memcpy(enemy->name, SharedBuffers().name, kPathSize);
    enemy->name[kPathSize - 1] = '\0';
    // the battle takes hit points as a percentage of this; 0 would divide by zero
    enemy->hp_max = enemy_buffers.hp < 1 ? 1 : static_cast<int>(enemy_buffers.hp);
    enemy->barrier = enemy_buffers.barrier;
    enemy->in = enemy_buffers.in;
    enemy->start_x = enemy_buffers.start[0];
    enemy->start_y = enemy_buffers.start[1];
    enemy->spd = enemy_buffers.spd;
    enemy->move = enemy_buffers.move;
    enemy->r_vertical = enemy_buffers.r[0];
    enemy->r_horizontal = enemy_buffers.r[1];

    for (EnemyPart& part : enemy->parts) {
        part.image = 0;
        part.has_block = false;
        part.order = -1;
    }
}

// Part blocks until the file ends or 30 are read. A block may open with one or two image lines;
// with two, the second names the image.
static void ReadParts(DataFile* file, EnemyDef* enemy) {
    for (int n = 0; n < kMaxParts; n++) {
        if (ScanDataOrEnd(file, "image=%s\n", enemy_buffers.image) == kEndOfFile) return;
        // a file that ends right after an image line: that line makes no part
        if (ScanDataIfPresent(file, "image=%s\n", enemy_buffers.image) == kEndOfFile) return;
        for (const CheckedLine& line : kPartLines) ScanDataLine(file, line.line, line.range);

        EnemyPart& part = enemy->parts[n];
        part.image = LoadGraph(enemy_buffers.image);
        part.order = enemy_buffers.order;
        part.hp_first = enemy_buffers.hp_pair[0];
        part.hp_break = enemy_buffers.hp_pair[1];
        part.set_x = enemy_buffers.set[0];
        part.set_y = enemy_buffers.set[1];
        part.shot_x = enemy_buffers.shot[0];
        part.shot_y = enemy_buffers.shot[1];
        part.size_width = enemy_buffers.size[0];
        part.size_height = enemy_buffers.size[1];
        part.weight = enemy_buffers.weight;
        part.has_block = true;
    }
    NoteUnreadEntries(file, kMaxParts, "part blocks");
}

static void ReadEnemyFile(int index, DataFile* file) {
    EnemyDef& enemy = EnemyToFill(index);
    ReadHeader(file);
    StoreHeader(&enemy);
    ReadParts(file, &enemy);
    if (!enemy.parts[0].has_block) {
        NoteDataFinding(file->path, 0, "no part 0: the enemy is defeated on its first frame");
    }
    if (CheckingData() && enemy_buffers.score[0] != '\0' &&
        !InsideGameFolder(HostPath(enemy_buffers.score))) {
        std::string path = file->path;
        int line = 0;
        WordOrigin(enemy_buffers.score, &path, &line);
        NoteDataFinding(path, line,
                        std::string("score=") + enemy_buffers.score +
                            " leads outside the game folder: the ranking is never written");
    }
    LoadRanking(index, enemy_buffers.score);
    LoadPatterns(index, enemy_buffers.pattern_list);
}

void LoadEnemies() {
    // every load starts as the first did: a reload reads as a cold start
    enemy_buffers = {};
    ForgetEnemyRecords();
    ClearEnemies();
    ClearPatterns();
    ClearRankings();
    if (LoadListedFiles(kEnemyListPath, enemy_paths, kMaxEnemies, &enemy_count, ReadEnemyFile)) {
        LogLine("ENEMY ALL OK\n");
    }
}

int EnemyCount() { return enemy_count; }
