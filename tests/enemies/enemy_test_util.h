// What the enemy, pattern and ranking tests share: a scratch game folder that is the current
// folder for the test, with an empty load-error log, and deterministic junk to feed the loaders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "test_util.h"

namespace enemy_test {

// Every test works in its own empty folder, so the loaders' relative paths land in it.
class ScratchGameTest : public ::testing::Test {
  protected:
    ScratchGameTest() : chdir_(dir_.path()) { test::WriteFile("data/error.txt", ""); }

    // The load-error log as the loaders left it.
    static std::string Log() { return test::ReadFile("data/error.txt"); }

    // Copies a fixture folder (tests/fixtures/NAME) into the scratch folder.
    static void CopyFixture(const char* name) {
        std::filesystem::copy(std::filesystem::path(TELUM_FIXTURES) / name, ".",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

  private:
    test::TempDir dir_;
    test::ScopedChdir chdir_;
};

// Lines joined with "\n" and a final line break.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// `size` bytes of noise, the same for the same seed on every machine.
inline std::string RandomBytes(size_t size, uint32_t seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// `size` bytes made of pieces of the format's own keys, numbers (huge ones too) and separators,
// so that reads match part of the way and then fail in every possible place.
inline std::string KeyNoise(size_t size, uint32_t seed, const std::vector<std::string>& keys) {
    static const std::vector<std::string> kPieces = {
        "=", ",",  "\n",          "\r\n",         " ",           "-", "0",    "1",
        "7", "30", "99999999999", "-99999999999", "-2147483648", "x", "a.png"};
    std::mt19937 generator(seed);
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        const uint32_t pick = generator() % static_cast<uint32_t>(keys.size() + kPieces.size());
        text += pick < keys.size() ? keys[pick] : kPieces[pick - keys.size()];
    }
    text.resize(size);
    return text;
}

constexpr size_t kTenMegabytes = 10 * 1024 * 1024;

}  // namespace enemy_test
