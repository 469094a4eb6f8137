// Screen designs (data/load/design.txt): every menu picture, position and glide of the title,
// selection, pause, score, maker, help and option screens, the help pages and the sound list.
// Three designs: "Nocturne" (teal night) and "Aurora" (violet dusk, mirrored arrangement) in
// Japanese, "English" (amber dawn).
#include <cmath>
#include <string>
#include <vector>

#include "content.h"
#include "fighter_art.h"
#include "output.h"
#include "text_art.h"
#include "ui_art.h"

namespace contentgen {
namespace {

// N formats one integer. P joins two with a comma, so P(90, 90) gives "90,90".
std::string N(int v) { return std::to_string(v); }
std::string P(int a, int b) { return N(a) + "," + N(b); }
// Joins a list with commas and no trailing comma. For example, {80, 120, 160} gives "80,120,160",
// and an empty list gives "".
std::string L(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + N(v[i]);
  return s;
}
// Pairs per item: both layers of an item share one position.
std::vector<int> Pairs(const std::vector<int>& per_item) {
  std::vector<int> out;
  // Each value is written twice in a row, so {80, 120} becomes {80, 80, 120, 120}. A list of n
  // items yields 2n numbers.
  for (int v : per_item) {
    out.push_back(v);
    out.push_back(v);
  }
  return out;
}
// first, first + step, and so on for n values. Steps(80, 40, 7) gives 80, 120, 160, 200, 240, 280,
// 320.
std::vector<int> Steps(int first, int step, int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(first + i * step);
  return v;
}
// n copies of value. Combined with Steps and Pairs, it builds the per-item x and y lists that the
// design text lists.
std::vector<int> Same(int value, int n) { return std::vector<int>(n, value); }

// Everything a design writes in words, so that one look can speak Japanese and another English.
struct HelpTopic {
  // HelpPages reads headings[i] for every page i, so each topic needs at least as many headings as
  // pages.
  std::vector<std::string> headings;  // one per page: a title, never a page number
  std::vector<std::vector<std::string>> pages;
};

// Japanese() and English() fill this by aggregate initialisation in member order. Reordering these
// members would shift their values into the wrong fields.
struct Words {
  std::string logo;
  std::vector<std::string> menu, pause, maker, help, option;
  std::string fighter_head, enemy_head, music_head;
  std::vector<HelpTopic> topics;  // in page-slot order; the spare slot is a topic of its own
  std::string descriptions;       // texts.txt; empty: the game's own (Japanese) texts
};

// One design's colours, noise seed, side of the screen and words. MakeDesign reads everything it
// draws from here.
struct Look {
  std::string name, dir;
  UiTheme theme;
  Color sky_top, sky_bottom, nebula;
  // Seeds both the nebula noise and the star generators, which use it with fixed offsets.
  uint32_t seed;
  bool mirrored;  // Aurora puts its menus on the other side
  const Words* words;
};

// The nebula only shows where the noise passes 0.45. For example, n = 0.7 gives k = 0.25 × 1.6 =
// 0.4, blended at 0.28. Star count scales with the area: 640 × 480 / 700 gives 438 stars. A star
// also gets a glow when rng.Int(0, 20) returns 0.
Image Sky(const Look& look, int w, int h, bool stars_only) {
  Image img(w, h);
  VerticalGradient(img, 0, 0, w, h, look.sky_top, look.sky_bottom);
  if (!stars_only) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float n = Fbm(look.seed, x * 0.006f, y * 0.009f, 5);
        float k = std::max(0.0f, n - 0.45f) * 1.6f;
        BlendPixel(img, x, y, look.nebula, k * 0.7f);
      }
  }
  // Offset from the noise seed, so the star draws have their own stream.
  Rng rng(look.seed + 5);
  for (int i = 0; i < w * h / 700; ++i) {
    float x = static_cast<float>(rng.Range(0, w)), y = static_cast<float>(rng.Range(0, h));
    float b = static_cast<float>(rng.Range(0.3, 1.0));
    if (rng.Int(0, 20) == 0) Glow(img, x, y, 4, WithAlpha(palette::kWhite, b * 0.7f), 2.0f);
    BlendPixel(img, static_cast<int>(x), static_cast<int>(y), palette::kWhite, b);
  }
  return img;
}

// The scrolling battle backdrop: 320 x 480, tiles vertically (top and bottom rows match).
Image BattleBack(const Look& look) {
  Image img(320, 480);
  // The same colour at both ends makes a flat fill. A vertical gradient would make the top and
  // bottom rows differ and break the tiling.
  VerticalGradient(img, 0, 0, 320, 480, look.sky_bottom, look.sky_bottom);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 320; ++x) {
      // Periodic in y: sample noise on a cylinder.
      float a = y / 480.0f * 6.2831853f;
      // The angle runs once around the circle over the 480 rows. Sampling at cos/sin of radius 1.6
      // makes row 479 sit beside row 0 in noise space, so the pattern wraps. The +10 moves the
      // sampled area away from the origin.
      float n = Fbm(look.seed + 9, x * 0.012f + std::cos(a) * 1.6f, std::sin(a) * 1.6f + 10, 4);
      BlendPixel(img, x, y, look.nebula, std::max(0.0f, n - 0.4f) * 1.2f);
    }
  // A faint grid of light lanes.
  for (int x = 0; x < 320; x += 40) Line(img, x + 0.5f, 0, x + 0.5f, 480, 1, WithAlpha(look.theme.accent, 0.12f));
  for (int y = 0; y < 480; y += 40) Line(img, 0, y + 0.5f, 320, y + 0.5f, 1, WithAlpha(look.theme.accent, 0.08f));
  Rng rng(look.seed + 21);
  // 140 fixed stars placed inside the 320 × 480 picture.
  for (int i = 0; i < 140; ++i) {
    int x = rng.Int(0, 319), y = rng.Int(0, 479);
    BlendPixel(img, x, y, palette::kWhite, static_cast<float>(rng.Range(0.3, 0.9)));
  }
  // Every pixel is made opaque, so the scrolling backdrop never lets anything behind it show
  // through.
  for (auto& c : img.px) c.a = 1.0f;
  return img;
}

