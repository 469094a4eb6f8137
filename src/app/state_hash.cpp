// The gameplay state hash: FNV-1a over the fields one by one (never whole records, whose padding
// bytes are not part of the state).
#include "app/state_hash.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "hud/disp_loader.h"
#include "match/battle_status.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"

namespace {

// 64-bit FNV-1a with the standard offset basis and prime. The state is unsigned, so the multiply
// wraps modulo 2^64. Two runs hash equal only when every value below is fed identically and in the
// same order.
class Hasher {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; i++) {
            // XOR first, then multiply: this order is what makes it FNV-1a. Swapping the two lines
            // would change every hash already recorded.
            value_ ^= bytes[i];
            value_ *= 0x100000001B3ULL;
        }
    }
    // Every integer is widened to 8 bytes, so an int and a long long with the same value hash
    // alike. The bytes are in the host's order, so hashes match only between machines with the
    // same byte order.
    void Int(long long v) { Bytes(&v, sizeof v); }
    // each as Int(); a flag counts as 0 or 1
    void Ints(std::initializer_list<int> values) {
        for (int v : values) Int(v);
    }
    void Double(double v) {
        // The bit pattern is hashed rather than the value. So 0.0 and -0.0 give different hashes,
        // and so does any change in the last bit. The memcpy reads the bits without breaking
        // aliasing rules.
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Text(const std::string& text) {
        // The length goes in before the bytes, so the end of the text is marked in the stream.
        Int(static_cast<long long>(text.size()));
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

// Only live slots count, with their position in the pool: a free slot holds nothing of the game.
void HashPool(Hasher* h, const ProjectilePool& pool) {
    // A pool with live slots 3 and 7 feeds 3 and its fields, then 7 and its fields, then -1. The
    // index keeps the same bullet in another slot from hashing alike. The trailing -1 keeps one
    // pool's slots from running into the next pool's.
    for (int i = 0; i < kPoolSlots; i++) {
        const PoolSlot& s = pool.slots[i];
        if (!s.live) continue;
        h->Int(i);
        h->Int(s.source);
        h->Double(s.x);
        h->Double(s.y);
        h->Double(s.angle);
        h->Double(s.speed);
        h->Int(s.life);
        h->Int(s.counter);
    }
    h->Int(-1);
}

void HashBattle(Hasher* h) {
    const BattleStatus& b = Battle();
    // The list order is part of the hash: reordering these names changes every hash even when the
    // state is the same.
    h->Ints({b.chosen_fighter, b.chosen_enemy, b.chosen_music,   b.fighter_count,  b.enemy_count,
             b.music_count,    b.phase,        b.cursors[0],     b.cursors[1],     b.cursors[2],
             b.menu_cursor,    b.hit_value,    b.bonus_level,    b.items_taken,    b.chain_timer,
             b.shot_hits,      b.laser_hits,   b.bullet_kills,   b.result_written, b.test_battle,
             b.step,           b.step_frame,   b.next_threshold, b.phase_pause,    b.barrier_frame,
             b.barrier_period, b.defeat_bonus});
    for (unsigned int group : b.score.group) h->Int(group);

    const PlayerBattleState& p = PlayerBattle();
    h->Ints({p.lives, p.bombs, p.respawn_countdown, p.burst_level, p.bursts_started, p.burst_time,
             p.burst_laser_counter, p.start_flag, p.center_counter, p.aura_counter, p.timer_counter,
             p.test_invulnerability});
    h->Double(p.gauge);
    h->Double(p.gauge_max);
}

void HashFighter(Hasher* h) {
    // With no fighter, a single -1 stands for the whole fighter, and nothing behind Player() is
    // read.
    const FighterDef* f = ChosenFighter();
    if (f == nullptr) {
        h->Int(-1);
        return;
    }
    const PlayerState& s = Player().state;
    h->Ints({s.alive, s.bank, s.invulnerability, s.boost});
    h->Double(s.x);
    h->Double(s.y);
    for (double a : Player().stream_angle) h->Double(a);
    HashPool(h, Player().shots);
    const LaserInPlay& l = Player().laser;
    h->Ints({l.active, l.x, l.y, l.hit, l.frame_counter});
    const OptionsInPlay& o = Player().options;
    for (int i = 0; i < kOptions; i++) {
        h->Int(o.offset_x[i]);
        h->Int(o.offset_y[i]);
        h->Double(o.aim[i]);
        h->Int(o.sweep_direction[i]);
    }
    h->Int(o.deployed);
    h->Int(o.side_sign);
    h->Int(Player().bomb.active);
    h->Int(Player().bomb.timer);
}

void HashEnemy(Hasher* h) {
    const EnemyInPlay& boss = Boss();
    const EnemyState& s = boss.state;
    for (double v : {s.x, s.y, s.base_x, s.base_y, s.speed}) h->Double(v);
    h->Ints({s.hp, s.entering, s.move_angle, s.angle_mode, s.sweep, s.guard, s.hit});
    for (const PartInPlay& part : boss.parts) {
        h->Ints({part.present, part.tint_r, part.tint_g, part.tint_b});
    }
    for (const PatternEntryInPlay& d : boss.entries) {
        h->Ints({d.running, d.finished_wait, d.volley_count});
    }
    // Each bullet kind gets its own HashPool, so each kind ends with its own -1.
    for (int kind = 0; kind < kBulletKinds; kind++) HashPool(h, *EnemyBulletPool(kind));
}

void HashLayoutAndEffects(Hasher* h) {
    const HudInPlay& d = Hud();
    h->Double(d.gauge_target);
    h->Double(d.gauge_shown);
    h->Ints({d.gauge_fade, d.blink_counter, d.blink_direction, d.blink_level, d.overlay_level,
             d.overlay_direction, d.full_gauge_frames, d.item_frame});
    // Items follow the pool rule: only live ones, each with its index, then -1. Each effect pool
    // ends with its own -1 below.
    for (int i = 0; i < kItemSlots; i++) {
        const ItemSlot& item = d.items[i];
        if (!item.live) continue;
        h->Int(i);
        h->Double(item.x);
        h->Double(item.y);
        h->Double(item.speed);
    }
    h->Int(-1);
    for (int id = 0; id < kEffectPoolCount; id++) {
        const EffectSlots& pool = EffectPool(id);
        for (int i = 0; i < kEffectSlots; i++) {
            const EffectSlot& slot = pool.slots[i];
            if (!slot.active) continue;
            h->Int(i);
            h->Int(slot.kind);
            h->Int(slot.counter);
            h->Double(slot.x);
            h->Double(slot.y);
            h->Double(slot.scale);
        }
        h->Int(-1);
    }
    for (int id = 0; id < kPlusAnimationCount; id++) h->Int(AnimationCounter(id));
}

}  // namespace

std::string GameStateHash(int first_pass) {
    Hasher h;
    h.Int(Scene());
    // Counting from `first_pass` makes two runs that began at different absolute frames hash
    // alike. For example, with first_pass 100 and FrameCounter 130, the value fed is 30.
    h.Int(FrameCounter() - first_pass);
    for (int i = 0; i < kButtonCount; i++) h.Int(Button(static_cast<ButtonId>(i)));
    HashBattle(&h);
    HashFighter(&h);
    HashEnemy(&h);
    HashLayoutAndEffects(&h);
    // The random generator's state is part of the hash, so runs that will draw different numbers
    // never hash alike.
    h.Text(platform::RandomState());
    char text[17];
    // `%016llx` zero-pads to 16 hex digits, so 0xABC gives "0000000000000abc". Together with the
    // terminator that fills the 17 chars.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h.value()));
    return text;
}
