// The fields of every record a battle changes, listed once. The state hash, the state dump and the
// values a battle replay carries in all walk these lists, so a field added to a record is added
// here once and reaches all three; a field kept out of the hash says why beside it.
//
// A visitor is a plain class with these members (app/state_hash.cpp, app/state_dump.cpp and
// app/battle_replay.cpp have one each):
//   Field(name, value, use)           an int, double or bool
//   Element(name, index, value, use)  item `index` of the list `name`, when a record interleaves
//                                     several lists (each option's x, y, aim, sweep in turn)
//   Score(name, score, use)           the 20-digit score
//   BeginSlots(name, use) / SlotIndex(i) / EndSlots()   the live slots of a table, each with its
//                                     index (a free slot holds nothing of the game), their fields
//                                     between
//   Carried(name, index, value)       element `index` of a value a battle replay carries in from
//                                     the battles before (a restart keeps it; see battle_replay.h)
// The order of the fields is the order the state hash takes them in: recorded replays hold those
// hashes, so the order stays.
#pragma once

#include "world/battle_world.h"

// Whether a field is part of the state hash. Every field is dumped, but for the fields of a table's
// slots: the dump gives the number of live ones.
enum class FieldUse { kHashed, kNotHashed };

constexpr FieldUse kHashed = FieldUse::kHashed;
constexpr FieldUse kNotHashed = FieldUse::kNotHashed;

template <class V, class T, int N>
void VisitList(V& v, const char* name, T (&values)[N], FieldUse use) {
    for (int i = 0; i < N; i++) v.Element(name, i, values[i], use);
}

template <class V, class T, int N>
void VisitCarriedList(V& v, const char* name, T (&values)[N]) {
    for (int i = 0; i < N; i++) v.Carried(name, i, values[i]);
}

inline bool IsLive(const PoolSlot& slot) { return slot.live; }
inline bool IsLive(const ItemSlot& slot) { return slot.live; }
inline bool IsLive(const EffectSlot& slot) { return slot.active; }
inline bool IsLive(const OverlayScroll& overlay) { return overlay.started; }
inline bool IsLive(const BackdropScroll& backdrop) { return backdrop.started; }

template <class V>
void Visit(PoolSlot& s, V& v) {
    v.Field("source", s.source, kHashed);
    v.Field("x", s.x, kHashed);
    v.Field("y", s.y, kHashed);
    v.Field("angle", s.angle, kHashed);
    v.Field("speed", s.speed, kHashed);
    v.Field("life", s.life, kHashed);
    v.Field("counter", s.counter, kHashed);
}

template <class V>
void Visit(ItemSlot& s, V& v) {
    v.Field("x", s.x, kHashed);
    v.Field("y", s.y, kHashed);
    v.Field("speed", s.speed, kHashed);
}

template <class V>
void Visit(EffectSlot& s, V& v) {
    v.Field("kind", s.kind, kHashed);
    v.Field("counter", s.counter, kHashed);
    v.Field("x", s.x, kHashed);
    v.Field("y", s.y, kHashed);
    v.Field("scale", s.scale, kHashed);
}

// Where the overlays and backdrops have scrolled to is only drawn.
template <class V>
void Visit(OverlayScroll& o, V& v) {
    for (int b = 0; b < kOverlayElements; b++) {
        for (int copy = 0; copy < kOverlayCopies; copy++) {
            v.Element("x", b * kOverlayCopies + copy, o.x[b][copy], kNotHashed);
            v.Element("y", b * kOverlayCopies + copy, o.y[b][copy], kNotHashed);
        }
    }
}

template <class V>
void Visit(BackdropScroll& b, V& v) {
    VisitList(v, "y", b.y, kNotHashed);
}

template <class V, class Slot, int N>
void VisitLiveSlots(V& v, const char* name, Slot (&slots)[N], FieldUse use = kHashed) {
    v.BeginSlots(name, use);
    for (int i = 0; i < N; i++) {
        if (!IsLive(slots[i])) continue;
        v.SlotIndex(i);
        Visit(slots[i], v);
    }
    v.EndSlots();
}

// A pool's direction notes are MoveShot's own cache of each slot's angle: not state.
template <class V>
void Visit(ProjectilePool& pool, const char* name, V& v) {
    VisitLiveSlots(v, name, pool.slots);
}