// The battle frame: opaque side panels around the transparent 320-pixel field.
Image BattleFrame(const Look& look) {
  // The field's columns 160 to 479 are cleared so the battle shows through. They are cleared again
  // at the end because the edge glows spill into them.
  Image img = Sky(look, 640, 480, false);
  for (int y = 0; y < 480; ++y)
    for (int x = 160; x < 480; ++x) img.At(x, y) = {0, 0, 0, 0};
  // Side 0 is the left panel (x 0 to 160) and side 1 the right (x 480 to 640). The accent lines
  // sit on the inner edges at 158.5 and 481.5.
  for (int side = 0; side < 2; ++side) {
    int x0 = side ? 480 : 0;
    FillRect(img, x0, 0, x0 + 160, 480, WithAlpha(look.theme.panel, 0.55f));
    float edge = side ? 481.5f : 158.5f;
    Line(img, edge, 0, edge, 480, 3, look.theme.accent);
    // A glow of radius 200 reaches well into the field. This is why the field is cleared a second
    // time after the panels are drawn.
    Glow(img, edge, 240, 200, WithAlpha(look.theme.accent, 0.15f), 2.0f);
  }
  for (int y = 0; y < 480; ++y)
    for (int x = 160; x < 480; ++x) img.At(x, y) = {0, 0, 0, 0};
  return img;
}

// The logo at full size (460 x 170) for the prompt page, or at 2/3 for the menu page.
Image TitleLogo(const Look& look, bool small = false) {
  // Every size and position goes through S, which rounds after scaling. At 2/3, S(460) = 307,
  // S(170) = 113 and S(72) = 48, so the small logo keeps its proportions.
  const float k = small ? 2.0f / 3.0f : 1.0f;
  auto S = [k](float v) { return static_cast<int>(v * k + 0.5f); };
  Image img(S(460), S(170));
  TextStyle big;
  big.size = S(72);
  big.bold = true;
  big.color = look.theme.hot;
  big.outline = Scale(look.theme.accent, 0.5f);
  big.outline_width = 2;
  big.glow = look.theme.accent;
  // Centred on half the full width (230), so the title stays centred at either scale.
  DrawTextCentred(img, S(230), S(60), look.words->logo, big);
  TextStyle sub;
  sub.size = S(22);
  sub.color = look.theme.ink;
  sub.glow = look.theme.accent;
  DrawTextCentred(img, S(230), S(122), "- vagrant beacon -", sub);
  Line(img, S(60), S(146), S(400), S(146), 2, WithAlpha(look.theme.accent, 0.8f));
  return img;
}

// The title menu's frame: the item panel beside a smaller logo, one picture so that the logo
// shows on the menu page only and never runs under a frame of the other menu screens.
Image MenuFrame(const Look& look) {
  // The panel and the logo swap sides when the look is mirrored: the panel at x 20 with the logo
  // on the right, or the panel at x 320 with the logo on the left.
  Image img(600, 330);
  const bool m = look.mirrored;
  DrawPanel(img, m ? 20 : 320, 5, 260, 320, look.theme, 0.55f);
  Image logo = TitleLogo(look, true);
  // Centres the 307-pixel small logo in a 290-pixel column. (290 - 307) / 2 truncates to -8, so it
  // lands at x 2, or x 302 when mirrored.
  Blit(img, logo, (m ? 310 : 10) + (290 - logo.w) / 2, 90, 0.9f);
  return img;
}

// Draws bold text centred on the picture, with an optional panel behind it. Most of the design's
// labels and headings come from here.
Image TextPicture(const std::string& text, int w, int h, const UiTheme& theme, int size, bool panel) {
  Image img(w, h);
  if (panel) DrawPanel(img, 0, 0, w, h, theme, 0.8f);
  TextStyle st;
  st.size = size;
  st.bold = true;
  st.color = theme.hot;
  st.glow = theme.accent;
  DrawTextCentred(img, w / 2, h / 2, text, st);
  return img;
}

// A rounded square inset by 2 pixels. The stroke at 2.5 puts the 2-pixel outline on whole pixels.
Image Cursor(int size, const UiTheme& theme) {
  Image img(size, size);
  FillRoundRect(img, 2, 2, size - 2.0f, size - 2.0f, 8, WithAlpha(theme.panel, 0.5f));
  StrokeRoundRect(img, 2.5f, 2.5f, size - 2.5f, size - 2.5f, 8, 2.0f, theme.accent);
  return img;
}

// kind 0 draws a note, 1 a die face, and anything else a crossed-out note. MakeDesign passes 0, 1
// and 2 for the music, random and no-music pictures.
Image MusicIcon(int kind, const UiTheme& theme) {
  Image img(48, 48);
  DrawPanel(img, 4, 4, 40, 40, theme, 0.6f);
  if (kind == 0) {  // a note
    FillEllipse(img, 20, 32, 6, 4.5f, theme.hot);
    Line(img, 25, 32, 25, 12, 2.2f, theme.hot);
    Line(img, 25, 12, 33, 17, 2.2f, theme.hot);
  } else if (kind == 1) {  // random: a die face
    for (int k = 0; k < 5; ++k) {
      const float pts[5][2] = {{16, 16}, {32, 16}, {24, 24}, {16, 32}, {32, 32}};
      FillCircle(img, pts[k][0], pts[k][1], 3, theme.hot);
    }
  } else {  // none: a crossed note
    FillEllipse(img, 20, 32, 6, 4.5f, WithAlpha(theme.ink, 0.5f));
    Line(img, 25, 32, 25, 12, 2.2f, WithAlpha(theme.ink, 0.5f));
    Line(img, 12, 12, 36, 36, 3, palette::kRed);
  }
  return img;
}

