// The battle flow: the phase machine, the start of a battle, the playing order and check.ini.
#include "battle/battle_flow.h"

#include <cstdio>
#include <optional>

#include "battle/battle_definitions.h"
#include "battle/battle_menu.h"
#include "battle/battle_select.h"
#include "battle/battle_texts.h"
#include "battle/bgm_loader.h"
#include "battle/check_ini.h"
#include "battle/combat.h"
#include "battle/practice.h"
#include "battle/shot_motion.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_draw.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "hud/gauges.h"
#include "hud/items.h"
#include "platform/platform.h"
#include "world/battle_world.h"

static constexpr double kTestStartX = 320.0;
static constexpr double kTestStartY = 400.0;
static constexpr int kTestStartInvulnerability = 200;

static void ResetScoring(BattleStatus& battle) {
    battle.score = Score{};
    battle.hit_value = 10;
    battle.bonus_level = 1;
    battle.items_taken = 0;
    battle.chain_timer = 0;
    battle.shot_hits = 0;
    battle.laser_hits = 0;
}

// check.ini as read, held to what the lists hold. A fighter or enemy it names that does not exist
// (a hand-edited file, a list that changed since) sends the test battle to its selection screens
// instead, with the flag still 0 so that the first start writes the file again; a tune that does
// not exist becomes no music.
static void EnterTestBattleFromCheckIni(const CheckIni& values) {
    BattleStatus& battle = Battle();
    SetScene(kSceneTestBattle);
    const bool fighter_ok = values.fighter >= 0 && values.fighter < battle.fighter_count;
    const bool enemy_ok = values.enemy >= 0 && values.enemy < battle.enemy_count;
    if (!fighter_ok || !enemy_ok) {
        battle.phase = kPhaseFighterSelect;
        return;
    }
    battle.chosen_fighter = values.fighter;
    battle.chosen_enemy = values.enemy;
    PrepareEnemyInPlay(World(), battle.chosen_enemy);
    battle.chosen_music =
        (values.music >= 0 && values.music < battle.music_count) ? values.music : -1;
    const FighterDef* fighter = FighterSlot(battle.chosen_fighter);
    PlayerState& state = World().player.state;
    PrepareFighterInPlay(World().player, fighter);
    if (fighter != nullptr) {
        state.x = kTestStartX;
        state.y = kTestStartY;
        state.alive = true;
        state.invulnerability = kTestStartInvulnerability;
    }
    battle.test_battle = true;
    battle.phase = kPhaseStart;
}

void StartupBattle(bool remembered_test_battle) {
    ConvertBattleTexts();
    BattleStatus& battle = Battle();
    // field by field: the loaders before this hook may have left values in the record
    battle.chosen_fighter = 0;
    PrepareFighterInPlay(World().player, FighterSlot(0));
    battle.chosen_enemy = 0;
    PrepareEnemyInPlay(World(), 0);
    battle.chosen_music = -1;
    for (int& cursor : battle.cursors) cursor = 0;
    battle.menu_cursor = 0;
    battle.result_written = false;
    battle.test_battle = false;
    battle.practice_window = 0;
    battle.fighter_count = FighterCount();
    battle.enemy_count = EnemyCount();
    battle.music_count = TuneCount();
    battle.phase = kPhaseFighterSelect;
    battle.step = 0;
    battle.step_frame = 0;
    ResetScoring(battle);

    // made while the title shows, long before the first burst
    PrepareBurstRing();

    CheckIni values{};
    if (remembered_test_battle && ReadCheckIni(kCheckIniPath, &values)) {
        EnterTestBattleFromCheckIni(values);
    }
}

static void StartMusic(const BattleStatus& battle) {
    if (battle.chosen_music < 0) return;
    const BgmData& tune = Tune(battle.chosen_music);
    // a tune still playing (a restart from the pause or result menu) keeps playing
    if (tune.sound == -1 || CheckSoundMem(tune.sound) != 0) return;
    SetLoopPosSoundMem(tune.loop_ms, tune.sound);
    ChangeVolumeSoundMem(VolumeLevel(Settings().active.bgm), tune.sound);
    PlaySoundMem(tune.sound, PlayMode::kLoop);
}

