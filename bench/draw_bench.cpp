// Drawing N rotated bullets: through the platform's DrawRotaGraph, and with bare SDL_RenderCopyExF
// on the same renderer from a texture made the way the platform makes its own. Each iteration
// ends by flushing the renderer, so the pictures are really drawn, not only queued, and starts a
// new frame for the platform (which keeps the turned copies it drew twice).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "bench_game.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "core/play_field.h"
#include "effects/effect_pool.h"
#include "projectiles/shot_graphics.h"

namespace {

// The bullet picture of pool 0 of the default content.
constexpr const char* kBulletFile = "data/shot/b00_red_small.png";

struct Placed {
    int x;
    int y;
    double radians;
};

// N bullets at fixed places and angles, the same for both ways of drawing.
// Has the platform make the turned copies of these draws ahead, as the game does for the burst
// ring, so that a repetition measures the steady state and not the frames that fill the store.
void MakeTurnedCopiesAhead(const std::vector<int>& handles, const std::vector<double>& radians) {
    for (size_t i = 0; i < handles.size(); i++) {
        platform::PrepareTurnedCopies(handles[i], &radians[i], 1);
    }
    // each new frame makes a frame's budget of them
    for (size_t frame = 0; frame < 20 + handles.size() / 4; frame++) {
        platform::internal::StartFrameOfDrawing();
    }
}

std::vector<Placed> Placements(int count) {
    std::vector<Placed> placed;
    unsigned int sequence = 777;
    auto next = [&sequence](int range) {
        sequence = sequence * 1103515245u + 12345u;
        return static_cast<int>((sequence >> 8) % static_cast<unsigned int>(range));
    };
    for (int i = 0; i < count; i++) {
        const int x = 160 + next(320);
        const int y = next(480);
        const double radians = next(3600) / 10.0 * 3.1415926535 / 180.0;
        placed.push_back({x, y, radians});
    }
    return placed;
}

void BM_DrawBullets_Platform(benchmark::State& state) {
    bench::LoadDefaultContent();
    const int handle = ShotTable().kinds[0].image;
    if (handle <= 0) {
        state.SkipWithError("the bullet picture did not load");
        return;
    }
    const std::vector<Placed> placed = Placements(static_cast<int>(state.range(0)));
    SDL_Renderer* renderer = platform::internal::Renderer();
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    for (auto _ : state) {
        for (const Placed& p : placed) DrawRotaGraph(p.x, p.y, 1.0, p.radians, handle, 1, 0);
        SDL_RenderFlush(renderer);
        platform::internal::StartFrameOfDrawing();  // what the present does after each frame
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawBullets_RawSDL(benchmark::State& state) {
    bench::LoadDefaultContent();
    SDL_Renderer* renderer = platform::internal::Renderer();
    SDL_Surface* loaded = IMG_Load(kBulletFile);
    SDL_Surface* pixels =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Texture* texture =
        pixels != nullptr ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    if (texture == nullptr) {
        if (pixels != nullptr) SDL_FreeSurface(pixels);
        state.SkipWithError("the bullet picture did not load");
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect source{0, 0, pixels->w, pixels->h};
    const float w = static_cast<float>(pixels->w);
    const float h = static_cast<float>(pixels->h);
    SDL_FreeSurface(pixels);
    const SDL_FPoint centre{w / 2.0f, h / 2.0f};
    const std::vector<Placed> placed = Placements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Placed& p : placed) {
            const SDL_FRect target{static_cast<float>(p.x - w / 2.0),
                                   static_cast<float>(p.y - h / 2.0), w, h};
            SDL_RenderCopyExF(renderer, texture, &source, &target,
                              p.radians * 180.0 / std::numbers::pi, &centre, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
        platform::internal::StartFrameOfDrawing();  // what the present does after each frame
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SDL_DestroyTexture(texture);
}

// The fifteen default bullet kinds mixed, each bullet at its own random angle, through the
// platform (after the first repetition the renderer's turned copies are kept, as in a battle where
// bullets fly straight).
void BM_DrawBullets_DefaultKinds(benchmark::State& state) {
    bench::LoadDefaultContent();
    const std::vector<Placed> placed = Placements(static_cast<int>(state.range(0)));
    std::vector<int> handles;
    std::vector<double> radians;
    for (size_t i = 0; i < placed.size(); i++) {
        handles.push_back(ShotTable().kinds[i % kBulletKinds].image);
        radians.push_back(placed[i].radians);
    }
    MakeTurnedCopiesAhead(handles, radians);
    SDL_Renderer* renderer = platform::internal::Renderer();
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    for (auto _ : state) {
        for (size_t i = 0; i < placed.size(); i++) {
            const Placed& p = placed[i];
            const int handle = ShotTable().kinds[i % kBulletKinds].image;
            DrawRotaGraph(p.x, p.y, 1.0, p.radians, handle, 1, 0);
        }
        SDL_RenderFlush(renderer);
        platform::internal::StartFrameOfDrawing();  // what the present does after each frame
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The burst ring of a fresh 600-frame burst: 360 turned copies of the timer's first cell, drawn
// as the fighter's layer draws them (the copies are kept after the first frame that draws them).
void BM_DrawBurstRing(benchmark::State& state) {
    bench::LoadDefaultContent();
    const int cell = PlusAnimation(kTimerAnimation).frames[0];
    if (cell <= 0) {
        state.SkipWithError("the timer picture did not load");
        return;
    }
    std::vector<double> angles;
    for (int k = 0; k < 360; k++) angles.push_back(Radians(k));
    MakeTurnedCopiesAhead(std::vector<int>(angles.size(), cell), angles);
    SDL_Renderer* renderer = platform::internal::Renderer();
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    for (auto _ : state) {
        for (int k = 0; k < 360; k++) DrawRotaGraph(320, 400, 1.0, Radians(k), cell, 1, 0);
        SDL_RenderFlush(renderer);
        platform::internal::StartFrameOfDrawing();  // what the present does after each frame
    }
}

}  // namespace

BENCHMARK(BM_DrawBullets_DefaultKinds)->Arg(4000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DrawBurstRing)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DrawBullets_Platform)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK(BM_DrawBullets_RawSDL)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
