// contentgen: draws and synthesises the default content of the game folder, the same bytes on
// every run. Usage: contentgen [--with-text] GAME_DIR
//   --with-text also rewrites the committed text data files (they are otherwise left alone).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "content.h"
#include "output.h"
#include "text_art.h"

int main(int argc, char** argv) {
  contentgen::OutputOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--with-text") == 0) options.write_text = true;
    else if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: contentgen [--with-text] GAME_DIR\n");
      return 2;
    } else options.game_dir = argv[i];
  }
  if (options.game_dir.empty()) {
    std::fprintf(stderr, "usage: contentgen [--with-text] GAME_DIR\n");
    return 2;
  }
  if (!contentgen::InitTextArt()) {
    std::fprintf(stderr, "contentgen: no Japanese font found through fontconfig\n");
    return 1;
  }
  contentgen::SetOutput(options);
  try {
    contentgen::MakeShots();
    contentgen::MakeFighters();
    contentgen::MakeEnemies();
    contentgen::MakeEffects();
    contentgen::MakeHud();
    contentgen::MakeSounds();
    contentgen::MakeMusic();
    contentgen::MakeDesigns();
    contentgen::MakeSamples();
    contentgen::MakeIcon();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentgen: %s\n", e.what());
    return 1;
  }
  contentgen::ShutdownTextArt();
  std::printf("contentgen: %d files written to %s\n", contentgen::FilesWritten(), options.game_dir.c_str());
  return 0;
}
