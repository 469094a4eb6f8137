// The display layout's run-time helpers: the battle-start reset and the item animation step.
#include "hud/hud_layout.h"

// Clears the gauges, blink, full-gauge frames and every item slot. The item frame and the
// overlays' scroll are left as they are.
void ResetHudForBattle(HudInPlay& hud) {
    hud.gauge_target = 0.0;
    hud.gauge_shown = 0.0;
    hud.gauge_fade = 0;
    hud.blink_counter = 0;
    hud.blink_direction = 1;
    hud.blink_level = 0;
    // The overlay starts fully opaque.
    hud.overlay_level = 255;
    hud.overlay_direction = 1;
    hud.full_gauge_frames = 0;
    for (ItemSlot& item : hud.items) item = ItemSlot{0.0, 0.0, 0.0, 0};
}

static OverlayScroll StartOf(const HudLayout& layout) {
    OverlayScroll start{};
    start.started = true;
    for (int b = 0; b < kOverlayElements; b++) {
        for (int copy = 0; copy < kOverlayCopies; copy++) {
            start.x[b][copy] = layout.overlay_start_x[b][copy];
            start.y[b][copy] = layout.overlay_start_y[b][copy];
        }
    }
    return start;
}

OverlayScroll OverlayNow(const HudInPlay& in_play, int index, const HudLayout& layout) {
    // Read-only: an overlay that has not started gives its layout's start without storing it.
    if (index < 0 || index >= kMaxLayouts || !in_play.overlays[index].started) {
        return StartOf(layout);
    }
    return in_play.overlays[index];
}

OverlayScroll* ScrollingOverlay(HudInPlay* in_play, int index, const HudLayout& layout) {
    if (index < 0 || index >= kMaxLayouts) return nullptr;
    OverlayScroll& overlay = in_play->overlays[index];
    // The first request stores the start, and scrolling continues from there on every later call.
    if (!overlay.started) overlay = StartOf(layout);
    return &overlay;
}

void RestartOverlays(HudInPlay* in_play) {
    // Only the flags are cleared; each overlay takes its layout's start again on its next use.
    for (OverlayScroll& overlay : in_play->overlays) overlay.started = false;
}

void AdvanceItemFrame(HudInPlay& hud, const HudLayout& layout) {
    hud.item_frame++;
    // an empty layout has a count of 0, which would never be reached
    if (hud.item_frame >= SafeStripPeriod(layout.item_count)) hud.item_frame = 0;
}
