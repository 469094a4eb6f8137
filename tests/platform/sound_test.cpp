// Sounds on the headless clock: how long a sound sounds, loops, stopping, the voice limit, and the
// sample arithmetic behind loop positions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "headless_platform.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

constexpr int kToneMs = 100;
constexpr int kRate = 44100;

void PutLittleEndian(std::vector<unsigned char>* out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A 16-bit WAV of a 440 Hz tone (mono unless asked), written into the scratch folder.
std::string WriteTone(const std::string& name, int ms, int rate = kRate, int channels = 1) {
    const std::uint32_t frames =
        static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000u;
    const std::uint32_t frame_bytes = 2u * static_cast<std::uint32_t>(channels);
    const std::uint32_t data_bytes = frames * frame_bytes;
    std::vector<unsigned char> wav;
    for (char c : std::string("RIFF")) wav.push_back(static_cast<unsigned char>(c));
    PutLittleEndian(&wav, 36 + data_bytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<unsigned char>(c));
    PutLittleEndian(&wav, 16, 4);
    PutLittleEndian(&wav, 1, 2);  // PCM
    PutLittleEndian(&wav, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(&wav, static_cast<std::uint32_t>(rate), 4);
    PutLittleEndian(&wav, static_cast<std::uint32_t>(rate) * frame_bytes, 4);
    PutLittleEndian(&wav, frame_bytes, 2);
    PutLittleEndian(&wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<unsigned char>(c));
    PutLittleEndian(&wav, data_bytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto sample =
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * t));
        for (int c = 0; c < channels; ++c) {
            PutLittleEndian(&wav, static_cast<std::uint16_t>(sample), 2);
        }
    }
    const std::string path = (platform_test::ScratchFolder() / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(wav.data(), 1, wav.size(), file);
    std::fclose(file);
    return path;
}

class PlatformSound : public platform_test::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        tone_path_ = WriteTone("tone.wav", kToneMs);
    }
    void TearDown() override {
        InitSoundMem();
        HeadlessTest::TearDown();
    }
    int LoadTone(int buffers) {
        const int handle = LoadSoundMem(tone_path_.c_str(), buffers);
        EXPECT_GT(handle, 0);
        return handle;
    }
    std::string tone_path_;
};

TEST_F(PlatformSound, OneShotSoundsForItsLength) {
    const int tone = LoadTone(1);
    EXPECT_EQ(CheckSoundMem(tone), 0);
    ASSERT_EQ(PlaySoundMem(tone, PlayMode::kBackground), 0);
    EXPECT_EQ(CheckSoundMem(tone), 1);
    Sleep(kToneMs - 1);
    EXPECT_EQ(CheckSoundMem(tone), 1);
    Sleep(1);
    EXPECT_EQ(CheckSoundMem(tone), 0);
}

