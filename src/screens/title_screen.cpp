// The title screen: prompt page with its blinking prompt, the menu page whose seven items glide
// in, and the fade to black before the chosen screen starts.
#include <iterator>

#include "core/input.h"
#include "core/scene.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "design/menu_texts.h"
#include "platform/platform.h"
#include "screens/menu_screens.h"

// every item of the design's title menu opens a scene
static_assert(std::size(kTitleItemScenes) == kTitleItems);

// The prompt's alpha moves by 10 a frame and turns at each end, so the prompt keeps blinking while
// the title waits.
constexpr int kBlinkStep = 10;
constexpr int kFadeStep = 12;

static bool Pressed(ButtonId id) { return Button(id) == 1; }

// Runs before StepItemGlides in each update, so the item highlights follow the flags that the
// previous update set.
static void StepBlinkHighlightAndFade(const TitleScreenState& title, TitleSection* t) {
    t->blink_level += t->blink_direction * kBlinkStep;
    // Leaving the range turns the direction first and then clamps: a level of 250 rising by 10
    // reaches 260, turns downward, and is then held within 0..kLevelMax for that frame.
    if (t->blink_level < 0 || t->blink_level >= 256) t->blink_direction = -t->blink_direction;
    if (t->blink_level < 0) t->blink_level = 0;
    if (t->blink_level > kLevelMax) t->blink_level = kLevelMax;

    for (int i = 0; i < kTitleItems; i++) StepHighlight(&t->item_levels[i], t->item_flags[i] != 0);

    if (title.state == kTitleFading) {
        t->fade_level += kFadeStep;
        // 21 steps of 12 reach 252; the 22nd frame is full black
        if (t->fade_level > 254) t->fade_level = kLevelMax;
    } else {
        // Any state other than fading clears the fade at once, so a Bomber press during the fade
        // shows the menu unshaded on the next frame.
        t->fade_level = 0;
    }
}

// The prompt holds every item and the description window at their starts, and the menu glides them
// in. Choosing glides out all but the chosen item. The hand-over step moves none.
static void StepItemGlides(const TitleScreenState& title, DesignData* d) {
    TitleSection& t = d->title;
    switch (title.state) {
        case kTitlePrompt:
            for (auto& layer : t.items) {
                for (GlideElement& item : layer) PutAtStart(&item);
            }
            PutAtStart(&t.window_glide);
            break;
        case kTitleMenu:
            for (auto& layer : t.items) {
                for (GlideElement& item : layer) GlideIn(&item);
            }
            // Only the cursor's item is flagged. The chosen and fading cases leave the flags as
            // the menu left them, which is how the chosen item stays while the others leave.
            for (int i = 0; i < kTitleItems; i++) t.item_flags[i] = i == title.cursor ? 1 : 0;
            GlideIn(&t.window_glide);
            break;
        case kTitleChosen:
        case kTitleFading:
            // the chosen item stays while the others leave
            for (auto& layer : t.items) {
                for (int i = 0; i < kTitleItems; i++) {
                    if (t.item_flags[i] == 0) GlideOut(&layer[i]);
                }
            }
            GlideOut(&t.window_glide);
            break;
        default:
            break;
    }
    if (title.state == kTitlePrompt || title.state == kTitleMenu) HoldMenuScreensAtStart(d);
}

// Side 0 uses Up and Down, side 1 Left and Right; any other side leaves the cursor where it is.
// The back key is tested first, and both ends wrap: back from 0 goes to kTitleItems - 1, forward
// from there goes to 0.
static void MoveCursor(int& cursor, int side) {
    ButtonId back;
    ButtonId forward;
    if (side == 0) {
        back = kButtonUp;
        forward = kButtonDown;
    } else if (side == 1) {
        back = kButtonLeft;
        forward = kButtonRight;
    } else {
        return;
    }
    if (MenuRepeat(Button(back))) {
        cursor = cursor == 0 ? kTitleItems - 1 : cursor - 1;
        PlaySe(kSeSelect);
    } else if (MenuRepeat(Button(forward))) {
        cursor = cursor == kTitleItems - 1 ? 0 : cursor + 1;
        PlaySe(kSeSelect);
    }
}

