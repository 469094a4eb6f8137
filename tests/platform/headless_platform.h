// What the platform tests share: the headless platform started once per test process, a scratch
// folder for the files the tests write, and reading back what was drawn.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_test {

// Started on first use and kept for the rest of the process; a test never ends it, so the
// order the tests run in does not matter.
inline bool StartHeadlessPlatform() {
    if (platform::internal::IsRunning()) return platform::IsHeadless();
    platform::Configure({.headless = true});
    return DxLib_Init() == 0 && platform::IsHeadless();
}

// A folder of this process's own, removed when the process ends.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            path = std::filesystem::temp_directory_path() /
                   ("telum-platform-test-" + std::to_string(getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kRedRgb{255, 0, 0};
inline constexpr Rgb kGreenRgb{0, 255, 0};
inline constexpr Rgb kBlueRgb{0, 0, 255};
inline constexpr Rgb kWhiteRgb{255, 255, 255};

inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// The back buffer as a screenshot saves it.
class Picture {
  public:
    Picture() {
        const std::string path = (ScratchFolder() / "shot.png").string();
        if (!platform::SaveScreenshot(path.c_str())) return;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
    bool Valid() const { return surface_ != nullptr; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                          static_cast<ptrdiff_t>(y) * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                   static_cast<int>(p & 0xFF)};
    }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Writes an image of ARGB pixels (row by row) into the scratch folder and returns its path: a
// PNG that keeps the alpha, or a 24-bit BMP that has none.
inline std::string WriteImage(const std::string& name, int width, int height,
                              const std::vector<std::uint32_t>& argb, bool with_alpha) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = argb[static_cast<size_t>(y * width + x)];
    }
    const std::string path = (ScratchFolder() / name).string();
    if (with_alpha) {
        IMG_SavePNG(surface, path.c_str());
    } else {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        SDL_SaveBMP(rgb, path.c_str());
        SDL_FreeSurface(rgb);
    }
    SDL_FreeSurface(surface);
    return path;
}

// Every test starts from a black screen with plain drawing.
class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartHeadlessPlatform());
        ResetDrawing();
    }
    void TearDown() override { ResetDrawing(); }

    static void ResetDrawing() {
        SetDrawBlendMode(BlendMode::kOpaque, 255);
        SetDrawBright(255, 255, 255);
        ClearDrawScreen();
    }
};

}  // namespace platform_test
