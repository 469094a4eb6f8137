// The window, the renderer and the 640x480 back buffer: start-up, frame presentation, the event
// pump and shut-down.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::internal::kScreenHeight;
using platform::internal::kScreenWidth;

constexpr const char* kDefaultCaption = "telum";

bool headless = false;
bool focus_lost = false;  // in this frame's messages
bool no_draw = false;
bool running = false;
bool start_windowed = true;
bool quit_requested = false;
platform::PictureScaling picture_scaling = platform::PictureScaling::kWholeNumber;
std::string caption_utf8 = kDefaultCaption;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* back_buffer = nullptr;

// Presenting in step with the display: asked for when the display runs at about 60 Hz, then
// watched over the first presents; a present that does not wait (a virtual display, a driver that
// ignores the request) hands the pacing back to the clock.
constexpr int kVsyncTrialPresents = 10;
constexpr Uint64 kVsyncShortestMeanUs = 15'500;
bool vsync_on = false;
int vsync_presents = 0;
Uint64 vsync_trial_start = 0;

// The pointer means nothing to the game. In full screen it is always hidden; in a window it is
// hidden once it has stood still over the picture for a moment, and shown again when it moves.
constexpr Uint64 kPointerStillMs = 1500;
Uint64 pointer_moved_ms = 0;
bool pointer_shown = true;

void ShowPointer(bool shown) {
    if (shown != pointer_shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    pointer_shown = shown;
}

void LogSdlError(const char* what) {
    std::fprintf(stderr, "telum: %s: %s\n", what, SDL_GetError());
}

// Full screen is asked of the window manager. Under an X server without one, nobody answers: the
// window keeps its size while SDL believes it has the screen's, and a quarter of the picture shows.
// So a while after asking, the window's real size is read from the X server; when it did not
// follow, full screen is made by hand instead: a borderless window over the whole display.
constexpr int kFullScreenCheckFrames = 20;
int full_screen_check = 0;  // frames until the check; 0 when none is due
bool full_screen_by_hand = false;
SDL_Rect windowed_place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                        kScreenHeight};

}  // namespace

bool platform::internal::WindowSizeOnScreen(int* w, int* h) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (window == nullptr) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return false;
    }
    *w = attributes.width;
    *h = attributes.height;
    return true;
#else
    (void)w;
    (void)h;
    return false;
#endif
}

namespace {

// Where the window was before full screen (SDL's own idea of it is the screen's by then).
void RememberWindowedPlace() {
    SDL_GetWindowPosition(window, &windowed_place.x, &windowed_place.y);
    SDL_GetWindowSize(window, &windowed_place.w, &windowed_place.h);
}

void FullScreenByHand(bool full_screen) {
    if (full_screen) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
            return;
        }
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed_place.w, windowed_place.h);
        SDL_SetWindowPosition(window, windowed_place.x, windowed_place.y);
    }
    full_screen_by_hand = full_screen;
}

