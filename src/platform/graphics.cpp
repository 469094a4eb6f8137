// Images and drawing: loading pictures into handles, the blend and brightness state, and the
// primitive draw calls.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::internal::DrawState;
using platform::internal::ReadAt;
using platform::internal::Renderer;

// One loaded file. Both textures hold the same pixels: `keyed` with transparency (the file's
// alpha, or black keyed out when it has none), `opaque` with every pixel's alpha at 255. Only a
// picture drawn opaque and blended needs `opaque`, so it is made from `keyed` the first time one
// is.
struct Picture {
    SDL_Texture* keyed = nullptr;
    SDL_Texture* opaque = nullptr;
    bool opaque_tried = false;  // a renderer that refused once is not asked every frame
    int w = 0;
    int h = 0;
};

// What a handle names: a cell of a picture. `visible` is the area of the cell inside the
// picture; a cell cut past the picture's edge keeps its size but draws only that area.
struct Image {
    int picture = -1;
    SDL_Rect cell{};
    SDL_Rect visible{};
    // the part of `visible` holding every pixel that is not fully transparent: drawn with its
    // transparency, the rest adds nothing
    SDL_Rect inked{};
};

std::vector<Picture> pictures;
std::vector<Image> images;
// Handles count on across InitGraph, so a handle kept from before it names nothing.
int first_handle = 1;

DrawState draw_state;

const Image* FindImage(int handle) {
    const long index = static_cast<long>(handle) - first_handle;
    if (index < 0 || index >= static_cast<long>(images.size())) return nullptr;
    const Image& image = images[static_cast<size_t>(index)];
    if (image.picture < 0 || image.visible.w <= 0 || image.visible.h <= 0) return nullptr;
    return &image;
}

// For pictures without alpha: pure black is the transparent colour.
void KeyOutBlack(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0x00FFFFFFu) == 0) row[x] = 0;
        }
    }
}

// The keyed texture's pixels with every alpha at 255, read back through a render target (the
// texture is all the picture keeps of its file); null when the renderer refuses a step.
SDL_Texture* MakeOpaqueTexture(SDL_Texture* keyed, int w, int h) {
    SDL_Renderer* renderer = Renderer();
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target == nullptr) return nullptr;
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_Texture* drawing_into = SDL_GetRenderTarget(renderer);
    bool read = SDL_SetRenderTarget(renderer, target) == 0;
    if (read) {
        // copied as they are, alpha included
        SDL_SetTextureBlendMode(keyed, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(keyed, 255, 255, 255);
        SDL_SetTextureAlphaMod(keyed, 255);
        read = SDL_RenderCopy(renderer, keyed, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    w * 4) == 0;
    }
    SDL_SetRenderTarget(renderer, drawing_into);
    SDL_DestroyTexture(target);
    if (!read) return nullptr;
    for (Uint32& pixel : pixels) pixel |= 0xFF000000u;
    SDL_Texture* opaque =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (opaque != nullptr && SDL_UpdateTexture(opaque, nullptr, pixels.data(), w * 4) != 0) {
        SDL_DestroyTexture(opaque);
        opaque = nullptr;
    }
    return opaque;
}

// No picture of the game comes near this size; a damaged header that claims more would have
// gigabytes allocated and filled before the rest of the file is found missing.
constexpr Sint64 kLargestPicture = 16384;
// nor this many pixels (64 MB once decoded), however the sides are shared out
constexpr Sint64 kLargestArea = 4096 * 4096;

Sint64 BigEndian32(const Uint8* b) {
    return (Sint64{b[0]} << 24) | (Sint64{b[1]} << 16) | (Sint64{b[2]} << 8) | b[3];
}

Sint64 LittleEndianSigned32(const Uint8* b) {
    return static_cast<Sint32>(static_cast<Uint32>(b[0]) | (static_cast<Uint32>(b[1]) << 8) |
                               (static_cast<Uint32>(b[2]) << 16) |
                               (static_cast<Uint32>(b[3]) << 24));
}

