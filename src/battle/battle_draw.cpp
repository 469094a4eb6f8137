// Battle drawing: the play field, the selection screens and the menu overlay.
#include "battle/battle_draw.h"

#include "battle/battle_definitions.h"
#include "battle/battle_flow.h"
#include "battle/battle_texts.h"
#include "battle/bgm_loader.h"
#include "battle/result_panel.h"
#include "battle/selection_info.h"
#include "battle/test_overlay.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "fighters/fighter_draw.h"
#include "hud/disp_loader.h"
#include "hud/hud_draw.h"
#include "platform/platform.h"
#include "world/battle_world.h"

static constexpr int kBackdropX = 160;
// Layers are walked from 30 down to 0, so higher orders are drawn first and lower orders cover
// them.
static constexpr int kPartLayers = 31;  // orders 30 (back) to 0 (front)
static constexpr int kOpaque = 256;     // passed on as it is; the platform holds it at 255
static constexpr int kHalf = 128;
static constexpr int kExplosionAlpha = 160;
static constexpr int kBodyPictureCell = 2;
static constexpr double kBodyCellSize = 32.0;
static constexpr int kMaxItemNumber = 1 << 20;  // beyond every list

// The selection's back picture is drawn once per y value of the scroll at a fixed x. The copies,
// offset by the scroll size, tile the backdrop vertically.
static void DrawBackdrop(const BattleWorld& world, const SelectionSection& selection) {
    const BackdropScroll backdrop = BackdropNow(world, Settings().current_design, selection);
    for (double y : backdrop.y) DrawGraph(kBackdropX, ToPixel(y), selection.back, 1);
}

// For example, a 64 by 128 part gives (1 + 2) / 2 = 1.5.
double BarrierScale(double part_width, double part_height) {
    return (part_width / 64 + part_height / 64) / 2;
}

// An hp_max below 1 is taken as 1 so the division never divides by zero. For example, hp 250 of
// 1000 gives 25; hp above the maximum gives more than 100.
static double HitPointPercent(const EnemyState& state, const EnemyDef& enemy) {
    const int hp_max = enemy.hp_max < 1 ? 1 : enemy.hp_max;
    return static_cast<double>(state.hp) / hp_max * 100;
}

static void DrawBarrier(const BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    const EnemyState& state = world.boss.state;
    const BattleStatus& battle = world.status;
    const AnimationStrip& animation = PlusAnimation(defs, kBarrierAnimation);
    // A barrier period set on the battle record overrides the strip's own period; StripCell then
    // picks the cell from the barrier frame counter.
    const int period = battle.barrier_period > 0 ? battle.barrier_period : animation.period;
    const int cell = StripCell(battle.barrier_frame, period);
    // A nonzero per-cell barrier image replaces the strip's frame for that cell only.
    const int image =
        battle.barrier_images[cell] != 0 ? battle.barrier_images[cell] : animation.frames[cell];
    const EnemyPart& body = enemy.parts[0];
    // Half transparent, centred on the boss, and scaled from part 0's size; the blend mode is set
    // back to opaque afterwards so later drawing is unaffected.
    SetDrawBlendMode(BlendMode::kAlpha, kHalf);
    DrawRotaGraph(ToPixel(state.x), ToPixel(state.y),
                  BarrierScale(body.size_width, body.size_height), 0.0, image, 1, 0);
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}

// One explosion is drawn per active bomb-effect slot, and slot.kind names the enemy part it sits
// on. Kinds outside 0 to kMaxParts - 1 are skipped, so parts is never indexed out of range. The
// position is the part offset plus the boss position plus the slot offset.
static void DrawBreakExplosions(const BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    const EnemyState& state = world.boss.state;
    const EffectSlots& pool = EffectPool(world.effects, kBombEffect);
    const EffectStrip& strip = EffectLook(defs, kBombEffect);
    SetDrawBlendMode(BlendMode::kAlpha, kExplosionAlpha);
    for (const EffectSlot& slot : pool.slots) {
        if (!slot.active || slot.kind < 0 || slot.kind >= kMaxParts) continue;
        const EnemyPart& part = enemy.parts[slot.kind];
        DrawRotaGraph(ToPixel(part.set_x + state.x + slot.x),
                      ToPixel(part.set_y + state.y + slot.y), slot.scale, 0.0,
                      strip.frames[EffectCell(strip.lifetime, slot)], 1, 0);
    }
    SetDrawBlendMode(BlendMode::kOpaque, 0);
}

