// The gameplay state hash: FNV-1a over the fields one by one (never whole records, whose padding
// bytes are not part of the state).
#include "tooling/state_hash.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/input.h"
#include "core/scene.h"
#include "fighters/fighter_control.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "world/world_fields.h"

namespace {

// Plain 64-bit FNV-1a: the value starts at the offset basis, and each byte is XORed in and then
// multiplied by the prime, so the order of calls changes the result.
class Hasher {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; i++) {
            value_ ^= bytes[i];
            value_ *= 0x100000001B3ULL;
        }
    }
    // Hashes the eight bytes of the value as they sit in memory, so the result depends on the
    // machine's byte order.
    void Int(long long v) { Bytes(&v, sizeof v); }
    void Double(double v) {
        std::uint64_t bits;
        // Copies the bit pattern rather than converting the value, so 0.0 and -0.0 hash
        // differently.
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Text(const std::string& text) {
        // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
        Int(static_cast<long long>(text.size()));
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

// Takes the fields the record lists mark as hashed, in their order.
class HashVisitor {
  public:
    explicit HashVisitor(Hasher* h) : h_(h) {}
    void Field(const char*, int value, FieldUse use) {
        if (use == kHashed) h_->Int(value);
    }
    void Field(const char*, bool value, FieldUse use) {
        if (use == kHashed) h_->Int(value ? 1 : 0);
    }
    void Field(const char*, double value, FieldUse use) {
        if (use == kHashed) h_->Double(value);
    }
    template <class T>
    void Element(const char* name, int, T& value, FieldUse use) {
        Field(name, value, use);
    }
    void Score(const char*, const ::Score& score, FieldUse use) {
        if (use != kHashed) return;
        for (unsigned int group : score.group) h_->Int(group);
    }
    // BeginSlots sets whether SlotIndex and EndSlots hash for this list. The -1 that EndSlots adds
    // closes the list, so slot indexes from one list cannot run into the fields that follow.
    void BeginSlots(const char*, FieldUse use) { slots_hashed_ = use == kHashed; }
    void SlotIndex(int index) {
        if (slots_hashed_) h_->Int(index);
    }
    void EndSlots() {
        if (slots_hashed_) h_->Int(-1);
    }
    template <class T>
    void Carried(const char*, int, T&) {}

  private:
    Hasher* h_;
    bool slots_hashed_ = true;
};

}  // namespace

std::string GameStateHash(int first_pass) {
    Hasher h;
    h.Int(Scene());
    // Counted from first_pass: with FrameCounter() at 500 and first_pass 400, 100 is hashed, so a
    // replay that starts at another absolute frame still matches.
    h.Int(FrameCounter() - first_pass);
    for (int i = 0; i < kButtonCount; i++) h.Int(Button(static_cast<ButtonId>(i)));
    HashVisitor v(&h);
    BattleWorld& world = World();
    Visit(world.status, v);
    Visit(world.player_battle, v);
    // no fighter chosen: its record holds nothing of this battle
    if (FighterSlot(world.status.chosen_fighter) == nullptr) {
        // A fixed -1 is hashed instead of the fighter record, so whatever that record still holds
        // does not change the hash.
        h.Int(-1);
    } else {
        Visit(world.player, v);
    }
    Visit(world.boss, v);
    Visit(world.bullets, v);
    Visit(world.hud, v);
    Visit(world.effects, v);
    Visit(world.backdrops, v);
    h.Text(platform::RandomState());
    char text[17];
    // 16 digits plus the terminator fill text exactly, zero-padded so every hash has the same
    // length.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h.value()));
    return text;
}