void ApplyFullScreen(bool full_screen) {
    if (window == nullptr) return;
#if defined(__EMSCRIPTEN__)
    platform::internal::PageFullScreen(full_screen);
    return;
#endif
    if (full_screen_by_hand) {
        if (!full_screen) FullScreenByHand(false);
    } else {
        if (full_screen) RememberWindowedPlace();
        SDL_SetWindowFullscreen(window, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        full_screen_check = full_screen ? kFullScreenCheckFrames : 0;
    }
    ShowPointer(!full_screen);
    pointer_moved_ms = SDL_GetTicks64();
}

// Once a frame: a pointer still over a window's picture goes out of the way.
void HideStillPointer() {
    if (headless || window == nullptr || !pointer_shown) return;
    if (SDL_GetTicks64() - pointer_moved_ms < kPointerStillMs) return;
    // SDL hides it only over the window, so elsewhere on the desktop it stays
    ShowPointer(false);
}

// Once a frame: the check a while after full screen was asked for.
void CheckFullScreen() {
    if (full_screen_check == 0 || --full_screen_check > 0) return;
    int asked_w = 0;
    int asked_h = 0;
    int real_w = 0;
    int real_h = 0;
    SDL_GetWindowSize(window, &asked_w, &asked_h);
    if (!platform::internal::WindowSizeOnScreen(&real_w, &real_h)) return;
    if (real_w == asked_w && real_h == asked_h) return;
    SDL_SetWindowFullscreen(window, 0);
    FullScreenByHand(true);
}

bool IsFullScreen() {
#if defined(__EMSCRIPTEN__)
    return platform::internal::PageIsFullScreen();
#endif
    return window != nullptr &&
           (full_screen_by_hand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

bool IsAltEnter(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

Uint64 NowUs() { return SDL_GetPerformanceCounter() * 1'000'000 / SDL_GetPerformanceFrequency(); }

// The name OpenGL gives its rasterizer: "llvmpipe", "softpipe" and the like draw on the CPU.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (get_string == nullptr) return "";
    const unsigned char* name = get_string(kGlRenderer);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool DrawsOnTheCpu(const SDL_RendererInfo& info) {
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return true;
    const std::string name = info.name != nullptr ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return false;
    const std::string gl = GlRendererName();
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (gl.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// Whether the machine has a GPU the kernel knows of (a DRM render node). Without one, OpenGL could
// only be a CPU rasterizer, and merely trying it loads some 60 MB of compiler and driver.
bool HasRenderNode() {
    for (int node = 128; node < 136; node++) {
        const std::string path = "/dev/dri/renderD" + std::to_string(node);
        if (access(path.c_str(), F_OK) == 0) return true;
    }
    return false;
}

// A GPU renderer when there is a GPU; on a machine that has only a CPU rasterizer behind OpenGL,
// SDL's own software renderer, which draws the game's small pictures faster than one emulating a
// GPU. SDL_RENDER_DRIVER still wins when the player sets it.
SDL_Renderer* CreateRenderer() {
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!headless && (chosen || HasRenderNode())) {
        SDL_Renderer* gpu =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info{};
        if (gpu != nullptr && SDL_GetRendererInfo(gpu, &info) == 0 &&
            (chosen || !DrawsOnTheCpu(info))) {
            return gpu;
        }
        if (gpu != nullptr) SDL_DestroyRenderer(gpu);
    }
    // The software renderer's picture goes to the window through the window system's own shared
    // memory, not through an OpenGL texture (which, on a CPU rasterizer, costs time and 100 MB).
    if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// Presents in step with the display when it runs at about 60 Hz.
void AskForVsync() {
    vsync_on = false;
    if (headless) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return;
    if (mode.refresh_rate < 59 || mode.refresh_rate > 61) return;
    vsync_on = SDL_RenderSetVSync(renderer, 1) == 0;
    vsync_presents = 0;
}

// Over the first presents: a mean interval shorter than a display period means the present did
// not wait, and the clock paces from then on.
void WatchVsync() {
    if (!vsync_on || vsync_presents > kVsyncTrialPresents) return;
    if (vsync_presents == 0) vsync_trial_start = NowUs();
    if (vsync_presents == kVsyncTrialPresents) {
        const Uint64 mean = (NowUs() - vsync_trial_start) / kVsyncTrialPresents;
        if (mean < kVsyncShortestMeanUs) {
            SDL_RenderSetVSync(renderer, 0);
            vsync_on = false;
            std::fprintf(stderr,
                         "telum: the display does not pace the presents; pacing to a 60 Hz "
                         "clock\n");
        }
    }
    vsync_presents++;
}

void LogRenderer() {
    if (headless) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    const std::string name = info.name != nullptr ? info.name : "?";
    const std::string gl = name.rfind("opengl", 0) == 0 ? " (" + GlRendererName() + ")" : "";
    std::fprintf(
        stderr, "telum: drawing with the %s renderer%s; %s\n", name.c_str(), gl.c_str(),
        vsync_on ? "presenting in step with the 60 Hz display" : "pacing to a 60 Hz clock");
}

void DestroyVideo() {
    if (back_buffer != nullptr) SDL_DestroyTexture(back_buffer);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    back_buffer = nullptr;
    renderer = nullptr;
    window = nullptr;
}

bool CreateVideo() {
#if defined(__EMSCRIPTEN__)
    // the canvas stays 640x480: the page scales it (telum-page.js), far cheaper than SDL would
    Uint32 window_flags = 0;
#else
    Uint32 window_flags = SDL_WINDOW_RESIZABLE;
#endif
    if (headless) window_flags |= SDL_WINDOW_HIDDEN;
#if defined(__EMSCRIPTEN__)
    // a page may go full screen only when the player asks (Alt+Enter)
    const bool full_screen = false;
#else
    const bool full_screen = !start_windowed && !headless;
#endif
    if (full_screen) window_flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(caption_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth, kScreenHeight, window_flags);
    if (window == nullptr) {
        LogSdlError("cannot create the window");
        return false;
    }
    if (full_screen) ShowPointer(false);
    pointer_moved_ms = SDL_GetTicks64();

    // Headless runs use the software renderer so that every draw call really runs and a
    // screenshot shows exactly what the game drew, on any machine.
    renderer = CreateRenderer();
    if (renderer == nullptr) {
        LogSdlError("cannot create a renderer");
        return false;
    }
    back_buffer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kScreenWidth, kScreenHeight);
    if (back_buffer == nullptr) {
        LogSdlError("cannot create the back buffer");
        return false;
    }
    // The back buffer's alpha is whatever blending left there; the window must not see it.
    SDL_SetTextureBlendMode(back_buffer, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, back_buffer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    AskForVsync();
    LogRenderer();
    return true;
}

}  // namespace

namespace platform {

void Configure(const Options& options) {
    // Switching between the virtual and the real clock mid-run would break every timer.
    if (running) return;
    headless = options.headless;
    no_draw = options.no_draw;
}

bool IsHeadless() { return headless; }

void SetPictureScaling(PictureScaling scaling) {
    picture_scaling = scaling;
#if defined(__EMSCRIPTEN__)
    internal::PageScalePicture(scaling);
#endif
}
PictureScaling CurrentPictureScaling() { return picture_scaling; }
bool IsDrawingSkipped() { return no_draw; }

}  // namespace platform

namespace platform::internal {

bool IsRunning() { return running; }
SDL_Renderer* Renderer() { return renderer; }
SDL_Texture* BackBuffer() { return back_buffer; }
bool QuitRequested() { return quit_requested; }
bool PresentWaitsForDisplay() { return vsync_on; }

SDL_Rect FitPicture(int out_w, int out_h, PictureScaling scaling) {
    const int scale = std::min(out_w / kScreenWidth, out_h / kScreenHeight);
    int w = 0;
    int h = 0;
    if (scale >= 1 && scaling == PictureScaling::kWholeNumber) {
        // Whole multiples only, so every game pixel becomes the same number of window pixels.
        w = kScreenWidth * scale;
        h = kScreenHeight * scale;
    } else if (out_w * kScreenHeight < out_h * kScreenWidth) {
        // Filling, or smaller than the screen: as large as fits, keeping 4:3.
        w = out_w;
        h = out_w * kScreenHeight / kScreenWidth;
    } else {
        h = out_h;
        w = out_h * kScreenWidth / kScreenHeight;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return SDL_Rect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

SDL_Rect PictureRectInWindow() {
    int out_w = kScreenWidth;
    int out_h = kScreenHeight;
    if (renderer != nullptr) {
        // With a target set, SDL gives the target's size: the window's is measured without one.
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (target != nullptr) SDL_SetRenderTarget(renderer, nullptr);
        SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
        if (target != nullptr) SDL_SetRenderTarget(renderer, target);
    }
    return FitPicture(out_w, out_h, picture_scaling);
}

bool HandleCommonEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_requested = true;
            return true;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            HandleJoystickEvent(event);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !headless &&
                platform::LiveInputEnabled()) {
                focus_lost = true;
            }
            return false;
        case SDL_MOUSEMOTION:
            if (!IsFullScreen()) {
                ShowPointer(true);
                pointer_moved_ms = SDL_GetTicks64();
            }
            return false;
        case SDL_KEYDOWN:
            if (IsAltEnter(event)) {
                ApplyFullScreen(!IsFullScreen());
                return true;
            }
            return false;
        default:
            // A resize needs nothing here: ScreenFlip measures the window every frame.
            return false;
    }
}

}  // namespace platform::internal

namespace platform {

bool WindowFocusLost() { return focus_lost; }
void SimulateFocusLoss() { focus_lost = true; }

}  // namespace platform

int SetMainWindowText(const char* sjis_caption) {
    if (sjis_caption == nullptr) return -1;
    caption_utf8 = platform::SjisToUtf8(sjis_caption);
    if (window != nullptr) SDL_SetWindowTitle(window, caption_utf8.c_str());
    return 0;
}

int ChangeWindowMode(int windowed) {
    start_windowed = windowed != 0;
    if (running && !headless) ApplyFullScreen(!start_windowed);
    return 0;
}

int DxLib_Init() {
    if (running) return 0;
    platform::internal::PrepareHeap();
    if (headless) {
        // Forced even over the user's own choice: a headless run must not open a real device.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Nearest-neighbour: pixel art must stay sharp when the window scales it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LogSdlError("cannot start SDL");
        return -1;
    }
    if (!CreateVideo()) {
        DestroyVideo();
        SDL_Quit();
        return -1;
    }
    // SDL starts with text input on, which would turn key presses into IME traffic.
    SDL_StopTextInput();

    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) std::fprintf(stderr, "telum: cannot start SDL_ttf: %s\n", TTF_GetError());
    platform::internal::StartClock();
    platform::internal::OpenInput(!headless);
    platform::internal::OpenSound(headless);
    quit_requested = false;
    running = true;
    return 0;
}

int SetDrawScreen(DrawTarget /*target*/) { return 0; }

int ClearDrawScreen() {
    if (renderer == nullptr) return -1;
    if (no_draw) return 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    return 0;
}

int ScreenFlip() {
    if (renderer == nullptr) return -1;
    if (no_draw) return 0;
    CheckFullScreen();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect picture = platform::internal::PictureRectInWindow();
    SDL_RenderCopy(renderer, back_buffer, nullptr, &picture);
    SDL_RenderPresent(renderer);
    WatchVsync();
    platform::internal::StartFrameOfDrawing();
    // Drawing goes on into the back buffer, which keeps this frame until the game clears it.
    SDL_SetRenderTarget(renderer, back_buffer);
    return 0;
}

void platform::FinishDrawing() {
    if (renderer != nullptr && !no_draw) SDL_RenderFlush(renderer);
}

int ProcessMessage() {
    if (!running) return -1;
    focus_lost = false;  // a frame's worth of messages
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) platform::internal::HandleCommonEvent(event);
    HideStillPointer();
    return quit_requested ? -1 : 0;
}

int DxLib_End() {
    if (!running) return 0;
    running = false;
    platform::internal::CloseSound();
    platform::internal::CloseInput();
    platform::internal::ReleaseText();
    platform::internal::ReleaseImages();
    DestroyVideo();
    if (TTF_WasInit() != 0) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}

namespace {

SDL_Surface* sheet = nullptr;
int sheet_columns = 0;
int sheet_rows = 0;
int sheet_shrink = 1;

}  // namespace

namespace platform {

bool BeginContactSheet(int columns, int rows, int shrink) {
    if (sheet != nullptr) SDL_FreeSurface(sheet);
    sheet = nullptr;
    if (columns < 1 || rows < 1 || shrink < 1 || shrink > 8 || columns > 64 || rows > 64) {
        return false;
    }
    sheet_columns = columns;
    sheet_rows = rows;
    sheet_shrink = shrink;
    sheet =
        SDL_CreateRGBSurfaceWithFormat(0, columns * (kScreenWidth / shrink),
                                       rows * (kScreenHeight / shrink), 24, SDL_PIXELFORMAT_RGB24);
    if (sheet != nullptr) SDL_FillRect(sheet, nullptr, 0);
    return sheet != nullptr;
}

bool AddScreenToSheet(int column, int row) {
    if (sheet == nullptr || renderer == nullptr || column < 0 || row < 0 ||
        column >= sheet_columns || row >= sheet_rows) {
        return false;
    }
    std::vector<Uint8> screen(static_cast<size_t>(kScreenWidth) * kScreenHeight * 3);
    SDL_SetRenderTarget(renderer, back_buffer);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, screen.data(),
                             kScreenWidth * 3) != 0) {
        return false;
    }
    const int cell_w = kScreenWidth / sheet_shrink;
    const int cell_h = kScreenHeight / sheet_shrink;
    const int area = sheet_shrink * sheet_shrink;
    auto* out = static_cast<Uint8*>(sheet->pixels);
    for (int y = 0; y < cell_h; ++y) {
        Uint8* line = out + static_cast<ptrdiff_t>(row * cell_h + y) * sheet->pitch +
                      static_cast<ptrdiff_t>(column * cell_w) * 3;
        for (int x = 0; x < cell_w; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < sheet_shrink; ++dy) {
                    for (int dx = 0; dx < sheet_shrink; ++dx) {
                        const size_t px =
                            static_cast<size_t>(y * sheet_shrink + dy) * kScreenWidth +
                            static_cast<size_t>(x * sheet_shrink + dx);
                        sum += screen[px * 3 + static_cast<size_t>(c)];
                    }
                }
                line[x * 3 + c] = static_cast<Uint8>(sum / area);
            }
        }
    }
    return true;
}

bool SaveContactSheet(const char* path) {
    if (sheet == nullptr || path == nullptr) return false;
    const bool saved = IMG_SavePNG(sheet, path) == 0;
    if (!saved) std::fprintf(stderr, "telum: cannot save %s: %s\n", path, SDL_GetError());
    SDL_FreeSurface(sheet);
    sheet = nullptr;
    return saved;
}

bool SaveScreenshot(const char* path) {
    if (renderer == nullptr || path == nullptr) return false;
    if (no_draw) {
        std::fprintf(stderr, "telum: no picture to save in %s: nothing is drawn\n", path);
        return false;
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) return false;
    SDL_SetRenderTarget(renderer, back_buffer);
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) == 0 &&
                 IMG_SavePNG(shot, path) == 0;
    if (!saved) std::fprintf(stderr, "telum: cannot save %s: %s\n", path, SDL_GetError());
    if (saved) internal::NoteFileWritten();
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace platform
