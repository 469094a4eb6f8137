// The descriptions the title, help and option screens show in the description window.
#include "design/menu_texts.h"

#include <string>

#include "design/design_data.h"
#include "design/design_texts.h"
#include "platform/platform.h"

// Indexed by item; the Shift-JIS copies below are made from these.
static const char* const kTitleTexts[kTitleItems] = {
    "ゲームを開始します", "スコアとリプレイを閲覧します",
    "自機を作成します",   "自機の動作確認モードです、解除するにはcheck.iniを削除してください",
    "操作説明です",       "オプションモードに移行します",
    "終了します",
};

static const char* const kHelpTexts[kHelpItems] = {
    "基本操作の説明",
    "基本ルール説明",
    "ショットについての説明",
    "レーザーについての説明",
    "オプションユニットについての説明",
    "ボンバーについての説明",
    "バーストモードについての説明",
    "メニューに戻ります",
};

static const char* const kOptionTexts[kOptionItems] = {
    "残機の設定です",         "オートボムの設定です",     "デザインなどの設定です",
    "音量についての設定です", "キーボードの配置設定です", "ジョイパッドの変更設定です",
    "初期化します",           "メニューに戻ります",
};

// These stay empty until ConvertMenuTexts runs, so a description asked for before then is ""
// unless the design gives one.
static std::string title_texts[kTitleItems];
static std::string help_texts[kHelpItems];
static std::string option_texts[kOptionItems];

void ConvertMenuTexts() {
    for (int i = 0; i < kTitleItems; i++) title_texts[i] = platform::Utf8ToSjis(kTitleTexts[i]);
    for (int i = 0; i < kHelpItems; i++) help_texts[i] = platform::Utf8ToSjis(kHelpTexts[i]);
    for (int i = 0; i < kOptionItems; i++) option_texts[i] = platform::Utf8ToSjis(kOptionTexts[i]);
}

// The current design's text for the item, else the built-in one.
static const char* Description(DesignTextGroup group, const std::string* built_in, int count,
                               int item) {
    // An item outside the menu gives "" rather than nullptr, so callers can draw the result
    // without checking it.
    if (item < 0 || item >= count) return "";
    // The design's text is looked up on every call, so switching designs on the option screen
    // changes the descriptions at once.
    const char* given = CurrentDesignText(group, item);
    return given != nullptr ? given : built_in[item].c_str();
}

const char* TitleDescription(int item) {
    return Description(kTextTitle, title_texts, kTitleItems, item);
}

const char* HelpDescription(int item) {
    return Description(kTextHelp, help_texts, kHelpItems, item);
}

const char* OptionDescription(int item) {
    return Description(kTextOption, option_texts, kOptionItems, item);
}