// Files at the mixer's own rate are taken as they are (a mono one doubled into both channels);
// others go through the mixer's converter. Either way a sound lasts as long as its file.
TEST_F(PlatformSound, EveryRateAndChannelCountSoundsForItsLength) {
    struct Case {
        int rate;
        int channels;
    };
    for (const Case c : {Case{kRate, 1}, Case{kRate, 2}, Case{22050, 1}, Case{22050, 2},
                         Case{48000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        const std::string path = WriteTone("format.wav", 200, c.rate, c.channels);
        const int tone = LoadSoundMem(path.c_str(), 1);
        ASSERT_GT(tone, 0);
        ASSERT_EQ(PlaySoundMem(tone, PlayMode::kBackground), 0);
        Sleep(195);
        EXPECT_EQ(CheckSoundMem(tone), 1);
        Sleep(10);
        EXPECT_EQ(CheckSoundMem(tone), 0);
    }
}

TEST_F(PlatformSound, LoopSoundsUntilStopped) {
    const int tone = LoadTone(1);
    SetLoopPosSoundMem(40, tone);
    ASSERT_EQ(PlaySoundMem(tone, PlayMode::kLoop), 0);
    Sleep(kToneMs * 30);
    EXPECT_EQ(CheckSoundMem(tone), 1);
    EXPECT_EQ(StopSoundMem(tone), 0);
    EXPECT_EQ(CheckSoundMem(tone), 0);
}

TEST_F(PlatformSound, StopEndsEveryVoice) {
    const int tone = LoadTone(3);
    PlaySoundMem(tone, PlayMode::kBackground);
    PlaySoundMem(tone, PlayMode::kBackground);
    PlaySoundMem(tone, PlayMode::kLoop);
    EXPECT_EQ(platform::internal::CountSoundingVoices(tone), 3);
    StopSoundMem(tone);
    EXPECT_EQ(CheckSoundMem(tone), 0);
}

TEST_F(PlatformSound, AFullHandleRestartsItsOldestVoice) {
    const int tone = LoadTone(2);
    PlaySoundMem(tone, PlayMode::kBackground);  // t = 0
    Sleep(10);
    PlaySoundMem(tone, PlayMode::kBackground);  // t = 10
    Sleep(10);
    PlaySoundMem(tone, PlayMode::kBackground);  // t = 20: takes the voice from t = 0
    EXPECT_EQ(platform::internal::CountSoundingVoices(tone), 2);
    Sleep(85);  // t = 105: the voice from t = 0 would have ended by now
    EXPECT_EQ(platform::internal::CountSoundingVoices(tone), 2);
    Sleep(10);  // t = 115
    EXPECT_EQ(platform::internal::CountSoundingVoices(tone), 1);
    Sleep(5);  // t = 120
    EXPECT_EQ(CheckSoundMem(tone), 0);
}

TEST_F(PlatformSound, BadHandlesAndFiles) {
    const std::string missing = (platform_test::ScratchFolder() / "missing.wav").string();
    EXPECT_EQ(LoadSoundMem(missing.c_str()), -1);
    for (int handle : {-1, 0, 99999}) {
        EXPECT_EQ(CheckSoundMem(handle), -1) << handle;
        EXPECT_EQ(PlaySoundMem(handle, PlayMode::kBackground), -1) << handle;
        EXPECT_EQ(StopSoundMem(handle), -1) << handle;
        EXPECT_EQ(ChangeVolumeSoundMem(128, handle), -1) << handle;
        EXPECT_EQ(SetLoopPosSoundMem(10, handle), -1) << handle;
    }
    const int tone = LoadTone(1);
    InitSoundMem();
    EXPECT_EQ(CheckSoundMem(tone), -1);
}

// Only WAV and Ogg Vorbis files are read, whatever their names say; any other format, and a
// damaged file, is a sound that does not load.
TEST_F(PlatformSound, OnlyWavAndOggVorbisLoad) {
    const std::filesystem::path seeds = std::filesystem::path(TELUM_SOURCE_DIR) / "fuzz/seeds/sound";
    struct Case {
        const char* file;
        bool loads;
    };
    const Case cases[] = {
        {"a.wav", true},   // 44,100 Hz stereo, taken as it is
        {"c.wav", true},   // 22,050 Hz mono, converted by the mixer
        {"d.wav", true},   // 11,025 Hz, 8-bit
        {"i.wav", true},   // floating-point samples
        {"h.ogg", true},
        {"e.aiff", false},
        {"f.voc", false},
        {"g.flac", false},
        // found by the sound fuzzer: the mixer's VOC reader leaked what it had read of it
        {"found_voc_leak.voc", false},
        // found by the sound fuzzer: a data chunk claiming 2.7 GB in a 78-byte file had SDL set
        // the gigabytes aside before reading
        {"found_wav_huge_data.wav", false},
        // a WAV and an Ogg file at 1 Hz: SDL stretches them 44,100 times (the WAV's size
        // arithmetic overflowed, the 3.6 KB Ogg took 1.5 GB)
        {"rate_1hz.wav", false},
        {"rate_1hz.ogg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // under another name, so that only the content decides
        const std::filesystem::path copy = platform_test::ScratchFolder() / "named.wav";
        std::filesystem::copy_file(seeds / c.file, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        const int handle = LoadSoundMem(copy.string().c_str(), 1);
        EXPECT_EQ(handle > 0, c.loads) << handle;
        if (handle > 0) {
            EXPECT_EQ(PlaySoundMem(handle, PlayMode::kBackground), 0);
        }
    }
    const std::string tone = WriteTone("cut.wav", kToneMs);
    std::filesystem::resize_file(tone, 20);
    const std::filesystem::path midi = platform_test::ScratchFolder() / "tune.wav";
    std::ofstream(midi, std::ios::binary) << std::string(
        "MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xff\x2f\0", 26);
    EXPECT_EQ(LoadSoundMem(tone.c_str(), 1), -1);
    EXPECT_EQ(LoadSoundMem(midi.string().c_str(), 1), -1);
}

// A valid Ogg Vorbis file that decodes to far more than its size: fifteen minutes of silence at
// 8,000 Hz is under half a megabyte, and 159 MB once converted for the mixer. Refused before
// anything is decoded; the same silence for a minute loads. Made with sox and oggenc when the
// machine has them (scripts/install-deps installs both).
TEST_F(PlatformSound, AnOggThatDecodesToTooMuchIsRefused) {
    if (std::system("command -v sox >/dev/null && command -v oggenc >/dev/null") != 0) {
        GTEST_SKIP() << "sox and oggenc make the test's file";
    }
    const std::filesystem::path folder = platform_test::ScratchFolder();
    for (const auto& [seconds, loads] : {std::pair{900, false}, std::pair{60, true}}) {
        SCOPED_TRACE(seconds);
        const std::string wav = (folder / "silence.wav").string();
        const std::string ogg = (folder / "silence.ogg").string();
        const std::string make = "sox -n -r 8000 -c 1 -b 16 " + wav + " trim 0 " +
                                 std::to_string(seconds) + " && oggenc -Q -q -1 " + wav +
                                 " -o " + ogg;
        ASSERT_EQ(std::system(make.c_str()), 0);
        EXPECT_LT(std::filesystem::file_size(ogg), 512u * 1024u);
        EXPECT_EQ(LoadSoundMem(ogg.c_str(), 1) > 0, loads);
    }
}

// A sound path that names a FIFO or a folder is a sound that does not load, at once (a FIFO
// would block the open until something wrote to it).
TEST_F(PlatformSound, AFifoOrAFolderIsNoSound) {
    const std::filesystem::path fifo = platform_test::ScratchFolder() / "fifo.wav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LoadSoundMem(fifo.c_str(), 1), -1);
    EXPECT_EQ(LoadGraph(fifo.c_str()), -1);
    EXPECT_EQ(LoadSoundMem(platform_test::ScratchFolder().c_str(), 1), -1);
}

TEST_F(PlatformSound, BackslashPathsLoad) {
    std::filesystem::create_directories(platform_test::ScratchFolder() / "se");
    WriteTone("se/shot.wav", 20);
    const std::string windows_path = platform_test::ScratchFolder().string() + "\\se\\shot.wav";
    EXPECT_GT(LoadSoundMem(windows_path.c_str(), 1), 0);
}

struct LoopCase {
    int loop_ms;
    std::size_t total_bytes;
    std::size_t expected;
};

void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << c.loop_ms << " ms in " << c.total_bytes << " bytes";
}

class PlatformLoopOffset : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PlatformLoopOffset, WholeFramesInsideTheSamples) {
    const LoopCase& c = GetParam();
    // 44100 Hz, 16-bit stereo: 4 bytes a frame.
    EXPECT_EQ(platform::internal::LoopOffsetBytes(c.loop_ms, 44100, 4, c.total_bytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, PlatformLoopOffset,
                         ::testing::Values(LoopCase{0, 400000, 0}, LoopCase{-5, 400000, 0},
                                           LoopCase{1000, 400000, 176400},
                                           LoopCase{1, 400000, 176},   // 44.1 frames: 44 whole
                                           LoopCase{2000, 352800, 0},  // at the end
                                           LoopCase{5000, 352800, 0}));

TEST(PlatformSampleLength, RoundsUpToWholeMilliseconds) {
    EXPECT_EQ(platform::internal::SampleDurationMs(176400, 44100, 4), 1000);
    EXPECT_EQ(platform::internal::SampleDurationMs(17640, 44100, 4), 100);
    EXPECT_EQ(platform::internal::SampleDurationMs(4, 44100, 4), 1);
    EXPECT_EQ(platform::internal::SampleDurationMs(0, 44100, 4), 0);
}

}  // namespace