bool SizeFits(Sint64 width, Sint64 height) {
    if (width < 0) width = -width;
    if (height < 0) height = -height;
    return width <= kLargestPicture && height <= kLargestPicture && width * height <= kLargestArea;
}

// A PNG file whose size is within reach and whose chunks all lie inside the file, up to the end
// chunk. SDL_image lets libpng read on past the end of a file as if there were data, and libpng
// then takes minutes over the lengths it finds there. Leaves the file at its start.
bool PngHeaderSane(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    Uint8 ihdr[8];
    bool sane = ReadAt(file, 16, ihdr, 8) && SizeFits(BigEndian32(ihdr), BigEndian32(ihdr + 4));
    Sint64 at = 8;  // past the signature
    bool ended = false;
    while (sane && !ended && at + 8 <= size) {
        Uint8 header[8];
        if (!ReadAt(file, at, header, 8)) {
            sane = false;
            break;
        }
        // length, type, data and CRC
        const Sint64 length = BigEndian32(header);
        if (at + 12 + length > size) sane = false;
        ended = header[4] == 'I' && header[5] == 'E' && header[6] == 'N' && header[7] == 'D';
        at += 12 + length;
    }
    sane = sane && ended;
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (!sane) SDL_SetError("a damaged picture header");
    return sane;
}

