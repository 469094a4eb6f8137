// The window on a real X server (Xvfb, started for the test; skipped where there is none) with no
// window manager, as on a bare server: Alt+Enter fills the screen although nobody grants full
// screen, the whole picture shows at the size the window really has, and Alt+Enter again gives
// the window back.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

extern char** environ;

namespace {

// An Xvfb of the test's own on a free display, ended with the test.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x960x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr,
                                          const_cast<char* const*>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (!spawned) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        // the server writes its display number once it accepts clients
        char number[16] = {};
        size_t got = 0;
        while (got + 1 < sizeof number) {
            const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (number[got - 1] == '\n') break;
        }
        close(fds[0]);
        if (got > 1) display_ = ":" + std::string(number, got - 1);
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool Running() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

void PressAltEnter() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    event.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&event);
}

// Passes of the main loop until the window on the server has the size asked for and the picture
// is presented where `picture` says (the window system answers in its own time), at most a few
// seconds' worth.
bool PassesUntil(int window_w, int window_h, const SDL_Rect& picture) {
    for (int pass = 0; pass < 300; pass++) {
        if (ProcessMessage() != 0) return false;
        ClearDrawScreen();
        ScreenFlip();
        int real_w = 0;
        int real_h = 0;
        const SDL_Rect shown = platform::internal::PictureRectInWindow();
        if (platform::internal::WindowSizeOnScreen(&real_w, &real_h) && real_w == window_w &&
            real_h == window_h && SDL_RectEquals(&shown, &picture)) {
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

// A live platform in a window on its own X server; skipped where none can start.
class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (platform::internal::IsRunning()) GTEST_SKIP() << "the platform runs already";
        if (!server_.Running()) GTEST_SKIP() << "no Xvfb to open a real window on";
        setenv("DISPLAY", server_.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        platform::Configure({.headless = false});
        ChangeWindowMode(1);
        ASSERT_EQ(DxLib_Init(), 0);
        started_ = true;
    }
    void TearDown() override {
        if (started_) DxLib_End();
        platform::SetPictureScaling(platform::PictureScaling::kWholeNumber);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    static SDL_Window* Window() { return SDL_RenderGetWindow(platform::internal::Renderer()); }

    XServer server_;
    bool started_ = false;
};

TEST_F(RealWindow, AltEnterFillsABareServerAndComesBack) {
    EXPECT_TRUE(PassesUntil(640, 480, {0, 0, 640, 480}));
    PressAltEnter();
    EXPECT_TRUE(PassesUntil(1280, 960, {0, 0, 1280, 960})) << "the whole screen, scaled 2x";
    PressAltEnter();
    EXPECT_TRUE(PassesUntil(640, 480, {0, 0, 640, 480})) << "the window as it was";
}

TEST_F(RealWindow, AResizedWindowShowsTheWholePictureInEitherScaling) {
    SDL_SetWindowSize(Window(), 1000, 700);
    EXPECT_TRUE(PassesUntil(1000, 700, {180, 110, 640, 480})) << "whole-number scaling";
    platform::SetPictureScaling(platform::PictureScaling::kFill);
    EXPECT_TRUE(PassesUntil(1000, 700, {33, 0, 933, 700})) << "filling the window";
}

}  // namespace