// A help page: heading and a few lines of text on an opaque panel; a topic of several pages
// numbers its pages in the corner ("PAGE 2/4"), the heading stays a title.
Image HelpPage(const std::string& heading, const std::vector<std::string>& lines, const Look& look,
               int page, int pages) {
  // Body lines sit 26 pixels apart from y 56, so the longest pages (8 lines) end at 56 + 7 × 26 =
  // 238, above the page number at 276. page is zero-based and is shown plus one.
  Image img(400, 300);
  VerticalGradient(img, 0, 0, 400, 300, Mix(look.theme.panel, look.sky_top, 0.3f), look.theme.panel);
  StrokeRoundRect(img, 1.5f, 1.5f, 398.5f, 298.5f, 4, 2, look.theme.accent);
  TextStyle h;
  h.size = 20;
  h.bold = true;
  h.color = look.theme.hot;
  h.glow = look.theme.accent;
  DrawText(img, 16, 12, heading, h);
  Line(img, 16, 42, 384, 42, 1.5f, WithAlpha(look.theme.accent, 0.7f));
  TextStyle body;
  body.size = 15;
  body.color = look.theme.ink;
  for (size_t i = 0; i < lines.size(); ++i) DrawText(img, 20, 56 + static_cast<int>(i) * 26, lines[i], body);
  if (pages > 1) {
    TextStyle foot;
    foot.size = 12;
    foot.color = WithAlpha(look.theme.ink, 0.6f);
    DrawText(img, 318, 276, "PAGE " + N(page + 1) + "/" + N(pages), foot);
  }
  // Forced opaque, like the battle backdrop, so nothing behind a help page shows through.
  for (auto& c : img.px) c.a = 1.0f;
  return img;
}

// Flattens the topics in order. A page's index in this vector is its number in help.txt, and each
// topic's pages stay consecutive. In the Japanese words, for example, the controls take pages 0 to
// 3 and the rules start at 4.
std::vector<Image> HelpPages(const Look& look) {
  std::vector<Image> out;
  for (const HelpTopic& topic : look.words->topics) {
    const int pages = static_cast<int>(topic.pages.size());
    for (int i = 0; i < pages; ++i) out.push_back(HelpPage(topic.headings[i], topic.pages[i], look, i, pages));
  }
  return out;
}

// The description window's texts of the English design (texts.txt beside its design file).
// ASCII only: the file is Shift-JIS.
std::string EnglishDescriptions() {
  // Each group's texts are numbered from 1 under its key, so the first title text is written as
  // title1=... and the first pause text as pause1=....
  const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {"title",
       {"Start a battle: pick a fighter, an enemy and a tune", "See the top ten scores of each enemy and watch their replays",
        "Build your own fighter", "Try fighters and enemies; delete check.ini to leave it for good",
        "How to play", "Settings: stock, design, volume, keys and joypad", "Quit the game"}},
      {"help",
       {"Moving, shooting and the other keys", "How a battle is won and scored", "About the shot",
        "About the laser", "About the option units", "About the bomber", "About the burst",
        "Back to the title"}},
      {"option",
       {"How many lives a battle starts with", "A bomb goes off by itself when you are hit",
        "The screen design and the HUD layout", "Music and sound effect volumes",
        "The keyboard layout", "The joypad's buttons", "Back to the default settings",
        "Save and go back to the title"}},
      {"pause", {"Back to the battle", "Start the battle again", "Back to the title"}},
      {"maker_body",
       {"Name your fighter", "Pick the body", "Pick the colour", "Pick the moving speed",
        "Pick the attack power", "Pick the number of bombs"}},
      {"maker_shot",
       {"Pick the shot", "Pick the firing interval", "Pick the shot speed",
        "Pick the acceleration", "Pick where each shot leaves", "Pick each shot's angle",
        "Pick how each shot turns in flight", "How far the shots swing as you move",
        "The largest swing", "The smallest swing", "How many shots swing"}},
      {"maker_laser", {"Use a laser or not", "The laser's width", "The laser's speed"}},
      {"maker_option",
       {"Use option units or not", "Pick the option type", "Pick where the options sit",
        "Pick the options' firing interval", "Pick the options' shot speed",
        "Pick where their shots leave", "Pick their shots' angles",
        "How far their shots swing as you move", "The largest swing", "The smallest swing",
        "Lock on to the enemy or not"}},
      {"maker_save", {"Go back and change something", "Save the fighter; it joins the fighter selection at once"}},
      {"replay",
       {"REPLAY", "Go on watching", "Back to the scores",
        "The game has changed since this replay was kept: it stops here",
        "UP/DOWN: choose a row   SHOT: watch its replay"}},
  };
  // The header starts with #; every other line is key=text.
  std::string t = "# Description texts of this design (key=text; see docs/content.md)\n";
  for (const auto& [key, texts] : groups)
    for (size_t i = 0; i < texts.size(); ++i) t += key + N(static_cast<int>(i) + 1) + "=" + texts[i] + "\n";
  // Three single texts with no numbers follow the numbered groups.
  t += "maker_back=Back\nmaker_next=Next\nmaker_save_failed=The fighter could not be saved\n";
  return t;
}