// A BMP file whose size is within reach. Leaves the file at its start.
bool BmpHeaderSane(SDL_RWops* file) {
    Uint8 header[12];
    bool sane = ReadAt(file, 14, header, 12);
    if (sane) {
        const Sint64 header_size = LittleEndianSigned32(header);
        if (header_size == 12) {
            // the old OS/2 header: 16-bit sizes
            sane = SizeFits(header[4] | (header[5] << 8), header[6] | (header[7] << 8));
        } else {
            sane = SizeFits(LittleEndianSigned32(header + 4), LittleEndianSigned32(header + 8));
        }
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (!sane) SDL_SetError("a damaged picture header");
    return sane;
}

// A JPEG file whose size (in its first frame header) is within reach. Leaves the file at its
// start.
bool JpegHeaderSane(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    Sint64 at = 2;  // past the start-of-image marker
    bool sane = false;
    Uint8 marker[4];
    while (at + 4 <= size && ReadAt(file, at, marker, 4) && marker[0] == 0xFF) {
        const int kind = marker[1];
        const bool frame =
            kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (frame) {
            Uint8 dimensions[4];  // height, then width
            sane = ReadAt(file, at + 5, dimensions, 4) &&
                   SizeFits((dimensions[2] << 8) | dimensions[3],
                            (dimensions[0] << 8) | dimensions[1]);
            break;
        }
        at += 2 + ((marker[2] << 8) | marker[3]);
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (!sane) SDL_SetError("a damaged picture header");
    return sane;
}

}  // namespace

SDL_RWops* platform::internal::OpenRegularFile(const std::string& host_path) {
    struct stat info {};
    // a FIFO would block the open; a folder or a device is no picture or sound
    if (stat(host_path.c_str(), &info) != 0) {
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        SDL_SetError("not a regular file");
        return nullptr;
    }
    return SDL_RWFromFile(host_path.c_str(), "rb");
}

namespace {

// Only PNG, BMP and JPEG files are read. SDL_image would take many more formats by their content,
// and some of its readers crash on a damaged file (a broken XPM one, for instance).
SDL_Surface* LoadKnownFormat(const std::string& host_path) {
    SDL_RWops* file = platform::internal::OpenRegularFile(host_path);
    if (file == nullptr) return nullptr;
    SDL_Surface* loaded = nullptr;
    if (IMG_isPNG(file)) {
        if (PngHeaderSane(file)) loaded = IMG_LoadPNG_RW(file);
    } else if (IMG_isBMP(file)) {
        if (BmpHeaderSane(file)) loaded = IMG_LoadBMP_RW(file);
    } else if (IMG_isJPG(file)) {
        if (JpegHeaderSane(file)) loaded = IMG_LoadJPG_RW(file);
    } else {
        SDL_SetError("not a PNG, BMP or JPEG file");
    }
    SDL_RWclose(file);
    return loaded;
}

// Loads a file into a new picture; its index, or -1. `*kept` is the picture's pixels, which the
// caller frees once it has cut its cells (null on failure).
int LoadPicture(const char* path, int* width, int* height, SDL_Surface** kept) {
    *kept = nullptr;
    // An empty name is an unused slot in the game's lists, not a missing file.
    if (Renderer() == nullptr || path == nullptr || *path == '\0') return -1;
    const std::string host_path = platform::internal::HostPath(path);
    SDL_Surface* loaded = LoadKnownFormat(host_path);
    if (loaded == nullptr) {
        platform::internal::SayFailedLoad(host_path, IMG_GetError());
        return -1;
    }
    const bool has_alpha = loaded->format->Amask != 0 || SDL_HasColorKey(loaded) == SDL_TRUE;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) return -1;

    Picture picture;
    if (!has_alpha) KeyOutBlack(pixels);
    picture.keyed = SDL_CreateTextureFromSurface(Renderer(), pixels);
    picture.w = pixels->w;
    picture.h = pixels->h;
    *width = pixels->w;
    *height = pixels->h;
    if (picture.keyed == nullptr) {
        SDL_FreeSurface(pixels);
        return -1;
    }
    *kept = pixels;
    pictures.push_back(picture);
    return static_cast<int>(pictures.size()) - 1;
}

// The smallest part of `area` (inside the picture) holding every pixel whose alpha is not 0.
SDL_Rect InkedArea(const SDL_Surface* pixels, const SDL_Rect& area) {
    int left = area.x + area.w;
    int right = area.x - 1;
    int top = area.y + area.h;
    int bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch);
        for (int x = area.x; x < area.x + area.w; ++x) {
            if ((row[x] & 0xFF000000u) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return SDL_Rect{};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

int AddImage(int picture, const SDL_Rect& cell, const SDL_Surface* pixels) {
    Image image;
    image.picture = picture;
    image.cell = cell;
    const SDL_Rect whole{0, 0, pixels->w, pixels->h};
    if (SDL_IntersectRect(&cell, &whole, &image.visible) == SDL_FALSE) image.visible = SDL_Rect{};
    image.inked = InkedArea(pixels, image.visible);
    images.push_back(image);
    return first_handle + static_cast<int>(images.size()) - 1;
}

// Makes the picture's opaque texture unless that was tried already.
void MakeOpaqueOnce(Picture* picture) {
    if (picture->opaque_tried) return;
    picture->opaque_tried = true;
    picture->opaque = MakeOpaqueTexture(picture->keyed, picture->w, picture->h);
}

// Picks the texture for the transparency flag and gives it the current blend and brightness.
SDL_Texture* PrepareTexture(const Image& image, int trans) {
    Picture& picture = pictures[static_cast<size_t>(image.picture)];
    if (trans == 0 && !draw_state.blend) {
        // Drawn opaque at full strength, a picture's pixels are copied as they are, and the keyed
        // texture holds them all (a keyed pixel is the file's black): no opaque copy is needed.
        platform::internal::ApplyDrawStateToTexture(picture.keyed);
        SDL_SetTextureBlendMode(picture.keyed, SDL_BLENDMODE_NONE);
        return picture.keyed;
    }
    if (trans == 0) MakeOpaqueOnce(&picture);
    // should that fail, the picture is still drawn, with its transparency
    SDL_Texture* texture = trans != 0 || picture.opaque == nullptr ? picture.keyed : picture.opaque;
    platform::internal::ApplyDrawStateToTexture(texture);
    return texture;
}

// Where a copy of an image turned about (x, y) goes, and the centre of the turn inside it.
struct RotaPlacement {
    SDL_FRect dst;
    SDL_FPoint centre;
};

RotaPlacement PlaceRota(const Image& image, int x, int y, double scale, int turn) {
    const double cell_left = x - image.cell.w * scale / 2.0;
    const double cell_top = y - image.cell.h * scale / 2.0;
    int offset_x = image.visible.x - image.cell.x;
    const int offset_y = image.visible.y - image.cell.y;
    // Mirroring moves the visible area to the other side of the cell as well.
    if (turn != 0) offset_x = image.cell.w - (offset_x + image.visible.w);
    RotaPlacement placed;
    placed.dst = SDL_FRect{static_cast<float>(cell_left + offset_x * scale),
                           static_cast<float>(cell_top + offset_y * scale),
                           static_cast<float>(image.visible.w * scale),
                           static_cast<float>(image.visible.h * scale)};
    // The turn is about the cell's centre, which is (x, y), however much of the cell is visible.
    placed.centre =
        SDL_FPoint{static_cast<float>(x - placed.dst.x), static_cast<float>(y - placed.dst.y)};
    return placed;
}

// ---- rotated copies, kept ----
// The software renderer turns a picture by building the whole turned rectangle pixel by pixel,
// every time, however little of it is inked: a ring of 360 turned copies of a small mark in a 96
// pixel cell took a whole frame. So a copy drawn twice at the same angle is kept: the pixels the
// renderer itself made for it, cut to their inked part. Drawing it is an unturned copy of those
// pixels, which blends exactly as the turned one did (the cut-off pixels are fully transparent).
// Bullets that fly straight keep their angle and profit too.

struct TurnKey {
    int handle;
    std::uint64_t degrees;  // the angle's bits
    bool mirrored;
    bool operator==(const TurnKey&) const = default;
};

struct TurnKeyHash {
    std::size_t operator()(const TurnKey& key) const {
        return std::hash<std::uint64_t>()(key.degrees * 31 +
                                          static_cast<std::uint64_t>(key.handle)) ^
               (key.mirrored ? 0x9E3779B97F4A7C15ull : 0);
    }
};

struct TurnedCopy {
    int uses = 0;
    bool made = false;
    SDL_Texture* pixels = nullptr;  // null when nothing of the copy is inked
    SDL_Rect at{};                  // relative to the centre of the turn
};

constexpr std::size_t kMostTurnedCopies = 8192;
// Making copies costs a few tenths of a millisecond each; a frame makes what fits in this much and
// leaves the rest to the next ones (drawn the usual way meanwhile), so a fresh ring never stalls.
constexpr Uint64 kTurnMakingPerFrameUs = 1500;
Uint64 turn_making_spent_us = 0;
constexpr int kTurnScratch = 256;  // a cell up to 180 pixels fits turned any way
constexpr int kLargestTurnedCell = 180;
std::unordered_map<TurnKey, TurnedCopy, TurnKeyHash> turned_copies;
SDL_Texture* turn_scratch = nullptr;
std::vector<Uint32> turn_pixels;

// Copies asked for ahead (PrepareTurnedCopies), made a frame's budget at a time.
struct AskedTurn {
    int handle;
    double degrees;
};
std::vector<AskedTurn> asked_turns;

// Copies forgotten while the game runs, destroyed a few hundred a frame: thousands at once took
// tens of milliseconds.
constexpr std::size_t kRetiredPerFrame = 256;
std::vector<SDL_Texture*> retired_copies;

// A full store starts again empty (the copies in use are soon made again).
void RetireTurnedCopies() {
    for (auto& entry : turned_copies) {
        if (entry.second.pixels != nullptr) retired_copies.push_back(entry.second.pixels);
    }
    turned_copies.clear();
}

void DestroyRetiredCopies(std::size_t most) {
    while (most-- > 0 && !retired_copies.empty()) {
        SDL_DestroyTexture(retired_copies.back());
        retired_copies.pop_back();
    }
}

// Every copy and the scratch, at once (the pictures go, or the renderer does).
void ForgetTurnedCopies() {
    asked_turns.clear();
    RetireTurnedCopies();
    DestroyRetiredCopies(retired_copies.size());
    if (turn_scratch != nullptr) SDL_DestroyTexture(turn_scratch);
    turn_scratch = nullptr;
}

bool KeepsTurnedCopies() {
    static int software = -1;  // the renderer never changes while pictures exist
    if (software < 0) {
        SDL_RendererInfo info{};
        software =
            SDL_GetRendererInfo(Renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0
                ? 1
                : 0;
    }
    return software == 1;
}

// Has the renderer turn the image into the scratch target, reads its pixels back and keeps the
// inked part. False when a step failed (the caller then draws the usual way).
bool MakeTurnedCopy(const Image& image, SDL_Texture* keyed, double degrees, int turn,
                    TurnedCopy* copy) {
    SDL_Renderer* renderer = Renderer();
    if (turn_scratch == nullptr) {
        turn_scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, kTurnScratch, kTurnScratch);
        if (turn_scratch == nullptr) return false;
    }
    constexpr int kCentre = kTurnScratch / 2;
    // the part of the scratch any turn of this image can reach
    const int reach = static_cast<int>(std::ceil(std::hypot(image.cell.w, image.cell.h) / 2)) + 2;
    const SDL_Rect reached{kCentre - reach, kCentre - reach, 2 * reach, 2 * reach};
    SDL_Texture* drawing_into = SDL_GetRenderTarget(renderer);
    bool read = SDL_SetRenderTarget(renderer, turn_scratch) == 0;
    if (read) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &reached);
        // the turned pixels as they are; brightness and blending are the later copy's
        SDL_SetTextureBlendMode(keyed, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(keyed, 255, 255, 255);
        SDL_SetTextureAlphaMod(keyed, 255);
        const RotaPlacement placed = PlaceRota(image, kCentre, kCentre, 1.0, turn);
        turn_pixels.resize(static_cast<std::size_t>(kTurnScratch) * kTurnScratch);
        read =
            SDL_RenderCopyExF(renderer, keyed, &image.visible, &placed.dst, degrees, &placed.centre,
                              turn != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0 &&
            SDL_RenderReadPixels(renderer, &reached, SDL_PIXELFORMAT_ARGB8888,
                                 turn_pixels.data() + reached.y * kTurnScratch + reached.x,
                                 kTurnScratch * 4) == 0;
    }
    SDL_SetRenderTarget(renderer, drawing_into);
    if (!read) return false;
    SDL_Surface* scratch =
        SDL_CreateRGBSurfaceWithFormatFrom(turn_pixels.data(), kTurnScratch, kTurnScratch, 32,
                                           kTurnScratch * 4, SDL_PIXELFORMAT_ARGB8888);
    if (scratch == nullptr) return false;
    const SDL_Rect inked = InkedArea(scratch, reached);
    copy->made = true;
    copy->at = SDL_Rect{inked.x - kCentre, inked.y - kCentre, inked.w, inked.h};
    if (inked.w > 0) {
        copy->pixels = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, inked.w, inked.h);
        const Uint32* first = turn_pixels.data() + inked.y * kTurnScratch + inked.x;
        if (copy->pixels == nullptr ||
            SDL_UpdateTexture(copy->pixels, nullptr, first, kTurnScratch * 4) != 0) {
            if (copy->pixels != nullptr) SDL_DestroyTexture(copy->pixels);
            copy->pixels = nullptr;
            copy->made = false;
        }
    }
    SDL_FreeSurface(scratch);
    return copy->made;
}

// The kept copy for this draw, made on its second use; null when the usual way must draw.
const TurnedCopy* TurnedCopyFor(int handle, const Image& image, double degrees, int turn) {
    if (image.visible.w > kLargestTurnedCell || image.visible.h > kLargestTurnedCell) {
        return nullptr;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &degrees, sizeof bits);
    const TurnKey key{handle, bits, turn != 0};
    auto found = turned_copies.find(key);
    if (found == turned_copies.end()) {
        if (turned_copies.size() >= kMostTurnedCopies) RetireTurnedCopies();
        turned_copies.emplace(key, TurnedCopy{1});
        return nullptr;
    }
    TurnedCopy& copy = found->second;
    if (!copy.made) {
        if (copy.uses >= 2) return nullptr;  // a copy that could not be made is not tried again
        if (turn_making_spent_us >= kTurnMakingPerFrameUs) return nullptr;
        copy.uses++;
        const Uint64 start = SDL_GetPerformanceCounter();
        const Picture& picture = pictures[static_cast<std::size_t>(image.picture)];
        const bool made = MakeTurnedCopy(image, picture.keyed, degrees, turn, &copy);
        turn_making_spent_us +=
            (SDL_GetPerformanceCounter() - start) * 1'000'000 / SDL_GetPerformanceFrequency();
        if (!made) return nullptr;
    }
    return &copy;
}

void MakeAskedTurnedCopies() {
    while (!asked_turns.empty() && turn_making_spent_us < kTurnMakingPerFrameUs) {
        const AskedTurn asked = asked_turns.back();
        asked_turns.pop_back();
        const Image* image = FindImage(asked.handle);
        if (image == nullptr) continue;
        // seen twice: made now, when the budget allows
        TurnedCopyFor(asked.handle, *image, asked.degrees, 0);
        TurnedCopyFor(asked.handle, *image, asked.degrees, 0);
    }
}

// Also true in runs that skip the drawing: the call has checked its handle, and that is all.
bool DrawsNothing() {
    return (draw_state.blend && draw_state.alpha == 0) || platform::IsDrawingSkipped();
}

Uint8 Clamp255(int value) { return static_cast<Uint8>(std::clamp(value, 0, 255)); }

Uint8 Brighten(unsigned int channel, Uint8 bright) {
    return static_cast<Uint8>(channel * bright / 255u);
}

}  // namespace

namespace platform::internal {

const DrawState& CurrentDrawState() { return draw_state; }
void SetCurrentDrawState(const DrawState& state) { draw_state = state; }

void ApplyDrawStateToTexture(SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, draw_state.red, draw_state.green, draw_state.blue);
    // Even "opaque" drawing blends: the texture's own alpha (a keyed pixel, an antialiased glyph
    // edge) still has to let the background through.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, draw_state.blend ? draw_state.alpha : 255);
}

void StartFrameOfDrawing() {
    turn_making_spent_us = 0;
    DestroyRetiredCopies(kRetiredPerFrame);
    MakeAskedTurnedCopies();
}

std::size_t KeptTurnedCopies() {
    std::size_t made = 0;
    for (const auto& entry : turned_copies) {
        if (entry.second.made) made++;
    }
    return made;
}

void ReleaseImages() {
    ForgetTurnedCopies();
    for (const Picture& picture : pictures) {
        if (picture.keyed != nullptr) SDL_DestroyTexture(picture.keyed);
        if (picture.opaque != nullptr) SDL_DestroyTexture(picture.opaque);
    }
    pictures.clear();
    first_handle += static_cast<int>(images.size());
    images.clear();
}

}  // namespace platform::internal