void StartBattle(BattleWorld& world, const Definitions& defs) {
    BattleStatus& battle = world.status;
    // a notice of the last battle (a score not recorded) ends with it
    ClearNotice();
    if (Scene() == kSceneTestBattle && !battle.test_battle) {
        battle.test_battle = true;
        // a file that cannot be written only means the next start begins on the title
        if (!WriteCheckIni(kCheckIniPath, CheckIni{battle.chosen_fighter, battle.chosen_enemy,
                                                   battle.chosen_music})) {
            ReportFailedSave("This test battle will not be remembered", kCheckIniPath,
                             LastWriteFailure(), kShortNoticeFrames);
        }
    }
    battle.cursors[kBlockFighter] = 0;
    battle.cursors[kBlockEnemy] = 0;

    ResetFighterForBattle(world, defs);
    ResetEnemyForBattle(world, defs);
    // the test battle's practice: the boss at the top of the chosen hit-point window
    const std::optional<PracticeWindow> window =
        StartWindow(battle, PracticeWindows(defs.patterns));
    if (window.has_value() && defs.enemy != nullptr) {
        world.boss.state.hp = PracticeHitPoints(defs.enemy->hp_max, *window);
    }
    ResetCombatForBattle(battle);
    battle.step = 0;
    battle.step_frame = 0;
    battle.barrier_frame = 0;

    ClearAllEffects(world.effects);
    AnimationCounter(world.effects, kCenterAnimation) = 0;
    AnimationCounter(world.effects, kAuraAnimation) = 0;
    ResetHudForBattle(world.hud);

    ResetScoring(battle);  // bullet kills keep their count
    battle.result_written = false;
    battle.ranked_row = -1;
    battle.battle_frames = 0;
    world.player_battle.lives_lost = 0;
    world.player_battle.bombs_used = 0;

    StartMusic(battle);
    PrepareBurstRing();
    battle.phase = kPhasePlaying;
}

static BackdropScroll StartOf(const SelectionSection& selection) {
    return BackdropScroll{true, {0.0, -static_cast<double>(selection.scroll_size)}};
}

BackdropScroll BackdropNow(const BattleWorld& world, int design,
                           const SelectionSection& selection) {
    if (design < 0 || design >= kMaxDesigns || !world.backdrops[design].started) {
        return StartOf(selection);
    }
    return world.backdrops[design];
}

void ScrollBattleBackground(BattleWorld& world) {
    const SelectionSection& selection = CurrentDesign().selection;
    const int design = Settings().current_design;
    if (design < 0 || design >= kMaxDesigns) return;
    BackdropScroll& backdrop = world.backdrops[design];
    if (!backdrop.started) backdrop = StartOf(selection);
    const double size = selection.scroll_size;
    const double speed = selection.scroll_speed;
    for (double& y : backdrop.y) {
        if (speed < 0 && y <= -size) y = size;
        y += speed;
        if (speed > 0 && y >= size) y = -size;
    }
}

void UpdatePlayingFrame(BattleWorld& world, const Definitions& defs) {
    world.status.battle_frames++;
    UpdateFighter(world, defs);
    UpdateEnemy(world, defs);
    MoveShotsAndBullets(world, defs);
    ResolveCombat(world, defs);
    UpdateGauges(world, defs);
    TintEnemyParts(world, defs);  // the end of the gauge step
    UpdateItems(world, defs);
    ScrollBattleBackground(world);
    ResetBattleMenuAnimation();
    // a game over or a defeat set during this frame is not turned into a pause; a player who
    // turns to another window finds the battle paused
    BattleStatus& battle = world.status;
    const bool paused = Button(kButtonPause) == 1 || platform::WindowFocusLost();
    if (paused && battle.phase == kPhasePlaying) {
        battle.menu_cursor = 0;
        battle.phase = kPhasePause;
    }
}

void UpdateBattle() {
    UpdateButtons();
    // the battle scene's edge: every step below is handed the world and the definitions
    BattleWorld& world = World();
    const Definitions defs = BattleDefinitions();
    BattleStatus& battle = world.status;
    switch (battle.phase) {
        case kPhaseFighterSelect:
        case kPhaseEnemySelect:
        case kPhaseMusicSelect:
            UpdateSelection(world, battle.phase);
            break;
        case kPhaseStart:
            StartBattle(world, defs);
            break;
        case kPhasePlaying:
            UpdatePlayingFrame(world, defs);
            break;
        case kPhasePause:
            GlideBattleMenuIn(battle);
            UpdatePauseMenu(battle);
            break;
        case kPhaseGameOver:
        case kPhaseEnemyDefeated:
            GlideBattleMenuIn(battle);
            UpdateResultMenu(battle);
            break;
        default:
            break;
    }
}

std::string BattleScoreText() { return ScoreText(Battle().score); }

int LiveItemCount() {
    int count = 0;
    for (const ItemSlot& item : Hud().items) count += item.live;
    return count;
}
