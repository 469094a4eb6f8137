// The maker's texts.
#include "maker/maker_texts.h"

#include <string>

#include "platform/platform.h"

static constexpr int kTextStages = 4;
static constexpr int kRowsPerStage = 11;

static const char* const kRowTexts[kTextStages][kRowsPerStage] = {
    {"自機の名前を入力します", "自機のタイプを選択します", "自機の色を選択します",
     "自機の移動速度を選択します", "自機の攻撃力を選択します", "自機のボム数を選択します"},
    {"弾の種類を選択します", "弾の発射間隔を選択します", "弾の発射速度を選択します",
     "弾の加速度を選択します", "弾の発射座標を選択します", "弾の発射角度を選択します",
     "発射中の変化角度を選択します", "移動時における発射角度変化の値です",
     "発射角度変化の最大値です", "発射角度変化の最小値です", "発射角度変化させる数です"},
    {"レーザーを使用するかどうかの確認です", "レーザーのサイズです", "レーザーの速さです"},
    {"オプションを使用するかどうかの確認です", "オプションのタイプを選択します",
     "オプションの設置座標の選択です", "オプションの発射間隔を選択します",
     "オプションの発射速度を選択します", "オプションの発射座標を選択します",
     "オプションの発射角度を選択します", "移動時における発射角度変化の値です",
     "発射角度変化の最大値です", "発射角度変化の最小値です", "ロックオンするかどうかの確認です"},
};
static const char* const kButtonTexts[2] = {"戻ります", "次に進みます"};
static const char* const kSaveTexts[2] = {"選択しなおします",
                                          "決定し発行します（ゲーム再起動後有効になります）"};
static const char* const kSaveFailed = "保存できませんでした";

static std::string row_texts[kTextStages][kRowsPerStage];
static std::string button_texts[2];
static std::string save_texts[2];
static std::string save_failed;

static std::string Convert(const char* utf8) {
    return utf8 == nullptr ? std::string() : platform::Utf8ToSjis(utf8);
}

void ConvertMakerTexts() {
    for (int s = 0; s < kTextStages; s++) {
        for (int t = 0; t < kRowsPerStage; t++) row_texts[s][t] = Convert(kRowTexts[s][t]);
    }
    for (int i = 0; i < 2; i++) {
        button_texts[i] = Convert(kButtonTexts[i]);
        save_texts[i] = Convert(kSaveTexts[i]);
    }
    save_failed = Convert(kSaveFailed);
}

const char* MakerRowText(int stage, int step) {
    if (stage < 0 || stage >= kTextStages || step < 0 || step >= kRowsPerStage) return "";
    return row_texts[stage][step].c_str();
}

const char* MakerButtonText(int cursor_kind) {
    if (cursor_kind < 1 || cursor_kind > 2) return "";
    return button_texts[cursor_kind - 1].c_str();
}

const char* MakerSaveText(int step) {
    if (step < 0 || step > 1) return "";
    return save_texts[step].c_str();
}

const char* MakerSaveFailedText() { return save_failed.c_str(); }