void platform::PrepareOpaquePictures() {
    if (Renderer() == nullptr) return;
    for (Picture& picture : pictures) MakeOpaqueOnce(&picture);
}

int InitGraph() {
    platform::internal::ReleaseImages();
    return 0;
}

int DeleteGraph(int handle) {
    const long index = static_cast<long>(handle) - first_handle;
    if (index < 0 || index >= static_cast<long>(images.size())) return -1;
    Image& image = images[static_cast<size_t>(index)];
    const int picture = image.picture;
    if (picture < 0) return -1;
    image = Image{};
    // turned copies are keyed by handle; they are made again on demand
    ForgetTurnedCopies();
    for (const Image& other : images) {
        if (other.picture == picture) return 0;
    }
    Picture& freed = pictures[static_cast<size_t>(picture)];
    SDL_DestroyTexture(freed.keyed);
    // no image names it now, so nothing draws it or makes its opaque twin
    if (freed.opaque != nullptr) SDL_DestroyTexture(freed.opaque);
    freed = Picture{};
    freed.opaque_tried = true;
    return 0;
}

int NextGraphHandle() { return first_handle + static_cast<int>(images.size()); }

int LoadGraph(const char* path) {
    int width = 0;
    int height = 0;
    SDL_Surface* pixels = nullptr;
    const int picture = LoadPicture(path, &width, &height, &pixels);
    if (path != nullptr && *path != '\0') {
        platform::ReportLoad({path, false, picture >= 0, width, height, 0, 0, 0, 0});
    }
    if (picture < 0) return -1;
    const int handle = AddImage(picture, SDL_Rect{0, 0, width, height}, pixels);
    SDL_FreeSurface(pixels);
    return handle;
}

