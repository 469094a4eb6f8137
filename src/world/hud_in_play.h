// What the battle's heads-up display shows as the fight goes, whichever layout draws it: the
// gauges, the blinks, the items in play, the digits and each layout's burst overlay scroll.
#pragma once

#include "core/table_sizes.h"
#include "rankings/score.h"
#include "world/spawn_run.h"

constexpr int kItemSlots = 4096;
constexpr int kOverlayElements = 2;
constexpr int kOverlayCopies = 2;

// One item: (0, 0) and live 0 while the slot is free.
struct ItemSlot {
    double x;
    double y;
    double speed;
    bool live;
};

constexpr int kScoreDigitCount = kScoreGroups * kGroupDigits;
constexpr int kBonusFigureEntries = 6;

// Where the burst overlay's copies of one layout stand: [element][copy]. Each layout keeps its own
// from battle to battle; until it first scrolls it stands where the layout file puts it.
struct OverlayScroll {
    bool started;
    double x[kOverlayElements][kOverlayCopies];
    double y[kOverlayElements][kOverlayCopies];
};

// The digits the HUD shows, refreshed by the item step outside test battles.
struct HudDigits {
    int score[kScoreDigitCount];     // digit 4i + j: digit j (0 = units) of score group i
    bool new_record;                 // when the score beats the enemy's top ranking row
    int bonus[kBonusFigureEntries];  // entry 0 the sign, then the bonus level's digits
    int bonus_entries;               // entries in use, 2..6
};

// What the battle's heads-up display shows as the fight goes, whichever layout draws it, and the
// items in play.
struct HudInPlay {
    double gauge_target;  // enemy gauge cells to show
    double gauge_shown;
    int gauge_fade;  // 0..255
    int blink_counter;
    int blink_direction;
    int blink_level;
    int overlay_level;
    int overlay_direction;
    int full_gauge_frames;
    int item_frame;  // 0..item_count - 1; runs on from battle to battle
    ItemSlot items[kItemSlots];
    SpawnRun item_run;  // drops into `items`
    HudDigits digits;
    OverlayScroll overlays[kMaxLayouts];  // by layout index
};