void DrawBattleEnemy(const BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    const EnemyInPlay& boss = world.boss;
    const double percent = HitPointPercent(boss.state, enemy);
    // Each part is drawn in the pass whose layer equals its order, so a part whose order is
    // outside 0 to 30 is never drawn. Within a layer, lower part indices go first.
    for (int layer = kPartLayers - 1; layer >= 0; layer--) {
        for (int p = 0; p < kMaxParts; p++) {
            const EnemyPart& part = enemy.parts[p];
            const PartInPlay& live = boss.parts[p];
            if (!live.present || part.order != layer) continue;
            // Once the boss's hit-point percent is at or below the part's hp_break, the part turns
            // half transparent. For example, hp_break 30 with hp 300 of 1000 gives 30%, so it is
            // drawn half.
            SetDrawBlendMode(BlendMode::kAlpha, percent <= part.hp_break ? kHalf : kOpaque);
            SetDrawBright(live.tint_r, live.tint_g, live.tint_b);
            // DrawGraph takes the top-left corner, so half the part's size is subtracted to centre
            // it on the boss position plus the part offset.
            DrawGraph(ToPixel(boss.state.x - part.size_width / 2 + part.set_x),
                      ToPixel(boss.state.y - part.size_height / 2 + part.set_y), part.image, 1);
            // Brightness is restored after each part so one part's tint does not carry over to the
            // next.
            SetDrawBright(256, 256, 256);
        }
    }
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    // The barrier and the break explosions appear only while guard is nonzero; the barrier also
    // needs a nonzero barrier on the enemy.
    if (boss.state.guard == 0) return;
    if (enemy.barrier != 0) DrawBarrier(world, defs);
    DrawBreakExplosions(world, defs);
}

static void DrawBattleItems(const BattleWorld& world, const Definitions& defs) {
    const HudLayout& layout = *defs.layout;
    // One picture, chosen once per frame by ItemCell, serves every live item.
    const int image = layout.item_cells[ItemCell(world.hud, layout)];
    for (const ItemSlot& item : world.hud.items) {
        if (!item.live) continue;
        DrawRotaGraph(ToPixel(item.x), ToPixel(item.y), 1.0, 0.0, image, 1, 0);
    }
}

// The cursor size is truncated to a whole number first. For example, size 48.7 with a 96 by 32
// part gives 48/96 = 0.5 against 48/32 = 1.5, so 1.5. A zero width with height 24 gives 2.0; both
// sides zero give 1.0.
double EnemyPictureScale(double cursor_size, double part_width, double part_height) {
    const double size = static_cast<int>(cursor_size);
    bool any = false;
    double scale = 0.0;
    if (part_width > 0) {
        scale = size / part_width;
        any = true;
    }
    if (part_height > 0 && (!any || size / part_height > scale)) {
        scale = size / part_height;
        any = true;
    }
    return any ? scale : 1.0;
}

// Fighters and enemies past their counts get an empty name. After the tunes come two more entries,
// random and no music; anything past those is empty.
static const char* ItemName(int screen, int k) {
    const BattleStatus& battle = Battle();
    if (screen == kBlockFighter) {
        const FighterDef* fighter = FighterSlot(k);
        return (k < battle.fighter_count && fighter != nullptr) ? fighter->name : "";
    }
    if (screen == kBlockEnemy) return k < battle.enemy_count ? GetEnemy(k).name : "";
    if (k < battle.music_count) return Tune(k).name;
    if (k == battle.music_count) return RandomMusicName();
    if (k == battle.music_count + 1) return NoMusicName();
    return "";
}

static void DrawItemPicture(int screen, int k, const SelectionBlock& block, int x, int y) {
    const BattleStatus& battle = Battle();
    const SelectionSection& selection = CurrentDesign().selection;
    if (screen == kBlockFighter) {
        const FighterDef* fighter = FighterSlot(k);
        if (k >= battle.fighter_count || fighter == nullptr) return;
        // A 32-pixel body cell is scaled to fill the whole-number cursor size; for example, cursor
        // 48 gives 1.5.
        const double scale = static_cast<int>(block.cursor_size) * (1.0 / kBodyCellSize);
        DrawRotaGraph(x, y, scale, 0.0, fighter->body_cells[kBodyPictureCell], 1, 0);
    } else if (screen == kBlockEnemy) {
        if (k >= battle.enemy_count) return;
        const EnemyPart& body = GetEnemy(k).parts[0];
        DrawRotaGraph(x, y, EnemyPictureScale(block.cursor_size, body.size_width, body.size_height),
                      0.0, body.image, 1, 0);
    } else {
        // Every tune shares one picture, random and no music have their own, and numbers past them
        // draw nothing.
        int image = 0;
        if (k < battle.music_count) {
            image = selection.music_image;
        } else if (k == battle.music_count) {
            image = selection.random_image;
        } else if (k == battle.music_count + 1) {
            image = selection.no_music_image;
        } else {
            return;
        }
        DrawRotaGraph(x, y, 1.0, 0.0, image, 1, 0);
    }
}