int LoadDivGraph(const char* path, int all_num, int x_num, int y_num, int x_size, int y_size,
                 int* handles) {
    if (handles == nullptr || all_num <= 0) return -1;
    std::fill(handles, handles + all_num, -1);
    const bool named = path != nullptr && *path != '\0';
    if (x_num <= 0 || y_num <= 0 || x_size <= 0 || y_size <= 0) {
        if (named) platform::ReportLoad({path, false, false, 0, 0, x_num, y_num, x_size, y_size});
        return -1;
    }
    int width = 0;
    int height = 0;
    SDL_Surface* pixels = nullptr;
    const int picture = LoadPicture(path, &width, &height, &pixels);
    if (named) {
        platform::ReportLoad(
            {path, false, picture >= 0, width, height, x_num, y_num, x_size, y_size});
    }
    if (picture < 0) return -1;
    // Cell sizes come from data files: held to a size no picture reaches, and placed in 64 bits,
    // so a huge value leaves an empty cell instead of overflowing.
    constexpr int64_t kLargestCell = 1 << 20;
    const int64_t cell_w = std::min<int64_t>(x_size, kLargestCell);
    const int64_t cell_h = std::min<int64_t>(y_size, kLargestCell);
    for (int i = 0; i < all_num; ++i) {
        const int64_t left = std::min<int64_t>((i % x_num) * cell_w, kLargestCell);
        const int64_t top = std::min<int64_t>(int64_t{i / x_num} * cell_h, kLargestCell);
        const SDL_Rect cell{static_cast<int>(left), static_cast<int>(top), static_cast<int>(cell_w),
                            static_cast<int>(cell_h)};
        handles[i] = AddImage(picture, cell, pixels);
    }
    SDL_FreeSurface(pixels);
    return 0;
}

