// The battle's texts.
#include "battle/battle_texts.h"

#include <string>

#include "platform/platform.h"

static constexpr int kMenuDescriptions = 3;

static const char* const kMenuTexts[kMenuDescriptions] = {
    "ポーズを解除して再開します",
    "最初からやり直します",
    "メニュー画面に戻ります",
};

static std::string random_name;
static std::string no_music_name;
static std::string menu_texts[kMenuDescriptions];

void ConvertBattleTexts() {
    random_name = platform::Utf8ToSjis("RANDAM");
    no_music_name = platform::Utf8ToSjis("NO MUSIC");
    for (int i = 0; i < kMenuDescriptions; i++) menu_texts[i] = platform::Utf8ToSjis(kMenuTexts[i]);
}

const char* RandomMusicName() { return random_name.c_str(); }
const char* NoMusicName() { return no_music_name.c_str(); }

const char* BattleMenuDescription(int item) {
    return (item >= 0 && item < kMenuDescriptions) ? menu_texts[item].c_str() : "";
}
