// Which picture files load: PNG, BMP and JPEG, each whatever its name says; anything else, and a
// damaged file of any kind, is a picture that does not load instead of a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "headless_platform.h"
#include "platform/platform.h"

namespace {

using platform_test::HeadlessTest;
using platform_test::ScratchFolder;
using platform_test::WriteImage;

std::string WriteBytes(const std::string& name, const std::string& bytes) {
    const std::string path = (ScratchFolder() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class ImageFormats : public HeadlessTest {};

TEST_F(ImageFormats, PngBmpAndJpegLoadWhateverTheirNames) {
    const std::string png = WriteImage("real_png.bmp", 2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                              0xFFFFFFFF}, true);
    const std::string bmp = WriteImage("real_bmp.png", 2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                              0xFFFFFFFF}, false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    const std::string jpeg = (ScratchFolder() / "real_jpeg.png").string();
    ASSERT_EQ(IMG_SaveJPG(surface, jpeg.c_str(), 90), 0);
    SDL_FreeSurface(surface);
    for (const std::string& path : {png, bmp, jpeg}) {
        SCOPED_TRACE(path);
        EXPECT_GE(LoadGraph(path.c_str()), 0);
    }
}

TEST_F(ImageFormats, OtherFormatsAndDamagedFilesDoNotLoad) {
    const std::string xpm = "/* XPM */\nstatic const char *g[] = {\n\"2 2 1 1 \",\n\"  c black\",\n"
                            "\"  \",\n\"  \"\n};\n";
    // found by the image fuzzer: SDL_image's own XPM reader crashed on it
    const std::string damaged_xpm =
        "/* XPM */\nstatic const char *g[] = {\n/* columns\xe0\x8d\x90\x88\x8c\xdf\x9c\x99lors "
        "chars-per-pixel */\n\"4 4 1 1 \",\n\"  c black\",\n/* pixels */\n\"    \",\n\xe4    "
        "\",\n\"    \",\n\"    \"\n};\n";
    const std::string cut_png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18);
    // found by the image fuzzer: a chunk claiming 2 MB past the end of a small file kept libpng
    // busy for minutes, and so did a file that ends without its end chunk
    const std::string huge_chunk =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08\x01\x03\0\0\0"
                    "\xfe\xc1\x2c\xc8\0\x1f\0\x04gAMA\0\0\xb1\x8f",
                    45) +
        std::string(240, '\0');
    // found by the image fuzzer: a bitmap header claiming 587 million pixels a row had gigabytes
    // allocated and filled before the missing pixels were noticed
    const std::string huge_bmp =
        std::string("BM\xf2\x01\0\0\0\0\0\0\x8a\0\0\0|\0\0\0\x0c\0\0\x23\x0a\0\0\0\x01\0\x18\0", 30) +
        std::string(200, '\0');
    // found by the image fuzzer: a JPEG 20744 pixels wide made textures that took seconds to
    // clear and free; the frame header's size is checked before the pixels are read
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 16385, 1, 24, SDL_PIXELFORMAT_RGB24);
    const std::string wide_jpeg_path = (ScratchFolder() / "wide.jpg").string();
    ASSERT_EQ(IMG_SaveJPG(strip, wide_jpeg_path.c_str(), 50), 0);
    SDL_FreeSurface(strip);
    std::ifstream wide_file(wide_jpeg_path, std::ios::binary);
    const std::string wide_jpeg((std::istreambuf_iterator<char>(wide_file)),
                                std::istreambuf_iterator<char>());
    // found by the image fuzzer: a 286-byte JPEG claiming 11038 by 16200 pixels, each side
    // allowed, had gigabytes allocated; the area is limited too
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    const std::string tall_jpeg_path = (ScratchFolder() / "tall.jpg").string();
    ASSERT_EQ(IMG_SaveJPG(small, tall_jpeg_path.c_str(), 50), 0);
    SDL_FreeSurface(small);
    std::ifstream tall_file(tall_jpeg_path, std::ios::binary);
    std::string vast_jpeg((std::istreambuf_iterator<char>(tall_file)),
                          std::istreambuf_iterator<char>());
    const size_t frame = vast_jpeg.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    vast_jpeg.replace(frame + 5, 4, std::string("\x3f\x48\x2b\x1e", 4));  // height, width
    // and one with the old OS/2 header and its 16-bit sizes, 65280 by 65496
    const std::string huge_os2_bmp = std::string(
        "BM]\x01\0\0\0\xd3\xff\0\0\0\0\0\x0c\0\0\0\0\xff\xd8\xff\xda\x42\x02\0", 26);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"xpm.png", xpm},
        {"damaged_xpm.png", damaged_xpm},
        {"cut.png", cut_png},
        {"huge_chunk.png", huge_chunk},
        {"no_end.png", huge_chunk.substr(0, 33)},
        {"huge_bmp.bmp", huge_bmp},
        {"huge_os2_bmp.bmp", huge_os2_bmp},
        {"wide_jpeg.png", wide_jpeg},
        {"vast_jpeg.jpg", vast_jpeg},
        {"empty.png", ""},
        {"text.bmp", "BM but not a bitmap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteBytes(c.name, c.bytes);
        EXPECT_EQ(LoadGraph(path.c_str()), -1);
        int cells[4];
        EXPECT_EQ(LoadDivGraph(path.c_str(), 4, 2, 2, 1, 1, cells), -1);
        EXPECT_EQ(cells[3], -1);
    }
}

}  // namespace