template <class V>
void Visit(BattleStatus& b, V& v) {
    v.Field("fighter", b.chosen_fighter, kHashed);
    v.Field("enemy", b.chosen_enemy, kHashed);
    v.Field("music", b.chosen_music, kHashed);
    v.Field("fighter_count", b.fighter_count, kHashed);
    v.Field("enemy_count", b.enemy_count, kHashed);
    v.Field("music_count", b.music_count, kHashed);
    v.Field("phase", b.phase, kHashed);
    VisitList(v, "cursors", b.cursors, kHashed);
    v.Field("menu_cursor", b.menu_cursor, kHashed);
    v.Field("hit_value", b.hit_value, kHashed);
    v.Field("bonus_level", b.bonus_level, kHashed);
    v.Field("items_taken", b.items_taken, kHashed);
    v.Field("chain_timer", b.chain_timer, kHashed);
    v.Field("shot_hits", b.shot_hits, kHashed);
    v.Field("laser_hits", b.laser_hits, kHashed);
    v.Field("bullet_kills", b.bullet_kills, kHashed);
    v.Field("result_written", b.result_written, kHashed);
    v.Field("test_battle", b.test_battle, kHashed);
    v.Field("step", b.step, kHashed);
    v.Field("step_frame", b.step_frame, kHashed);
    v.Field("next_threshold", b.next_threshold, kHashed);
    v.Field("phase_pause", b.phase_pause, kHashed);
    v.Field("barrier_frame", b.barrier_frame, kHashed);
    v.Field("barrier_period", b.barrier_period, kHashed);
    v.Field("defeat_bonus", b.defeat_bonus, kHashed);
    v.Score("score", b.score, kHashed);
    // left out of the hash when it was first made, and recorded replays hold that hash; the gauge
    // it fills is hashed, so a difference still shows within sixteen hits
    v.Field("shot_hits_toward_gauge", b.shot_hits_toward_gauge, kNotHashed);
    // what became of the result, not how the battle plays
    v.Field("replayed", b.replayed, kNotHashed);
    v.Field("ranked", b.ranked, kNotHashed);
    v.Field("ranked_row", b.ranked_row, kNotHashed);
    // the results' record of the battle: it follows from the hashed state, and recorded replays
    // hold hashes made before it existed
    v.Field("battle_frames", b.battle_frames, kNotHashed);
    // which window a test battle starts in: what it does is hashed (the boss's hit points), and
    // recorded replays hold hashes made before it existed
    v.Field("practice_window", b.practice_window, kNotHashed);
    // image handles of the barrier's strip, copied from the enemy's definition
    VisitList(v, "barrier_images", b.barrier_images, kNotHashed);

    v.Carried("menu_cursor", 0, b.menu_cursor);
    // the music selection's cursor: the fighter's and enemy's go back to 0 at a start
    v.Carried("music_cursor", 0, b.cursors[2]);
    v.Carried("bullet_kills", 0, b.bullet_kills);
}

template <class V>
void Visit(PlayerBattleState& p, V& v) {
    v.Field("lives", p.lives, kHashed);
    v.Field("bombs", p.bombs, kHashed);
    v.Field("respawn_countdown", p.respawn_countdown, kHashed);
    v.Field("burst_level", p.burst_level, kHashed);
    v.Field("bursts_started", p.bursts_started, kHashed);
    v.Field("burst_time", p.burst_time, kHashed);
    v.Field("burst_laser_counter", p.burst_laser_counter, kHashed);
    v.Field("start_flag", p.start_flag, kHashed);
    v.Field("center_counter", p.center_counter, kHashed);
    v.Field("aura_counter", p.aura_counter, kHashed);
    v.Field("timer_counter", p.timer_counter, kHashed);
    v.Field("test_invulnerability", p.test_invulnerability, kHashed);
    v.Field("gauge", p.gauge, kHashed);
    v.Field("gauge_max", p.gauge_max, kHashed);
    // the loops' lengths, copied from the effect definitions at a battle start
    v.Field("center_period", p.center_period, kNotHashed);
    v.Field("aura_period", p.aura_period, kNotHashed);
    v.Field("timer_period", p.timer_period, kNotHashed);
    // the results' record, as the battle's time above
    v.Field("lives_lost", p.lives_lost, kNotHashed);
    v.Field("bombs_used", p.bombs_used, kNotHashed);

    v.Carried("start_flag", 0, p.start_flag);
}

template <class V>
void Visit(PlayerState& s, V& v) {
    v.Field("alive", s.alive, kHashed);
    v.Field("bank", s.bank, kHashed);
    v.Field("invulnerability", s.invulnerability, kHashed);
    v.Field("boost", s.boost, kHashed);
    v.Field("x", s.x, kHashed);
    v.Field("y", s.y, kHashed);
}

template <class V>
void Visit(FighterInPlay& f, V& v) {
    Visit(f.state, v);
    VisitList(v, "stream_angle", f.stream_angle, kHashed);
    Visit(f.shots, "shots", v);
    v.Field("laser_active", f.laser.active, kHashed);
    v.Field("laser_x", f.laser.x, kHashed);
    v.Field("laser_y", f.laser.y, kHashed);
    v.Field("laser_hit", f.laser.hit, kHashed);
    v.Field("laser_frame_counter", f.laser.frame_counter, kHashed);
    OptionsInPlay& o = f.options;
    for (int i = 0; i < kOptions; i++) {
        v.Element("option_offset_x", i, o.offset_x[i], kHashed);
        v.Element("option_offset_y", i, o.offset_y[i], kHashed);
        v.Element("option_aim", i, o.aim[i], kHashed);
        v.Element("option_sweep_direction", i, o.sweep_direction[i], kHashed);
    }
    v.Field("options_deployed", o.deployed, kHashed);
    v.Field("option_side_sign", o.side_sign, kHashed);
    v.Field("bomb_active", f.bomb.active, kHashed);
    v.Field("bomb_timer", f.bomb.timer, kHashed);

    VisitCarriedList(v, "streams", f.stream_angle);
    VisitCarriedList(v, "sweep", o.sweep_direction);
    v.Carried("side_sign", 0, o.side_sign);
}

