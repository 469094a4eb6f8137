// The animation and drawing rules every menu screen shares: glide elements, highlight levels, the
// cover scale of backgrounds, the design's sound effects, and the reset of a design's screens.
#pragma once

#include "core/input.h"

struct DesignData;

// A position on the 640x480 screen, kept as a double and truncated where it is drawn.
struct ScreenPos {
    double x;
    double y;
};

// An element that glides between its start (`ini`) and its set position in ten equal steps.
struct GlideElement {
    double x;
    double y;
    double ini_x;
    double ini_y;
    double set_x;
    double set_y;
};

// One step towards `set`; the tenth step lands exactly on it, and a landed element stays.
void GlideIn(GlideElement* element);
// One step back towards `ini`, by the same tenth.
void GlideOut(GlideElement* element);
void PutAtStart(GlideElement* element);

constexpr int kLevelMax = 255;
constexpr int kLevelStep = 50;

// +50, held at `cap` (at most 255).
void RaiseLevel(int* level, int cap = kLevelMax);
// -50, held at 0.
void LowerLevel(int* level);
// Towards 128: down by 50 from above, at once from below. Unchosen numbers stay half visible.
void SettleLevelAtHalf(int* level);
// The highlight rule of a menu item: rises while the item is the current one, falls otherwise.
void StepHighlight(int* level, bool current);

// The larger of 640 / width and 480 / height, so the background covers the screen. A width or
// height that is not positive does not count; with neither the image is drawn at scale 1.
double CoverScale(double width, double height);
// Draws a background centred on the screen at its cover scale.
void DrawCoverBackground(int handle, double width, double height);

// Truncates a position towards zero for a drawing call; absurd positions from a design file are
// held far off the screen instead of overflowing an int.
int ToPixel(double value);

// The eight sound effects of a design, in the order of the sound list.
enum SeId {
    kSeTitle,
    kSeEnter,
    kSeCancel,
    kSeSelect,
    kSeBomb,
    kSeBreak,
    kSeBurstUp,
    kSeBurstDown,
    kSeCount,
};

// The first of Right, Left, Down, Up whose menu repeat fires this frame; kButtonCount for none.
// At most one direction acts per frame.
ButtonId RepeatedMenuDirection();

// Plays a sound effect of the current design at the effect volume, in the background, from the
// start.
void PlaySe(SeId id);

// Every glide of the title, score, maker, help and option screens back at its start, the maker's
// levels at their start values (stage indicator 255, the rest 0), the option screen's value,
// line and number levels at 0 and the fade at 0. Item highlight levels are left to settle.
void ResetDesignScreens(DesignData* design);
// What the title's menu page keeps at the start while it runs: the score rows, the help items and
// pages and the option items at `ini`, and the option screen's value, line and number levels at 0.
void HoldMenuScreensAtStart(DesignData* design);

// Draws layered menu items: for layer 0 then layer 1, each item's cell at its current glide
// position, layer 0 blended at 255 minus the item's highlight level and layer 1 at the level.
void DrawLayeredItems(const int* cells_layer0, const int* cells_layer1,
                      const GlideElement* glides_layer0, const GlideElement* glides_layer1,
                      const int* levels, int count);
// The description window at its glide position with `text` (Shift-JIS) in white inside it.
void DrawDescriptionWindow(int window, const GlideElement& glide, const char* text);