int GetGraphSize(int handle, int* width, int* height) {
    const Image* image = FindImage(handle);
    if (image == nullptr || width == nullptr || height == nullptr) return -1;
    *width = image->cell.w;
    *height = image->cell.h;
    return 0;
}

int DrawGraph(int x, int y, int handle, int trans) {
    const Image* image = FindImage(handle);
    if (image == nullptr || Renderer() == nullptr) return -1;
    if (DrawsNothing()) return 0;
    // drawn with its transparency, only the inked part adds anything
    const SDL_Rect& area = trans != 0 ? image->inked : image->visible;
    if (area.w <= 0) return 0;
    SDL_Texture* texture = PrepareTexture(*image, trans);
    const SDL_Rect dst{x + area.x - image->cell.x, y + area.y - image->cell.y, area.w, area.h};
    SDL_RenderCopy(Renderer(), texture, &area, &dst);
    return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int trans, int turn) {
    const Image* image = FindImage(handle);
    if (image == nullptr || Renderer() == nullptr) return -1;
    if (DrawsNothing()) return 0;
    // Drawn with its transparency at its own size, a picture turned the same way before comes
    // from the kept turned copy (see "rotated copies, kept" above); anything else is turned now.
    const double degrees = angle * 180.0 / std::numbers::pi;
    if (trans != 0 && scale == 1.0 && KeepsTurnedCopies()) {
        if (const TurnedCopy* copy = TurnedCopyFor(handle, *image, degrees, turn)) {
            if (copy->pixels == nullptr) return 0;
            platform::internal::ApplyDrawStateToTexture(copy->pixels);
            const SDL_Rect dst{x + copy->at.x, y + copy->at.y, copy->at.w, copy->at.h};
            SDL_RenderCopy(Renderer(), copy->pixels, nullptr, &dst);
            return 0;
        }
    }
    SDL_Texture* texture = PrepareTexture(*image, trans);
    const RotaPlacement placed = PlaceRota(*image, x, y, scale, turn);
    SDL_RenderCopyExF(Renderer(), texture, &image->visible, &placed.dst, degrees, &placed.centre,
                      turn != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return 0;
}

void platform::PrepareTurnedCopies(int handle, const double* radians, int count) {
    if (Renderer() == nullptr || radians == nullptr || platform::IsDrawingSkipped() ||
        !KeepsTurnedCopies()) {
        return;
    }
    for (int i = count - 1; i >= 0; --i) {
        asked_turns.push_back({handle, radians[i] * 180.0 / std::numbers::pi});
    }
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill) {
    SDL_Renderer* renderer = Renderer();
    if (renderer == nullptr) return -1;
    if (x2 <= x1 || y2 <= y1 || DrawsNothing()) return 0;
    SDL_SetRenderDrawBlendMode(renderer,
                               draw_state.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Brighten((color >> 16) & 0xFFu, draw_state.red),
                           Brighten((color >> 8) & 0xFFu, draw_state.green),
                           Brighten(color & 0xFFu, draw_state.blue),
                           draw_state.blend ? draw_state.alpha : 255);
    const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    if (fill != 0) {
        SDL_RenderFillRect(renderer, &rect);
    } else {
        SDL_RenderDrawRect(renderer, &rect);
    }
    return 0;
}

unsigned int GetColor(int red, int green, int blue) {
    return (static_cast<unsigned int>(Clamp255(red)) << 16) |
           (static_cast<unsigned int>(Clamp255(green)) << 8) | Clamp255(blue);
}

int SetDrawBlendMode(BlendMode mode, int level) {
    draw_state.blend = mode == BlendMode::kAlpha;
    draw_state.alpha = Clamp255(level);
    return 0;
}

int GetDrawBlendMode(BlendMode* mode, int* level) {
    if (mode != nullptr) *mode = draw_state.blend ? BlendMode::kAlpha : BlendMode::kOpaque;
    if (level != nullptr) *level = draw_state.alpha;
    return 0;
}

int GetDrawBright(int* red, int* green, int* blue) {
    if (red != nullptr) *red = draw_state.red;
    if (green != nullptr) *green = draw_state.green;
    if (blue != nullptr) *blue = draw_state.blue;
    return 0;
}

KeptDrawState::KeptDrawState() {
    GetDrawBlendMode(&mode_, &level_);
    GetDrawBright(&red_, &green_, &blue_);
    SetDrawBright(255, 255, 255);
    SetDrawBlendMode(BlendMode::kOpaque, 255);
}

KeptDrawState::~KeptDrawState() {
    SetDrawBlendMode(mode_, level_);
    SetDrawBright(red_, green_, blue_);
}

int SetDrawBright(int red, int green, int blue) {
    draw_state.red = Clamp255(red);
    draw_state.green = Clamp255(green);
    draw_state.blue = Clamp255(blue);
    return 0;
}

namespace {
platform::LoadObserver load_observer = nullptr;
}  // namespace

void platform::SetLoadObserver(LoadObserver observer) { load_observer = observer; }

void platform::ReportLoad(const LoadReport& report) {
    if (load_observer != nullptr) load_observer(report);
}

void platform::internal::SayFailedLoad(const std::string& host_path, const char* reason) {
    // the data checker reports it, with the file and line that named it
    if (load_observer != nullptr) return;
    std::fprintf(stderr, "telum: cannot load %s: %s\n", host_path.c_str(), reason);
}