template <class V>
void Visit(EnemyInPlay& boss, V& v) {
    EnemyState& s = boss.state;
    v.Field("x", s.x, kHashed);
    v.Field("y", s.y, kHashed);
    v.Field("base_x", s.base_x, kHashed);
    v.Field("base_y", s.base_y, kHashed);
    v.Field("speed", s.speed, kHashed);
    v.Field("hp", s.hp, kHashed);
    v.Field("entry", s.entering, kHashed);
    v.Field("move_angle", s.move_angle, kHashed);
    v.Field("angle_mode", s.angle_mode, kHashed);
    v.Field("sweep", s.sweep, kHashed);
    v.Field("guard", s.guard, kHashed);
    v.Field("hit", s.hit, kHashed);
    for (int p = 0; p < kMaxParts; p++) {
        PartInPlay& part = boss.parts[p];
        v.Element("parts_present", p, part.present, kHashed);
        v.Element("part_tint_r", p, part.tint_r, kHashed);
        v.Element("part_tint_g", p, part.tint_g, kHashed);
        v.Element("part_tint_b", p, part.tint_b, kHashed);
    }
    for (int e = 0; e < kMaxPatterns; e++) {
        PatternEntryInPlay& entry = boss.entries[e];
        v.Element("entry_running", e, entry.running, kHashed);
        v.Element("entry_finished_wait", e, entry.finished_wait, kHashed);
        v.Element("entry_volley_count", e, entry.volley_count, kHashed);
    }

    // a part without a block of its own keeps its presence from battle to battle
    for (int p = 0; p < kMaxParts; p++) v.Carried("parts", p, boss.parts[p].present);
}

template <class V>
void Visit(ProjectilePool (&bullets)[kBulletKinds], V& v) {
    static const char* const kPoolNames[kBulletKinds] = {
        "bullets_0",  "bullets_1",  "bullets_2",  "bullets_3",  "bullets_4",
        "bullets_5",  "bullets_6",  "bullets_7",  "bullets_8",  "bullets_9",
        "bullets_10", "bullets_11", "bullets_12", "bullets_13", "bullets_14"};
    for (int kind = 0; kind < kBulletKinds; kind++) Visit(bullets[kind], kPoolNames[kind], v);
}

template <class V>
void Visit(HudInPlay& d, V& v) {
    v.Field("gauge_target", d.gauge_target, kHashed);
    v.Field("gauge_shown", d.gauge_shown, kHashed);
    v.Field("gauge_fade", d.gauge_fade, kHashed);
    v.Field("blink_counter", d.blink_counter, kHashed);
    v.Field("blink_direction", d.blink_direction, kHashed);
    v.Field("blink_level", d.blink_level, kHashed);
    v.Field("overlay_level", d.overlay_level, kHashed);
    v.Field("overlay_direction", d.overlay_direction, kHashed);
    v.Field("full_gauge_frames", d.full_gauge_frames, kHashed);
    v.Field("item_frame", d.item_frame, kHashed);
    VisitLiveSlots(v, "items", d.items);
    // the digits are the score and bonus level as drawn, made from the hashed values each frame
    VisitList(v, "score_digits", d.digits.score, kNotHashed);
    v.Field("new_record", d.digits.new_record, kNotHashed);
    VisitList(v, "bonus_digits", d.digits.bonus, kNotHashed);
    v.Field("bonus_entries", d.digits.bonus_entries, kNotHashed);
    VisitLiveSlots(v, "overlays", d.overlays, kNotHashed);

    v.Carried("item_frame", 0, d.item_frame);
}

template <class V>
void Visit(BackdropScroll (&backdrops)[kMaxDesigns], V& v) {
    VisitLiveSlots(v, "backdrops", backdrops, kNotHashed);
}

template <class V>
void Visit(EffectsInPlay& e, V& v) {
    static const char* const kPoolNames[kEffectPoolCount] = {"effects_0", "effects_1", "effects_2",
                                                             "effects_3", "effects_4"};
    static_assert(kEffectPoolCount == 5);
    for (int id = 0; id < kEffectPoolCount; id++)
        VisitLiveSlots(v, kPoolNames[id], e.pools[id].slots);
    VisitList(v, "animation_counters", e.animation_counters, kHashed);

    VisitCarriedList(v, "animations", e.animation_counters);
}
