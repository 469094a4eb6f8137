// Typing a line of text (a player's name): a modal text box drawn over the last frame, or the
// runner's answer when it takes the entry.
#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::internal::kScreenHeight;
using platform::internal::kScreenWidth;

platform::TextEntryHook entry_hook = nullptr;
platform::TextEntryObserver entry_observer = nullptr;

enum class Outcome { kTyping, kAccepted, kCancelled };

struct Entry {
    int x = 0;
    int y = 0;
    int max_bytes = 0;
    bool cancel_ok = false;
    std::string typed;      // UTF-8
    std::string composing;  // the input method's unfinished text, UTF-8
};

size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80u) return 1;
    if ((lead >> 5) == 0x6u) return 2;
    if ((lead >> 4) == 0xEu) return 3;
    if ((lead >> 3) == 0x1Eu) return 4;
    return 1;
}

// Adds typed characters one by one, each only if the text still has a Shift-JIS form that fits;
// a character without one would come out as '?', so it is refused rather than changed.
void AppendTyped(Entry* entry, const char* text) {
    const std::string input = text;
    for (size_t at = 0; at < input.size();) {
        const size_t length =
            std::min(Utf8CharLength(static_cast<unsigned char>(input[at])), input.size() - at);
        const std::string character = input.substr(at, length);
        at += length;
        if (static_cast<unsigned char>(character[0]) < 0x20u || character[0] == 0x7F) continue;
        std::string sjis;
        const std::string candidate = entry->typed + character;
        if (platform::internal::Utf8ToSjisExact(candidate, &sjis) &&
            sjis.size() <= static_cast<size_t>(entry->max_bytes)) {
            entry->typed = candidate;
        }
    }
}

#if defined(__EMSCRIPTEN__)

// The page's own text box (window.prompt, which holds the page until it is answered, as the
// desktop's box holds the game): the browser's input methods and on-screen keyboards work in it.
// UTF-8 to free, or null when cancelled.
// clang-format off
EM_JS(char*, AskThePage, (int cancel_ok), {
    const question = cancel_ok ? "Type, then Enter (Escape or Cancel keeps the old text):"
                               : "Type, then Enter:";
    const answer = window.prompt(question, "");
    if (answer === null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const bytes = _malloc(size);
    stringToUTF8(answer, bytes, size);
    return bytes;
});
// clang-format on

// The last frame stays on the page behind the browser's box; the typed text is held to what
// fits, as typing into the desktop's box is.
Outcome RunEntry(Entry* entry) {
    char* answer = AskThePage(entry->cancel_ok ? 1 : 0);
    // the keys let go while the box had them never reached the game
    SDL_ResetKeyboard();
    if (answer == nullptr) return entry->cancel_ok ? Outcome::kCancelled : Outcome::kAccepted;
    AppendTyped(entry, answer);
    std::free(answer);
    return Outcome::kAccepted;
}

#else

// The desktop's box.
constexpr int kFrameMs = 16;
constexpr int kPadding = 3;
constexpr int kHalfWidthPixels = 8;  // a single-byte character at the font's size
constexpr int kBlinkMs = 500;
constexpr int kKeyUpWaitMs = 1000;
constexpr unsigned int kBoxColor = 0x000000;
constexpr unsigned int kFrameColor = 0xFFFFFF;
constexpr unsigned int kTextColor = 0xFFFFFF;
constexpr unsigned int kComposingColor = 0xFFFF80;

Outcome OutcomeOfKey(Entry* entry, const SDL_KeyboardEvent& key) {
    // The input method owns the keys while it composes.
    if (!entry->composing.empty()) return Outcome::kTyping;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // A held key from before the box opened must not answer it at once.
            return key.repeat == 0 ? Outcome::kAccepted : Outcome::kTyping;
        case SDLK_ESCAPE:
            return key.repeat == 0 && entry->cancel_ok ? Outcome::kCancelled : Outcome::kTyping;
        case SDLK_BACKSPACE:
            entry->typed.resize(entry->typed.size() -
                                platform::internal::LastUtf8CharLength(entry->typed));
            return Outcome::kTyping;
        default:
            return Outcome::kTyping;
    }
}