// A function-local static outlives every Look that points at it. Its initialiser follows Words'
// member order, from logo through topics. The empty last field means the designs using these words
// write no texts.txt.
const Words& Japanese() {
  static const Words w = {
      "翠門 TELUM",
      {"バトル開始", "スコア閲覧", "自機メーカー", "テストバトル", "ヘルプ", "オプション", "終了"},
      {"再開する", "やり直す", "メニューに戻る"},
      {"名前", "タイプ", "カラー", "移動速度", "攻撃力", "ボム数",
       "弾の種類", "発射間隔", "弾速", "加速度", "発射座標", "発射角度", "変化角度", "振れ幅", "最大角度", "最小角度", "振れる数",
       "レーザー", "サイズ", "速さ",
       "オプション", "タイプ", "設置座標", "発射間隔", "弾速", "発射座標", "発射角度", "振れ幅", "最大角度", "最小角度", "ロックオン"},
      {"基本操作", "ルール", "ショット", "レーザー", "オプション", "ボンバー", "バースト", "戻る"},
      {"残機", "オートボム", "デザイン", "音量", "キー配置", "ジョイパッド", "初期化", "戻る"},
      "自機選択 - SELECT FIGHTER",
      "敵選択 - SELECT ENEMY",
      "曲選択 - SELECT MUSIC",
      {
          {{"基本操作  移動", "基本操作  ショット", "基本操作  ボム", "基本操作  その他のキー"},
           {{"方向キーで自機を移動します。", "ショットを押し続けると低速の集中モードに", "なります（10フレーム以上）。", "集中モードでは移動が半分の速さになります。", "自機は画面の枠の中だけを動けます。"},
            {"ショット: 左 Shift キー（TYPE B: S キー）", "押し続けると集中モードになり、", "レーザーとオプションが働きます。", "オート: Z キー（TYPE B: F キー）", "オート中は押さなくても撃ち続けます。"},
            {"ボム: X キー（TYPE B: D キー）", "画面の敵弾をアイテムに変えます。", "発動中は200フレームの間無敵です。", "ボムの数は自機ごとに決まっています。", "オートボムを ON にすると、被弾した瞬間に", "ボムが残っていれば自動で発動します。"},
            {"バースト: C キー（TYPE B: Z キー）", "ポーズ: ESC キー", "キー配置（TYPE A・B）とジョイパッドは", "オプション画面で変更できます。", "テストバトル（制作者向け）:", "1〜5 キーで処理速度、スペースで無敵の切替", "H：当たり判定　PgUp/PgDn：体力区間の練習", "F12 キーで screenshots に画面を保存します"}}},
          {{"ルール  目的", "ルール  部位", "ルール  フェーズ", "ルール  アイテム", "ルール  スコア"},
           {{"自機・敵・曲を選んでボスと戦います。", "ボスの体力をゼロにすれば勝利です。", "残機がなくなるとゲームオーバーです。", "残機の数はオプション画面で決められます。"},
            {"ボスはいくつもの部位からできています。", "体力が減ると部位が壊れて外れます。", "重い部位が外れるとボスが速くなります。", "本体が壊れるとボスの負けです。"},
            {"体力が区切りを越えると攻撃が変わります。", "その瞬間、画面の敵弾はすべて消えます。", "後半ほど弾幕が濃くなります。", "ボスによってはボムや無敵の間", "攻撃を受け付けないバリアを張ります。"},
            {"ボムやバーストで消した弾はアイテムになります。", "近づくと自機に吸い寄せられます。", "連続で取るほど得点が上がります。"},
            {"敵ごとに上位10位の記録が残ります。", "スコア閲覧で記録を見られます。", "印の付いた記録はリプレイを見られます。", "リザルト画面でスコア・時間・残機・", "ボムの使用数・順位を確認できます。", "撃破ボーナスは残機を減らさずに", "勝つと大きく加算されます。"}}},
          {{"ショット"}, {{"16本の弾道から同時に発射します。", "下に動くと外側の弾道が広がります。", "左右に動くと弾道が振れます。", "バースト中は弾が2倍の速さで", "2倍の幅に広がります。"}}},
          {{"レーザー"}, {{"集中モードで前方にレーザーを照射します。", "最初に当たった部位で止まります。", "毎フレーム大きなダメージを与えます。", "バースト中は2倍の速さで伸びます。"}}},
          {{"オプションユニット"}, {{"集中モードで左右に展開します。", "ロックオン型は敵を狙い続けます。", "スイープ型は扇状に撃ち分けます。", "自機メーカーで位置と角度を決められます。"}}},
          {{"ボンバー"}, {{"発動すると敵弾がアイテムに変わります。", "発動中は無敵になります。", "ガード型のボスは発動中", "ダメージを受けなくなります。"}}},
          {{"（予備）"}, {{"このページは表示されません。"}}},
          {{"バースト  ゲージ", "バースト  発動", "バースト  強化", "バースト  レベル", "バースト  弾消し", "バースト  時間"},
           {{"敵に攻撃を当てるとゲージが溜まります。", "ボムが最大数より少ないと、満タンの", "ゲージはボム1つに変わります。", "ボムが最大数ならゲージは満タンのまま", "バーストに使えます。"},
            {"バースト: C キー（TYPE B: Z キー）", "ゲージが満タンでなくても、ボムを1つ", "使って発動できます。", "自機の周りに時間のリングが現れ、", "時間が切れるとバーストは終わります。"},
            {"バースト中は移動が1.5倍の速さになり、", "弾とレーザーが強化されます。", "攻撃力はレベルに応じて上がります。"},
            {"バースト中にゲージが満タンでもう一度", "押すとレベルが上がります（最大3）。", "レベル3か、満タンでない時に押すと", "バーストは解除されます。"},
            {"発動・レベルアップ・解除のたびに", "画面の敵弾が消えます。", "バースト中は自機の弾・レーザー・機体が", "敵弾を打ち消します。"},
            {"1回目のバーストは600フレーム続きます。", "使うたびに50フレームずつ短くなり、", "6回目からは350フレームです。", "ゲージの使い方が勝負の鍵です。"}}},
      },
      ""};
  return w;
}

