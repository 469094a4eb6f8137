// The help screen: moving between the help items, paging within an item and leaving.
#include "screens/help_screen.h"

#include "core/input.h"
#include "core/scene.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "design/menu_texts.h"
#include "platform/platform.h"

// The page slots of each item. Slot 13 belongs to no item and is never shown.
struct HelpItemPages {
    int first_slot;  // -1: no pages
    int pages;
};

static const HelpItemPages kHelpItemPages[kHelpItems] = {
    {0, 4},   // basic controls
    {4, 5},   // basic rules
    {9, 1},   // shot
    {10, 1},  // laser
    {11, 1},  // option unit
    {12, 1},  // bomber
    {14, 6},  // burst mode
    {-1, 1},  // back to the menu: no page, the page stays 0
};

constexpr int kHelpBackItem = kHelpItems - 1;

int HelpPageSlot(int item, int page) {
    if (item < 0 || item >= kHelpItems) return -1;
    const HelpItemPages& pages = kHelpItemPages[item];
    if (pages.first_slot < 0 || page < 0 || page >= pages.pages) return -1;
    return pages.first_slot + page;
}

static bool Pressed(ButtonId id) { return Button(id) == 1; }

static void StepAnimation(const HelpScreenState& help, DesignData* d) {
    HelpSection& h = d->help;
    for (auto& layer : h.items) {
        for (GlideElement& item : layer) GlideIn(&item);
    }
    for (int i = 0; i < kHelpItems; i++) StepHighlight(&h.item_levels[i], i == help.item);
    GlideIn(&d->title.window_glide);
    // only the shown page slides in; every other one waits at the start
    const int shown = HelpPageSlot(help.item, help.page);
    for (int slot = 0; slot < kHelpPages; slot++) {
        if (slot == shown) {
            GlideIn(&h.page_glides[slot]);
        } else {
            PutAtStart(&h.page_glides[slot]);
        }
    }
}

static void ActOnDirection(HelpScreenState& help, ButtonId direction, int side) {
    const bool forward = direction == kButtonRight || direction == kButtonDown;
    const bool vertical = direction == kButtonUp || direction == kButtonDown;
    bool item_axis;
    if (side == 0) {
        item_axis = vertical;
    } else if (side == 1) {
        item_axis = !vertical;
    } else {
        return;  // the sound is all an unknown orientation gets
    }
    if (item_axis) {
        help.item =
            forward ? (help.item + 1) % kHelpItems : (help.item + kHelpItems - 1) % kHelpItems;
        help.page = 0;
        return;
    }
    const int pages = kHelpItemPages[help.item].pages;
    if (forward) {
        help.page = help.page + 1 >= pages ? 0 : help.page + 1;
    } else {
        help.page = help.page - 1 < 0 ? pages - 1 : help.page - 1;
    }
}

void UpdateHelp(HelpScreenState& help) {
    UpdateButtons();
    DesignData& d = CurrentDesign();
    StepAnimation(help, &d);

    const ButtonId direction = RepeatedMenuDirection();
    if (direction != kButtonCount) {
        PlaySe(kSeSelect);
        ActOnDirection(help, direction, d.help.side);
    }
    help.drawn_item = help.item;

    const bool leave_item_chosen =
        help.item == kHelpBackItem &&
        (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst));
    if (leave_item_chosen || Pressed(kButtonBomber) || Pressed(kButtonPause)) {
        PlaySe(kSeCancel);
        help.item = 0;
        help.page = 0;
        RequestTitleMenu();
        SetScene(kSceneTitle);
    }
}

void DrawHelp(const HelpScreenState& help) {
    const DesignData& d = CurrentDesign();
    const HelpSection& h = d.help;
    DrawCoverBackground(d.title.menu_back, d.title.menu_back_width, d.title.menu_back_height);
    DrawGraph(ToPixel(h.frame_pos.x), ToPixel(h.frame_pos.y), h.frame, 1);
    DrawLayeredItems(h.item_cells[0], h.item_cells[1], h.items[0], h.items[1], h.item_levels,
                     kHelpItems);
    // every page is drawn, opaque; those not shown simply wait at the start position
    for (int slot = 0; slot < kHelpPages; slot++) {
        DrawGraph(ToPixel(h.page_glides[slot].x), ToPixel(h.page_glides[slot].y), h.pages[slot], 0);
    }
    DrawDescriptionWindow(d.title.window, d.title.window_glide, HelpDescription(help.drawn_item));
}