SDL_Rect BoxRect(const Entry& entry) {
    // Room for max_bytes half-width characters, or more while the input method composes.
    const int text_width =
        std::max(std::max(entry.max_bytes, 2) * kHalfWidthPixels,
                 platform::internal::Utf8TextWidth(entry.typed + entry.composing));
    const int width = text_width + 2 * kPadding + 2;
    const int height = platform::internal::TextLineHeight() + 2 * kPadding;
    return SDL_Rect{entry.x, entry.y, std::min(width, kScreenWidth - entry.x), height};
}

// Tells the input method where the box is, in window pixels, so its candidate list opens beside it.
void PlaceInputMethod(const Entry& entry) {
    const SDL_Rect picture = platform::internal::PictureRectInWindow();
    const SDL_Rect box = BoxRect(entry);
    const double scale = static_cast<double>(picture.w) / kScreenWidth;
    SDL_Rect rect{picture.x + static_cast<int>(box.x * scale),
                  picture.y + static_cast<int>(box.y * scale), static_cast<int>(box.w * scale),
                  static_cast<int>(box.h * scale)};
    SDL_SetTextInputRect(&rect);
}

void DrawEntry(const Entry& entry, SDL_Texture* last_frame) {
    SDL_RenderCopy(platform::internal::Renderer(), last_frame, nullptr, nullptr);
    const SDL_Rect box = BoxRect(entry);
    DrawBox(box.x, box.y, box.x + box.w, box.y + box.h, kBoxColor, 1);
    DrawBox(box.x, box.y, box.x + box.w, box.y + box.h, kFrameColor, 0);
    const int line_height = platform::internal::TextLineHeight();
    // A text longer than the box scrolls left inside it, so its end and the caret stay in view.
    const SDL_Rect inside{box.x + 1, box.y + 1, std::max(box.w - 2, 1), std::max(box.h - 2, 1)};
    const int typed_width = platform::internal::Utf8TextWidth(entry.typed);
    const int composing_width = platform::internal::Utf8TextWidth(entry.composing);
    const int room = inside.w - 2 * kPadding;
    const int scrolled = std::max(typed_width + composing_width + 1 - room, 0);
    const int text_x = box.x + kPadding + 1 - scrolled;
    const int text_y = box.y + kPadding;
    SDL_RenderSetClipRect(platform::internal::Renderer(), &inside);
    platform::internal::DrawUtf8Text(text_x, text_y, kTextColor, entry.typed);
    int caret_x = text_x + typed_width;
    if (!entry.composing.empty()) {
        platform::internal::DrawUtf8Text(caret_x, text_y, kComposingColor, entry.composing);
        DrawBox(caret_x, text_y + line_height - 1, caret_x + composing_width, text_y + line_height,
                kComposingColor, 1);
        caret_x += composing_width;
    }
    if ((SDL_GetTicks64() / kBlinkMs) % 2 == 0) {
        DrawBox(caret_x, text_y, caret_x + 1, text_y + line_height, kTextColor, 1);
    }
    SDL_RenderSetClipRect(platform::internal::Renderer(), nullptr);
    ScreenFlip();
}

// Holds the box until the key that closed it is let go (for a while at most): the game would
// otherwise take the same Enter or Escape as a fresh press on its next frame.
void WaitForKeyUp(SDL_Scancode key, const Entry& entry, SDL_Texture* last_frame) {
    if (key == SDL_SCANCODE_UNKNOWN) return;
    const Uint64 give_up_at = SDL_GetTicks64() + kKeyUpWaitMs;
    while (SDL_GetKeyboardState(nullptr)[key] != 0 && SDL_GetTicks64() < give_up_at &&
           !platform::internal::QuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) platform::internal::HandleCommonEvent(event);
        DrawEntry(entry, last_frame);
        SDL_Delay(kFrameMs);
    }
}

