// File output of the content generator: PNG through SDL_image, WAV and text written directly.
#include "output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace contentgen {
namespace {
// Set by SetOutput before anything is saved; every path is resolved against its game_dir, and
// SaveText checks its write_text flag.
OutputOptions g_options;
// Counts files written by WriteBytes and SavePng, for FilesWritten's summary.
int g_files = 0;

// Joins path onto the game folder and creates every missing parent folder first, so callers can
// name nested paths such as data/bgm/x.wav without preparing them.
std::string FullPath(const std::string& path) {
  std::filesystem::path full = std::filesystem::path(g_options.game_dir) / path;
  std::filesystem::create_directories(full.parent_path());
  return full.string();
}

// Clamps to 0..1 before scaling and rounds to nearest, so out-of-range channels saturate instead
// of wrapping; e.g. 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Little-endian, low byte first, as the RIFF header and PCM samples require.
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// Throws when the file cannot be opened, so main's catch reports it; the count grows only after a
// successful open.
void WriteBytes(const std::string& full, const std::string& bytes) {
  FILE* f = std::fopen(full.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + full);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  ++g_files;
}
}  // namespace

void SetOutput(const OutputOptions& options) { g_options = options; }
int FilesWritten() { return g_files; }

void SavePng(const std::string& path, const Image& img) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error("surface for " + path);
  for (int y = 0; y < img.h; ++y) {
    // Rows are addressed through the surface pitch, which may be wider than 4 bytes times the
    // width.
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < img.w; ++x) {
      const Color& c = img.At(x, y);
      uint8_t a = ToByte(c.a);
      // A pixel whose alpha rounds to 0 stores zero colour, so invisible pixels give the same
      // bytes whatever colour they held.
      row[4 * x + 0] = a ? ToByte(c.r) : 0;
      row[4 * x + 1] = a ? ToByte(c.g) : 0;
      row[4 * x + 2] = a ? ToByte(c.b) : 0;
      row[4 * x + 3] = a;
    }
  }
  std::string full = FullPath(path);
  // The surface is freed on both the failure and success paths.
  if (IMG_SavePNG(s, full.c_str()) != 0) {
    SDL_FreeSurface(s);
    throw std::runtime_error("cannot write " + full);
  }
  SDL_FreeSurface(s);
  ++g_files;
}

void SaveWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::string out = "RIFF";
  // Two bytes per 16-bit mono sample; the RIFF size 36 + data_bytes counts everything after the
  // first 8 bytes.
  uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  Put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(rate));
  // Byte rate is rate times a block of 2 bytes (mono, 16-bit); the next two fields are that block
  // size and the bit depth.
  Put32(out, static_cast<uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, data_bytes);
  out.reserve(out.size() + data_bytes);
  for (float v : samples) {
    // Scales by 32767, so -1 maps to -32767 and 1 to 32767; the cast through int16_t keeps the
    // two's-complement bits for Put16.
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  WriteBytes(FullPath(path), out);
}

void SaveText(const std::string& path, const std::string& text) {
  // Without --with-text the write is skipped silently and is not counted.
  if (!g_options.write_text) return;
  WriteBytes(FullPath(path), text);
}

}  // namespace contentgen
