// The battle's texts.
#include "battle/battle_texts.h"

#include <string>

#include "design/design_data.h"
#include "design/design_texts.h"
#include "platform/platform.h"

// There is one built-in description for each pause item.
static constexpr int kMenuDescriptions = kPauseItems;

static const char* const kMenuTexts[kMenuDescriptions] = {
    "ポーズを解除して再開します",
    "最初からやり直します",
    "メニュー画面に戻ります",
};

static const char* const kReplayTexts[] = {
    "リプレイ",
    "リプレイを続ける",
    "スコア画面に戻る",
    "ゲームの内容が変わったため、このリプレイはここで止まります",
    "↑↓：順位を選ぶ　ショット：リプレイを見る",
};
// These asserts keep the built-in list, the id enum and the design's replay text count the same
// size.
static_assert(sizeof kReplayTexts / sizeof kReplayTexts[0] == kReplayTextCount);
static_assert(kReplayTextCount == kReplayTextItems);

static std::string random_name;
static std::string no_music_name;
static std::string menu_texts[kMenuDescriptions];
static std::string replay_texts[kReplayTextCount];

// This must run before the getters return anything but "". A later call replaces the strings their
// earlier pointers came from.
void ConvertBattleTexts() {
    random_name = platform::Utf8ToSjis("RANDAM");
    no_music_name = platform::Utf8ToSjis("NO MUSIC");
    for (int i = 0; i < kMenuDescriptions; i++) menu_texts[i] = platform::Utf8ToSjis(kMenuTexts[i]);
    for (int i = 0; i < kReplayTextCount; i++) {
        replay_texts[i] = platform::Utf8ToSjis(kReplayTexts[i]);
    }
}

const char* RandomMusicName() { return random_name.c_str(); }
const char* NoMusicName() { return no_music_name.c_str(); }

const char* BattleMenuDescription(int item) {
    // The range is checked before menu_texts is indexed. The design's text is tried first, and the
    // converted built-in one is the fallback.
    if (item < 0 || item >= kMenuDescriptions) return "";
    return CurrentDesignTextOr(kTextPause, item, menu_texts[item].c_str());
}

const char* ReplayText(int id) {
    if (id < 0 || id >= kReplayTextCount) return "";
    return CurrentDesignTextOr(kTextReplay, id, replay_texts[id].c_str());
}