// The modal loop; the back buffer comes out as it went in.
Outcome RunEntry(Entry* entry) {
    SDL_Renderer* renderer = platform::internal::Renderer();
    SDL_Texture* back_buffer = platform::internal::BackBuffer();
    SDL_Texture* last_frame = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
    if (last_frame == nullptr) return Outcome::kCancelled;
    SDL_SetTextureBlendMode(last_frame, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, last_frame);
    SDL_RenderCopy(renderer, back_buffer, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, back_buffer);

    const platform::internal::DrawState game_state = platform::internal::CurrentDrawState();
    platform::internal::SetCurrentDrawState(platform::internal::DrawState{});
    SDL_StartTextInput();
    PlaceInputMethod(*entry);

    Outcome outcome = platform::internal::QuitRequested() ? Outcome::kCancelled : Outcome::kTyping;
    SDL_Scancode closing_key = SDL_SCANCODE_UNKNOWN;
    while (outcome == Outcome::kTyping) {
        SDL_Event event;
        while (outcome == Outcome::kTyping && SDL_PollEvent(&event) != 0) {
            if (platform::internal::HandleCommonEvent(event)) {
                if (platform::internal::QuitRequested()) outcome = Outcome::kCancelled;
                PlaceInputMethod(*entry);
                continue;
            }
            switch (event.type) {
                case SDL_TEXTINPUT:
                    entry->composing.clear();
                    AppendTyped(entry, event.text.text);
                    break;
                case SDL_TEXTEDITING:
                    entry->composing = event.edit.text;
                    break;
                case SDL_KEYDOWN:
                    outcome = OutcomeOfKey(entry, event.key);
                    if (outcome != Outcome::kTyping) closing_key = event.key.keysym.scancode;
                    break;
                case SDL_WINDOWEVENT:
                    PlaceInputMethod(*entry);
                    break;
                default:
                    break;
            }
        }
        if (outcome != Outcome::kTyping) break;
        DrawEntry(*entry, last_frame);
        SDL_Delay(kFrameMs);
    }
    WaitForKeyUp(closing_key, *entry, last_frame);

    SDL_StopTextInput();
    platform::internal::SetCurrentDrawState(game_state);
    SDL_RenderCopy(renderer, last_frame, nullptr, nullptr);
    SDL_DestroyTexture(last_frame);
    return outcome;
}

#endif

void CopyOut(const std::string& utf8, int max_bytes, char* buffer) {
    const std::string sjis = platform::Utf8ToSjis(utf8);
    const size_t length =
        platform::internal::SjisPrefixLength(sjis, static_cast<size_t>(max_bytes));
    std::memcpy(buffer, sjis.data(), length);
    buffer[length] = '\0';
}

}  // namespace

namespace platform {

void SetTextEntryHook(TextEntryHook hook) { entry_hook = hook; }
void SetTextEntryObserver(TextEntryObserver observer) { entry_observer = observer; }

}  // namespace platform

int KeyInputString(int x, int y, int max_bytes, char* buffer, int cancel_ok) {
    if (buffer == nullptr || max_bytes < 0) return -1;
    if (entry_hook != nullptr) {
        std::string answer;
        bool accepted = false;
        if (entry_hook(&answer, &accepted)) {
            if (!accepted) return 0;
            CopyOut(answer, max_bytes, buffer);
            return 1;
        }
    }
    // Nobody is there to type.
    if (platform::IsHeadless()) return 0;
    if (platform::internal::Renderer() == nullptr) return -1;

    Entry entry;
    entry.x = std::clamp(x, 0, kScreenWidth - 1);
    entry.y = std::clamp(y, 0, kScreenHeight - 1);
    entry.max_bytes = max_bytes;
    entry.cancel_ok = cancel_ok != 0;
    const bool accepted = RunEntry(&entry) == Outcome::kAccepted;
    if (accepted) CopyOut(entry.typed, max_bytes, buffer);
    if (entry_observer != nullptr) entry_observer(accepted ? entry.typed : std::string(), accepted);
    return accepted ? 1 : 0;
}