// The same layout as Japanese(). The last field is filled here, so the English design also writes
// its texts.txt.
const Words& English() {
  static const Words w = {
      "TELUM",
      {"START BATTLE", "SCORES", "FIGHTER MAKER", "TEST BATTLE", "HELP", "OPTIONS", "QUIT"},
      {"RESUME", "RETRY", "BACK TO MENU"},
      {"Name", "Type", "Colour", "Speed", "Power", "Bombs",
       "Shot type", "Interval", "Shot speed", "Acceleration", "Muzzle", "Angle", "Angle step", "Swing", "Max angle", "Min angle", "Swing steps",
       "Laser", "Size", "Speed",
       "Option", "Type", "Position", "Interval", "Shot speed", "Muzzle", "Angle", "Swing", "Max angle", "Min angle", "Lock-on"},
      {"CONTROLS", "RULES", "SHOT", "LASER", "OPTION UNITS", "BOMBER", "BURST", "BACK"},
      {"STOCK", "AUTO BOMB", "DESIGN", "VOLUME", "KEYS", "JOYPAD", "DEFAULTS", "BACK"},
      "SELECT FIGHTER",
      "SELECT ENEMY",
      "SELECT MUSIC",
      {
          {{"Controls: moving", "Controls: shot", "Controls: bomb", "Controls: other keys"},
           {{"The cursor keys move your fighter.", "Hold Shot for 10 frames or more for", "focus mode: you move at half speed.", "Your fighter stays inside the play field."},
            {"Shot: left Shift (TYPE B: S)", "Hold it for focus mode: the laser", "and the option units join in.", "Auto: Z (TYPE B: F)", "While Auto is on, you keep firing."},
            {"Bomb: X (TYPE B: D)", "Turns the enemy bullets into items.", "You are invulnerable for 200 frames.", "Each fighter has its own bomb count.", "With AUTO BOMB on, a bomb goes off by", "itself when you are hit with one left."},
            {"Burst: C (TYPE B: Z)", "Pause: Esc", "The key layout (TYPE A / B) and the", "joypad are set under OPTIONS.", "Test battle (for content makers):", "1 to 5 game speed, Space invulnerable,", "H hit areas, F5 reload, PgUp/PgDn practice,", "F12 saves the screen in screenshots/"}}},
          {{"Rules: the goal", "Rules: parts", "Rules: phases", "Rules: items", "Rules: score"},
           {{"Pick a fighter, an enemy and a tune,", "then fight that one boss.", "Bring its hit points to zero to win.", "When your stock runs out, the game is over.", "Set the stock under OPTIONS."},
            {"A boss is built from several parts.", "As its hit points fall, parts break off.", "When a heavy part falls off,", "the boss moves faster.", "When its body breaks, the boss is beaten."},
            {"When the hit points pass a mark,", "the attack changes and every enemy", "bullet on the screen vanishes.", "Later phases are denser. Some bosses", "guard themselves during your bombs."},
            {"Bullets cleared by a bomb or a burst", "become items.", "Come near and they fly to you.", "Take them one after another for more points."},
            {"Each enemy keeps its top ten scores;", "see them under SCORES.", "Marked rows replay their battles.", "The result screen shows your run's", "score, time, lives, bombs and rank.", "Beat a boss without losing a life", "for a large defeat bonus."}}},
          {{"Shot"}, {{"Fires along 16 lines at once.", "Moving down spreads the outer lines.", "Moving left or right swings them.", "During a burst your shots fly twice", "as fast and twice as wide."}}},
          {{"Laser"}, {{"In focus mode a laser fires ahead.", "It stops at the first part it meets", "and deals heavy damage every frame.", "During a burst it grows twice as fast."}}},
          {{"Option units"}, {{"In focus mode they unfold left and right.", "Lock-on units keep aiming at the enemy.", "Sweep units fire in a fan.", "Set their places and angles in the maker."}}},
          {{"Bomber"}, {{"A bomb turns enemy bullets into items.", "You are invulnerable while it lasts.", "Guarding bosses take no damage", "while it lasts."}}},
          {{"(spare)"}, {{"This page is never shown."}}},
          {{"Burst: the gauge", "Burst: starting", "Burst: power", "Burst: levels", "Burst: clearing", "Burst: time"},
           {{"Hitting the enemy fills the gauge.", "With fewer bombs than the most you can", "hold, a full gauge becomes a bomb.", "With every bomb in stock, the full gauge", "waits for a burst."},
            {"Burst: C (TYPE B: Z)", "Without a full gauge, a burst costs", "one bomb.", "A ring of time circles your fighter;", "when it runs out, the burst ends."},
            {"During a burst you move 1.5 times as", "fast and your shots and laser grow", "stronger; the higher the level,", "the stronger they are."},
            {"Press Burst again with a full gauge", "to raise the level (up to 3).", "At level 3, or without a full gauge,", "pressing it ends the burst."},
            {"Starting, raising and ending a burst", "clears the enemy bullets on screen.", "During a burst your shots, laser and", "ship cancel the enemy bullets."},
            {"The first burst lasts 600 frames.", "Each one after is 50 frames shorter,", "down to 350 from the sixth on.", "Spend the gauge wisely."}}},
      },
      EnglishDescriptions()};
  return w;
}

