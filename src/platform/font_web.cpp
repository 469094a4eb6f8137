// The game's font in the browser: the IPA Gothic the page packs beside the game folder (the same
// look as on Linux and Windows).
#include <SDL_ttf.h>

#include "platform/internal.h"

namespace platform::internal {

TTF_Font* OpenGameFont(int size) { return TTF_OpenFont("/telum/share/fonts/ipag.ttf", size); }

}  // namespace platform::internal
