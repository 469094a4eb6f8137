// The display layout's run-time helpers: the battle-start reset and the item animation step.
#include "hud/disp_data.h"

void ResetLayoutForBattle(DispData* layout) {
    layout->gauge_target = 0.0;
    layout->gauge_shown = 0.0;
    layout->gauge_fade = 0;
    layout->blink_counter = 0;
    layout->blink_direction = 1;
    layout->blink_level = 0;
    layout->overlay_level = 255;
    layout->overlay_direction = 1;
    layout->full_gauge_frames = 0;
    for (ItemSlot& item : layout->items) item = ItemSlot{0.0, 0.0, 0.0, 0};
}

void AdvanceItemFrame(DispData* layout) {
    layout->item_frame++;
    // an empty layout has a count of 0, which would never be reached
    if (layout->item_frame >= SafeStripPeriod(layout->item_count)) layout->item_frame = 0;
}