// Builds design.txt as one text, section by section, with each picture written to a PNG beside it.
// The same keys (pos, size, select, ini_x, set_x) recur across sections, so only their place in
// the text sets them apart. The item counts match the word lists: 7 menu rows, 3 pause rows, 8
// help rows and 8 option rows.
void MakeDesign(const Look& look) {
  const std::string d = "data/design/" + look.dir + "/";
  const UiTheme& th = look.theme;
  // Writes the picture and returns the path that the design text then names, for example
  // data/design/nocturne/title.png.
  auto save = [&](const std::string& file, const Image& img) {
    SavePng(d + file, img);
    return d + file;
  };
  const bool m = look.mirrored;
  std::string t;
  // Title section.
  t += "name=" + look.name + "\n";
  // A 460-pixel logo at x 90 is centred on the 640-pixel screen: (640 - 460) / 2 = 90.
  t += "title=" + save("title.png", TitleLogo(look)) + "\npos=" + P(90, 90) + "\n";
  t += "back=" + save("title_back.png", Sky(look, 640, 480, false)) + "\nsize=" + P(640, 480) + "\n";
  // the prompt names the keys: Shift is Shot and Z is Auto (Burst in TYPE B); either answers it
  t += "push=" + save("push.png", TextPicture("PRESS SHOT (SHIFT / Z)", 360, 40, th, 22, false)) +
       "\npos=" + P(140, 330) + "\n";
  t += "menu=" + save("menu_frame.png", MenuFrame(look)) + "\npos=" + P(20, 55) + "\n";
  t += "back=" + save("menu_back.png", Sky(look, 640, 480, false)) + "\nsize=" + P(640, 480) + "\n";
  const Words& w = *look.words;
  t += "select=" + save("menu_items.png", MenuCells(w.menu, 220, 34, th, 18)) + "\nside=0\nsize=" + P(220, 34) + "\n";
  // Items glide from x 660 (past the right edge) to x 360, or when mirrored from x -240 to x 60.
  // ini_y equals set_y, so the movement is purely horizontal. Each list is paired, giving 14
  // numbers for 7 items.
  int set_x = m ? 60 : 360;
  t += "ini_x=" + L(Pairs(Same(m ? -240 : 660, 7))) + "\n";
  t += "ini_y=" + L(Pairs(Steps(80, 40, 7))) + "\n";
  t += "set_x=" + L(Pairs(Same(set_x, 7))) + "\n";
  t += "set_y=" + L(Pairs(Steps(80, 40, 7))) + "\n";
  // The text panel starts at y 490, below the 480-pixel screen, and rises to y 436.
  t += "text=" + save("text.png", Panel(600, 36, th, 0.85f)) + "\nini=" + P(20, 490) + "\nset=" + P(20, 436) + "\n";
  // Selection section.
  t += "back=" + save("battle_back.png", BattleBack(look)) + "\n";
  t += "wind=" + save("battle_frame.png", BattleFrame(look)) + "\n";
  t += "size=480\nspd=" + N(m ? 2 : 1) + "\n";
  // Fighters and enemies: 6 x 4 cells of 52 pixels inside the 320-pixel field, room for 24
  // of each (the maker adds fighters); the tunes keep their larger 3 x 2 cells.
  std::string cell = save("cursor_small.png", Cursor(48, th));
  std::string cursor = save("cursor.png", Cursor(64, th));
  // icon is the cell picture's size, row and line the columns and rows, x and y the first cell,
  // step the spacing in both directions, and name_x and name_y the place of the name text.
  struct Grid {
    int icon, row, line, x, y, step, name_x, name_y;
  };
  // Every grid has the same shape: a heading picture at (170, 60), then the cell picture and its
  // layout, then where the selected entry's name goes.
  auto grid = [&](const std::string& key, const std::string& heading_text, const std::string& frame,
                  const Grid& g) {
    std::string s = key + "=" + save(key + "_head.png", TextPicture(heading_text, 300, 40, th, 20, true)) + "\n";
    s += "pos=" + P(170, 60) + "\n";
    s += "select=" + frame + "\nsize=" + N(g.icon) + "\nrow=" + N(g.row) + "\nline=" + N(g.line) + "\n";
    s += "pos=" + P(g.x, g.y) + "\ninterval=" + P(g.step, g.step) + "\n";
    s += "name=" + P(g.name_x, g.name_y) + "\n";
    return s;
  };
  // Aurora shows the cursor's name above its cells, the others below
  const int cells_y = m ? 170 : 150;
  // Unmirrored, the name sits below the four rows: 150 + 3 × 52 + 38 = 344. Mirrored, it sits at y
  // 118, above cells that start at y 170.
  const int name_y = m ? 118 : cells_y + 3 * 52 + 38;
  // 6 columns by 4 rows at 52-pixel steps gives 24 cells each for fighters and enemies.
  t += grid("fighter", w.fighter_head, cell, {40, 6, 4, 190, cells_y, 52, 176, name_y});
  t += grid("enemy", w.enemy_head, cell, {42, 6, 4, 190, cells_y, 52, 176, name_y});
  // The tunes use 3 × 2 cells at 80-pixel steps with the larger 64-pixel cursor.
  t += grid("bgm", w.music_head, cursor, {48, 3, 2, 240, 170, 80, 200, 330});
  t += "music=" + save("music.png", MusicIcon(0, th)) + "\n";
  t += "randam=" + save("random.png", MusicIcon(1, th)) + "\n";
  t += "not=" + save("nomusic.png", MusicIcon(2, th)) + "\n";
  // Pause section.
  {
    // The pause, game-over and defeat banners are 240 × 48 each. The defeat banner uses a smaller
    // font size (26) so the longer text fits.
    std::vector<Image> cells = {TextPicture("PAUSE", 240, 48, th, 30, true), TextPicture("GAME OVER", 240, 48, th, 30, true),
                                TextPicture("ENEMY DEFEATED", 240, 48, th, 26, true)};
    t += "pause=" + save("pause.png", Tile(cells, 1)) + "\npos=" + P(200, 120) + "\nsize=" + P(240, 48) + "\n";
    t += "select=" + save("pause_items.png", MenuCells(w.pause, 200, 32, th, 17)) +
         "\nsize=" + P(200, 32) + "\n";
    // Three items glide in from x 660, or x -220 when mirrored, to x 220, on rows 210, 254 and
    // 298.
    t += "ini_x=" + L(Pairs(Same(m ? -220 : 660, 3))) + "\nini_y=" + L(Pairs(Steps(210, 44, 3))) + "\n";
    t += "set_x=" + L(Pairs(Same(220, 3))) + "\nset_y=" + L(Pairs(Steps(210, 44, 3))) + "\n";
  }
  // Score section: ten row plates gliding in.
  {
    // Score rows are not paired: one layer per row, so each list holds exactly ten numbers.
    t += "score=" + save("score_row.png", Panel(360, 34, th, 0.8f)) + "\n";
    t += "ini_x=" + L(Same(m ? -380 : 660, 10)) + "\nini_y=" + L(Steps(40, 40, 10)) + "\n";
    t += "set_x=" + L(Same(140, 10)) + "\nset_y=" + L(Steps(40, 40, 10)) + "\n";
    t += "number=" + save("score_digits.png", GlyphStrip("0123456789", 14, 22, th.hot, th.accent, 20)) + "\n";
    t += "size=" + P(14, 22) + "\npos=" + P(330, 6) + "\nside=1\n";
    std::vector<Image> ranks;
    // One rank label per score row, tiled into one picture of 56 × 22 cells.
    const char* names[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (const char* n : names) ranks.push_back(TextPicture(n, 56, 22, th, 16, false));
    t += "rank=" + save("rank.png", Tile(ranks, 10)) + "\nsize=" + P(56, 22) + "\npos=" + P(10, 6) + "\n";
  }
  // Making section: items on the right panel, values on the left, the preview in the middle.
  {
    t += "making=" + save("making_head.png", TextPicture("FIGHTER MAKER", 150, 30, th, 16, true)) + "\npos=" + P(5, 38) + "\n";
    // An opaque panel everywhere except the field (x 160 to 479, y 10 to 469), where the stage
    // picture shows through.
    Image back(640, 480);
    FillRect(back, 0, 0, 640, 480, WithAlpha(th.panel, 1.0f));
    for (int y = 10; y < 470; ++y)
      for (int x = 160; x < 480; ++x) back.At(x, y) = {0, 0, 0, 0};
    StrokeRoundRect(back, 158.5f, 8.5f, 481.5f, 471.5f, 3, 2, th.accent);
    t += "back=" + save("maker_back.png", back) + "\n";
    Image stage = BattleBack(look);
    // Takes the top 460 rows of the 480-row backdrop to fit the field inside the frame.
    Image stage_cut(320, 460);
    for (int y = 0; y < 460; ++y)
      for (int x = 0; x < 320; ++x) stage_cut.At(x, y) = stage.At(x, y);
    t += "stage=" + save("maker_stage.png", stage_cut) + "\n";
    t += "step=" + save("maker_steps.png", MenuCells({"BODY", "SHOT", "LASER", "OPTION", "SAVE"}, 150, 22, th, 13)) +
         "\nsize=" + P(150, 22) + "\n";
    // The x list has ten single values. The y list pairs five rows (76 to 172), which also gives
    // ten, one per step label layer.
    t += "x=" + L(Same(5, 10)) + "\ny=" + L(Pairs(Steps(76, 24, 5))) + "\n";
    t += "select=" + save("maker_items.png", MenuCells(w.maker, 150, 24, th, 14)) + "\nside=0\nsize=" + P(150, 24) + "\n";
    t += "speed=" + save("maker_speed.png", MenuCells({"SLOW", "NORMAL", "FAST"}, 72, 22, th, 12)) + "\nsize=" + P(72, 22) + "\n";
    t += "power=" + save("maker_power.png", MenuCells({"LOW", "MIDDLE", "HIGH"}, 72, 22, th, 12)) + "\nsize=" + P(72, 22) + "\n";
    t += "shot=" + save("maker_shot.png", MenuCells({"SOLID", "BEAM"}, 72, 22, th, 12)) + "\nsize=" + P(72, 22) + "\n";
    t += "use=" + save("maker_use.png", MenuCells({"USE", "NOT USE", "-"}, 72, 22, th, 12)) + "\nsize=" + P(72, 22) + "\n";
    t += "laser=" + save("maker_laser.png", MenuCells({"SMALL", "MIDDLE", "LARGE"}, 72, 22, th, 12)) + "\nsize=" + P(72, 22) + "\n";
    Image map = Panel(150, 150, th, 0.6f);
    t += "map=" + save("maker_map.png", map) + "\nex_rate=200\n";
    t += "pointa=" + save("maker_pointer.png", GlyphStrip("0123456789ABCDEF", 16, 16, palette::kAmber, palette::kAmber, 12)) +
         "\nsize=" + P(16, 16) + "\n";
    // A 16 × 40 upward arrow: a shaft from y 38 to y 8, capped by a triangle with its tip at y 1.
    Image arrow(16, 40);
    Line(arrow, 8, 38, 8, 8, 2, th.hot);
    FillPolygon(arrow, {8, 1, 14, 11, 2, 11}, th.hot);
    t += "arrow=" + save("maker_arrow.png", arrow) + "\n";
    t += "direction=" + save("maker_direction.png", MenuCells({"BACK", "NEXT"}, 72, 24, th, 13)) + "\nsize=" + P(72, 24) + "\n";
    // BACK and NEXT slide in from x 660 to x 486 and x 562 on row 398.
    t += "ini_x=" + L(Pairs({660, 660})) + "\nini_y=" + L(Pairs({398, 398})) + "\n";
    t += "set_x=" + L(Pairs({486, 562})) + "\nset_y=" + L(Pairs({398, 398})) + "\n";
    t += "last=" + save("maker_last.png", MenuCells({"BACK", "SAVE"}, 72, 24, th, 13)) + "\nsize=" + P(72, 24) + "\n";
    // BACK and SAVE stack at x 524 on rows 200 and 240.
    t += "ini_x=" + L(Pairs({660, 660})) + "\nini_y=" + L(Pairs({200, 240})) + "\n";
    t += "set_x=" + L(Pairs({524, 524})) + "\nset_y=" + L(Pairs({200, 240})) + "\n";
    t += "number=" + save("maker_digits.png", GlyphStrip("0123456789", 14, 20, th.hot, th.accent, 16)) + "\nsize=" + P(14, 20) + "\n";
    // n items glide from x 660 to x 486 on rows 30 pixels apart from y 40. group(11), for example,
    // uses rows 40 to 340.
    auto group = [&](int n) {
      std::string s = "ini_x=" + L(Pairs(Same(660, n))) + "\nini_y=" + L(Pairs(Steps(40, 30, n))) + "\n";
      s += "set_x=" + L(Pairs(Same(486, n))) + "\nset_y=" + L(Pairs(Steps(40, 30, n))) + "\n";
      return s;
    };
    const int vx[3] = {6, 82, 6};
    // Three value positions: the first two side by side at x 6 and x 82 on row y, the third under
    // the first at y + 26. Pairing makes six numbers per list.
    auto values = [&](const std::string& key, int y) {  // three values, pairs per value
      return key + "_x=" + L(Pairs({vx[0], vx[1], vx[2]})) + "\n" + key + "_y=" + L(Pairs({y, y, y + 26})) + "\n";
    };
    auto two = [&](const std::string& key, int y) {
      return key + "_x=" + L(Pairs({6, 82})) + "\n" + key + "_y=" + L(Pairs({y, y})) + "\n";
    };
    // The group sizes 6, 11, 3 and 11 match the maker's body, shot, laser and option items: 31
    // entries in each words list, in that order.
    t += group(6);
    t += "name=" + P(10, 300) + "\nmap=" + P(80, 360) + "\n";
    t += values("speed", 300) + values("power", 300);
    t += "bomb=" + P(10, 300) + "\nside=1\n";
    t += group(11);
    t += two("type", 300) + values("interval", 300) + values("speed", 300);
    t += "accel=" + P(10, 300) + "\nside=1\nmap=" + P(80, 360) + "\n";
    t += group(3);
    t += two("laser", 300) + values("size", 300) + values("speed", 300);
    t += group(11);
    t += two("option", 300);
    t += "map=" + P(80, 360) + "\n";
    t += values("interval", 300) + values("speed", 300) + two("lock_on", 300);
  }
  // Help section.
  {
    // The help frame sits at x 210, or at x 10 when mirrored, opposite the item list.
    t += "help=" + save("help_frame.png", Panel(420, 320, th, 0.5f)) + "\npos=" + P(m ? 10 : 210, 60) + "\n";
    t += "select=" + save("help_items.png", MenuCells(w.help, 170, 30, th, 16)) + "\nside=0\nsize=" + P(170, 30) + "\n";
    // Items glide from x -200 to x 20, or when mirrored from x 660 to x 450, on 8 rows from y 70
    // to y 350.
    int hx = m ? 450 : 20;
    t += "ini_x=" + L(Pairs(Same(m ? 660 : -200, 8))) + "\nini_y=" + L(Pairs(Steps(70, 40, 8))) + "\n";
    t += "set_x=" + L(Pairs(Same(hx, 8))) + "\nset_y=" + L(Pairs(Steps(70, 40, 8))) + "\n";
    std::vector<Image> pages = HelpPages(look);
    std::string list;
    // Each page is saved as help/pageN.png and listed with a load= line in help.txt. N is the
    // flattened order from HelpPages.
    for (size_t i = 0; i < pages.size(); ++i) list += "load=" + save("help/page" + N(static_cast<int>(i)) + ".png", pages[i]) + "\n";
    SaveText(d + "help.txt", list);
    // The page picture starts at y 490, below the screen, and rises to y 70.
    t += "image=" + d + "help.txt\nini=" + P(m ? 10 : 220, 490) + "\nset=" + P(m ? 20 : 220, 70) + "\n";
  }
  // Option section.
  {
    t += "option=" + save("option_frame.png", Panel(600, 400, th, 0.5f)) + "\npos=" + P(20, 20) + "\n";
    t += "select=" + save("option_items.png", MenuCells(w.option, 180, 30, th, 16)) + "\nside=0\nsize=" + P(180, 30) + "\n";
    // ox is the item column and vx the column of the values next to it. The two swap sides when
    // mirrored.
    int ox = m ? 420 : 40, vx = m ? 60 : 260;
    // 8 rows 46 pixels apart, from y 40 to y 362.
    t += "ini_x=" + L(Pairs(Same(m ? 660 : -200, 8))) + "\nini_y=" + L(Pairs(Steps(40, 46, 8))) + "\n";
    t += "set_x=" + L(Pairs(Same(ox, 8))) + "\nset_y=" + L(Pairs(Steps(40, 46, 8))) + "\n";
    t += "number=" + save("option_digits.png", GlyphStrip("0123456789", 16, 26, th.hot, th.accent, 22)) + "\n";
    t += "size=" + P(16, 26) + "\npos=" + P(vx, 42) + "\ninterval=24\nside=1\n";
    // bomb=0 spends a bomb on a hit (the automatic bomb is on), bomb=1 lets the hit destroy
    t += "auto=" + save("option_auto.png", MenuCells({"ON", "OFF"}, 80, 28, th, 15)) + "\nsize=" + P(80, 28) + "\n";
    // ON and OFF sit 90 pixels apart on row 87.
    t += "x=" + L(Pairs({vx, vx + 90})) + "\ny=" + L(Pairs({87, 87})) + "\n";
    t += "design=" + save("option_design.png", MenuCells({"DESIGN", "LAYOUT"}, 90, 26, th, 13)) + "\nside=0\nsize=" + P(90, 26) + "\n";
    t += "x=" + L(Pairs({vx, vx})) + "\ny=" + L(Pairs({120, 150})) + "\n";
    // These two lists are not paired: one number per entry.
    t += "name_x=" + P(vx + 100, vx + 100) + "\nname_y=" + P(125, 155) + "\n";
    t += "volume=" + save("option_volume.png", MenuCells({"BGM", "SE"}, 90, 26, th, 13)) + "\nside=1\nsize=" + P(90, 26) + "\n";
    t += "x=" + L(Pairs({vx, vx + 170})) + "\ny=" + L(Pairs({178, 178})) + "\n";
    t += "num_x=" + P(vx + 96, vx + 266) + "\nnum_y=" + P(178, 178) + "\n";
    t += "position=" + save("option_keys.png", MenuCells({"TYPE A", "TYPE B"}, 90, 28, th, 14)) + "\nsize=" + P(90, 28) + "\n";
    t += "x=" + L(Pairs({vx, vx + 100})) + "\ny=" + L(Pairs({225, 225})) + "\n";
    t += "key=" + save("option_pad.png", MenuCells({"SHOT", "BOMBER", "AUTO", "BURST", "PAUSE"}, 80, 24, th, 12)) +
         "\nside=1\nsize=" + P(80, 24) + "\n";
    // Five key cells, 72 pixels apart, starting 40 pixels left of the value column. With vx at 260
    // they start at x 220, 292, 364, 436 and 508.
    std::vector<int> kx = Steps(vx - 40 < 0 ? 10 : vx - 40, 72, 5);
    t += "x=" + L(Pairs(kx)) + "\ny=" + L(Pairs(Same(272, 5))) + "\n";
    std::vector<int> nx;
    // Each key's number sits 24 pixels to the right of its cell's left edge.
    for (int x : kx) nx.push_back(x + 24);
    t += "num_x=" + L(nx) + "\nnum_y=" + L(Same(298, 5)) + "\n";
  }
  // Every design names the shared sound list that MakeDesigns writes.
  t += "se=data/se/se.txt\n";
  SaveText(d + "design.txt", t);
  // Only words with their own description texts get a texts.txt: here, the English design.
  if (!look.words->descriptions.empty()) SaveText(d + "texts.txt", look.words->descriptions);
}

}  // namespace

