// The display layout's run-time helpers: the battle-start reset and the item animation step.
#include "hud/hud_layout.h"

static HudInPlay* hud;  // the battle world's; see BindHud

HudInPlay& Hud() { return *hud; }
void BindHud(HudInPlay& in_play) { hud = &in_play; }

void ResetHudForBattle() {
    hud->gauge_target = 0.0;
    hud->gauge_shown = 0.0;
    hud->gauge_fade = 0;
    hud->blink_counter = 0;
    hud->blink_direction = 1;
    hud->blink_level = 0;
    hud->overlay_level = 255;
    hud->overlay_direction = 1;
    hud->full_gauge_frames = 0;
    for (ItemSlot& item : hud->items) item = ItemSlot{0.0, 0.0, 0.0, 0};
}

void AdvanceItemFrame(const HudLayout& layout) {
    hud->item_frame++;
    // an empty layout has a count of 0, which would never be reached
    if (hud->item_frame >= SafeStripPeriod(layout.item_count)) hud->item_frame = 0;
}
