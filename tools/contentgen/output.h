// Where the generator writes: PNG images, WAV sounds and Shift-JIS text data files under the game
// folder, creating folders as needed.
#pragma once
#include <string>
#include <vector>

#include "raster.h"

namespace contentgen {

struct OutputOptions {
  std::string game_dir;     // the game folder; every path below is relative to it
  bool write_text = false;  // also (re)write the committed text data files
};

void SetOutput(const OutputOptions& options);
// Saves img as an RGBA PNG at game_dir/path.
void SavePng(const std::string& path, const Image& img);
// Saves mono samples (-1..1) as 16-bit PCM WAV at the given rate.
void SaveWav(const std::string& path, const std::vector<float>& samples, int rate);
// Writes a text data file (only with write_text); the text is ASCII, hence valid Shift-JIS.
void SaveText(const std::string& path, const std::string& text);
// Number of files written so far (for the summary line).
int FilesWritten();

}  // namespace contentgen