// The sound list is written first, then the three designs, and last the list of design files in
// the order they were made. Nocturne and Aurora share the Japanese words and differ in theme, sky
// colours, seed (31 and 47) and mirroring.
void MakeDesigns() {
  SaveText("data/se/se.txt",
           "title=data/se/title.wav\nenter=data/se/enter.wav\ncancel=data/se/cancel.wav\nselect=data/se/select.wav\n"
           "bomb=data/se/bomb.wav\nbreak=data/se/break.wav\nburst_up=data/se/burst_up.wav\n"
           "burst_down=data/se/burst_down.wav\n");
  Look nocturne{"Nocturne", "nocturne", NightTheme(), Rgb(4, 8, 26), Rgb(10, 34, 66), Rgb(30, 110, 140),
                31, false, &Japanese()};
  Look aurora{"Aurora", "aurora", DuskTheme(), Rgb(20, 6, 36), Rgb(50, 20, 70), Rgb(150, 60, 160), 47,
              true, &Japanese()};
  Look english{"English", "english", DawnTheme(), Rgb(8, 10, 24), Rgb(36, 28, 44),
                Rgb(190, 110, 60), 59, false, &English()};
  MakeDesign(nocturne);
  MakeDesign(aurora);
  MakeDesign(english);
  // One load= line per design, in the same order as the MakeDesign calls above.
  SaveText("data/load/design.txt",
           "load=data/design/nocturne/design.txt\nload=data/design/aurora/design.txt\n"
           "load=data/design/english/design.txt\n");
}

}  // namespace contentgen