void UpdateTitle(TitleScreenState& title) {
    UpdateButtons();
    DesignData& d = CurrentDesign();
    StepBlinkHighlightAndFade(title, &d.title);
    StepItemGlides(title, &d);
    // Copied after the steps above but before the switch below changes the state, so the draw
    // shows the same state the glides and levels were just stepped with.
    title.drawn_state = title.state;
    title.drawn_cursor = title.cursor;

    switch (title.state) {
        case kTitlePrompt:
            ResetDesignScreens(&d);
            if (Pressed(kButtonShot) || Pressed(kButtonBomber) || Pressed(kButtonAuto) ||
                Pressed(kButtonBurst)) {
                title.state = kTitleMenu;
                PlaySe(kSeTitle);
            } else if (Pressed(kButtonPause)) {
                SetQuitFlag();
            }
            break;
        case kTitleMenu:
            MoveCursor(title.cursor, d.title.side);
            if (Pressed(kButtonShot) || Pressed(kButtonAuto) || Pressed(kButtonBurst)) {
                title.state = kTitleChosen;
                PlaySe(kSeEnter);
            }
            // tested after the choice, so pressed together with it, backing out wins
            if (Pressed(kButtonBomber) || Pressed(kButtonPause)) {
                title.state = kTitlePrompt;
                title.cursor = 0;
                PlaySe(kSeCancel);
            }
            break;
        case kTitleChosen:
            // The chosen state lasts exactly one update before the fade begins.
            title.state = kTitleFading;
            break;
        case kTitleFading:
            if (Pressed(kButtonBomber)) title.state = kTitleMenu;
            // a Bomber press in the very frame the fade completes still hands over
            if (d.title.fade_level == kLevelMax) title.state = kTitleHandOver;
            break;
        case kTitleHandOver:
            // The cursor indexes kTitleItemScenes, whose length the static_assert ties to
            // kTitleItems. Leaving the state at the menu with the cursor at 0 means coming back to
            // the title lands on the menu page with the first item, not on the prompt.
            SetScene(kTitleItemScenes[title.cursor]);
            title.cursor = 0;
            title.state = kTitleMenu;
            ResetDesignScreens(&d);
            break;
        default:
            break;
    }
}

void DrawTitle(TitleScreenState& title) {
    // A pending request from RequestTitleMenu, which the score viewer makes when it goes back,
    // forces this frame's draw to the menu page.
    if (TakeTitleMenuRequest()) title.drawn_state = kTitleMenu;
    const DesignData& d = CurrentDesign();
    const TitleSection& t = d.title;
    if (title.drawn_state != kTitlePrompt) {
        DrawCoverBackground(t.menu_back, t.menu_back_width, t.menu_back_height);
        DrawGraph(ToPixel(t.menu_pos.x), ToPixel(t.menu_pos.y), t.menu, 1);
        DrawLayeredItems(t.item_cells[0], t.item_cells[1], t.items[0], t.items[1], t.item_levels,
                         kTitleItems);
    } else {
        DrawCoverBackground(t.back, t.back_width, t.back_height);
        DrawGraph(ToPixel(t.title_pos.x), ToPixel(t.title_pos.y), t.title, 1);
        // blink_level is the prompt image's alpha. The blend mode goes back to opaque right after,
        // so later draws are unaffected.
        SetDrawBlendMode(BlendMode::kAlpha, t.blink_level);
        DrawGraph(ToPixel(t.push_pos.x), ToPixel(t.push_pos.y), t.push, 1);
        SetDrawBlendMode(BlendMode::kOpaque, 0);
    }
    DrawDescriptionWindow(t.window, t.window_glide, TitleDescription(title.drawn_cursor));
    SetDrawBlendMode(BlendMode::kAlpha, t.fade_level);
    // Full-screen black at fade_level alpha: invisible at 0, solid once the fade reaches
    // kLevelMax.
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}