void DrawSelectionGrid(int screen, int cursor) {
    const SelectionBlock& block = CurrentDesign().selection.blocks[screen];
    DrawGraph(ToPixel(block.heading_pos.x), ToPixel(block.heading_pos.y), block.heading, 1);
    const char* name = "";
    // Clamped so a design file's grid cannot make these loops run beyond kMaxGridSide per side.
    const int rows = block.row < kMaxGridSide ? block.row : kMaxGridSide;
    const int lines = block.line < kMaxGridSide ? block.line : kMaxGridSide;
    for (int i = 0; i < lines; i++) {
        for (int j = 0; j < rows; j++) {
            // a row from the file may be huge: the item number is held past every list instead
            const long long k_wide = j + static_cast<long long>(i) * block.row;
            const int k = k_wide > kMaxItemNumber ? kMaxItemNumber : static_cast<int>(k_wide);
            const int x = ToPixel(block.grid_pos.x + j * block.interval.x);
            const int y = ToPixel(block.grid_pos.y + i * block.interval.y);
            // Only the cursor's cell is opaque, and its name is kept for the text below. A cursor
            // outside the drawn grid leaves the name empty.
            if (k == cursor) {
                name = ItemName(screen, k);
                SetDrawBlendMode(BlendMode::kOpaque, 0);
            } else {
                SetDrawBlendMode(BlendMode::kAlpha, kHalf);
            }
            // The cursor frame goes in every cell, then the item's picture over it in the same
            // blend mode.
            DrawRotaGraph(x, y, 1.0, 0.0, block.cursor, 1, 0);
            DrawItemPicture(screen, k, block, x, y);
        }
    }
    // The blend mode is reset before the name text so it is drawn opaque.
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    DrawFormatString(block.name_x, block.name_y, GetColor(255, 255, 255), "%s", name);
    DrawSelectionInfo(screen, cursor, block);
}

static void DrawMenuOverlay(const BattleStatus& battle, int phase) {
    DesignData& design = CurrentDesign();
    const PauseSection& pause = design.pause;
    SetDrawBlendMode(BlendMode::kAlpha, kHalf);
    // Dims the whole 640 by 480 screen with half-transparent black under the menu.
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendMode::kOpaque, 0);
    // The picture is indexed by the phase's offset from kPhasePause, so pause, game over and
    // defeat each show their own. The caller only passes phases from kPhasePause to
    // kPhaseEnemyDefeated.
    DrawGraph(ToPixel(pause.pos.x), ToPixel(pause.pos.y), pause.cells[phase - kPhasePause], 1);
    // the pause menu shows all three items; the result menu only retry and back
    const int first = phase == kPhasePause ? 0 : 1;
    DrawLayeredItems(&pause.item_cells[0][first], &pause.item_cells[1][first],
                     &pause.items[0][first], &pause.items[1][first], &pause.item_levels[first],
                     kPauseItems - first);
    DrawDescriptionWindow(design.title.window, design.title.window_glide,
                          BattleMenuDescription(battle.menu_cursor));
}

// Drawn back to front: the backdrop, then the play-field layers, then the frame picture over them,
// then the HUD, the selection grid, the menu overlay and the result panel. in_play also covers
// pause and the results, so the field stays visible under those menus.
void DrawBattle(const BattleWorld& world, const Definitions& defs, bool hit_areas) {
    const int phase = world.status.phase;
    const bool in_play = phase >= kPhasePlaying && phase <= kPhaseEnemyDefeated;
    const SelectionSection& selection = CurrentDesign().selection;
    DrawBackdrop(world, selection);
    if (in_play) {
        DrawBattleEnemy(world, defs);
        DrawFighterLayer(world, defs);
        DrawBattleItems(world, defs);
        DrawShotLayer(world, defs);
        if (hit_areas) DrawHitAreas(world, defs);
    }
    DrawGraph(0, 0, selection.wind, 1);
    if (in_play) DrawBattleHud(world, defs);
    if (phase >= kPhaseFighterSelect && phase <= kPhaseMusicSelect)
        DrawSelectionGrid(phase, world.status.cursors[phase]);
    if (phase >= kPhasePause && phase <= kPhaseEnemyDefeated) DrawMenuOverlay(world.status, phase);
    // Called in every phase, last, so it lies on top of everything else.
    DrawResultPanel(world);
}
