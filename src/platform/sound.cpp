// Sound effects and music through SDL_mixer: whole files decoded into memory, several voices per
// sound, and loops that restart at a set position.
//
// Whether a sound is still sounding is answered from the game's own clock (when each voice
// started and how long its samples last), not from the mixer: the audio thread runs at its own
// pace, and nothing it decides may change what the game sees. Headless runs go further and never
// start a mixer channel at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform::internal::ReadAt;

constexpr int kMixerChannels = 64;
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency

struct Voice {
    bool active = false;
    bool looping = false;
    std::int64_t started_at = 0;
    int channel = -1;  // the mixer channel it was started on, -1 when none
};

struct Sound {
    Mix_Chunk* chunk = nullptr;
    // What a loop repeats: `chunk` itself, or a chunk that points into chunk's samples at the
    // loop position (made by Mix_QuickLoad_RAW, so it owns no samples).
    Mix_Chunk* loop_chunk = nullptr;
    // Loop chunks replaced while a channel may still be about to repeat them; freed with the sound.
    std::vector<Mix_Chunk*> retired_loop_chunks;
    std::size_t loop_offset = 0;
    int mix_volume = MIX_MAX_VOLUME;
    std::int64_t duration_ms = 0;
    std::vector<Voice> voices;
};

struct ChannelOwner {
    int handle = 0;
    int voice = -1;
};

bool mixer_open = false;
bool real_channels = false;
int mix_frequency = kFrequency;
Uint16 mix_format = AUDIO_S16SYS;
int mix_channels = 2;
int mix_frame_bytes = 4;

std::vector<Sound> sounds;
// Handles count on across InitSoundMem, so a handle kept from before it names nothing.
int first_handle = 1;

// Read by the audio thread: what a channel repeats once its first pass ends (nullptr: nothing).
std::array<std::atomic<Mix_Chunk*>, kMixerChannels> channel_loop{};
// Which voice last started on each channel, so stopping a voice never halts a channel that a
// later sound has taken over.
std::array<ChannelOwner, kMixerChannels> channel_owner{};

void SDLCALL OnChannelFinished(int channel) {
    if (channel < 0 || channel >= kMixerChannels) return;
    Mix_Chunk* next = channel_loop[static_cast<size_t>(channel)].load();
    // Halting a channel calls this while the channel still reports playing; restarting then would
    // call back into this again without end. Only a channel that ran out of samples repeats.
    if (next == nullptr || Mix_Playing(channel) != 0) return;
    Mix_PlayChannel(channel, next, -1);
}

Sound* FindSound(int handle) {
    const long index = static_cast<long>(handle) - first_handle;
    if (index < 0 || index >= static_cast<long>(sounds.size())) return nullptr;
    Sound& sound = sounds[static_cast<size_t>(index)];
    return sound.chunk != nullptr ? &sound : nullptr;
}

bool IsSounding(const Sound& sound, const Voice& voice, std::int64_t now) {
    return voice.active && (voice.looping || now - voice.started_at < sound.duration_ms);
}

void StopVoice(int handle, Voice* voice, int voice_index) {
    voice->active = false;
    const int channel = voice->channel;
    voice->channel = -1;
    if (channel < 0) return;
    ChannelOwner& owner = channel_owner[static_cast<size_t>(channel)];
    if (owner.handle != handle || owner.voice != voice_index) return;
    // Cleared first, so the finish callback that halting fires does not repeat it.
    channel_loop[static_cast<size_t>(channel)].store(nullptr);
    Mix_HaltChannel(channel);
    owner = ChannelOwner{};
}

int StartChannel(int handle, int voice_index, const Sound& sound, bool looping) {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (Mix_Playing(channel) != 0) continue;
        // Set before the channel starts: a short chunk may end before Mix_PlayChannel returns.
        channel_loop[static_cast<size_t>(channel)].store(looping ? sound.loop_chunk : nullptr);
        if (Mix_PlayChannel(channel, sound.chunk, 0) < 0) {
            channel_loop[static_cast<size_t>(channel)].store(nullptr);
            return -1;
        }
        channel_owner[static_cast<size_t>(channel)] = ChannelOwner{handle, voice_index};
        return channel;
    }
    return -1;  // every channel busy: the voice still counts as sounding, silently
}

void FreeSound(Sound* sound) {
    // Loop chunks first: freeing a chunk halts the channels playing it, and the loop chunks
    // point into the main chunk's samples.
    for (Mix_Chunk* retired : sound->retired_loop_chunks) Mix_FreeChunk(retired);
    if (sound->loop_chunk != sound->chunk) Mix_FreeChunk(sound->loop_chunk);
    Mix_FreeChunk(sound->chunk);
    *sound = Sound{};
}

void ReleaseSounds() {
    for (auto& next : channel_loop) next.store(nullptr);
    if (mixer_open) Mix_HaltChannel(-1);
    channel_owner.fill(ChannelOwner{});
    for (Sound& sound : sounds) {
        if (sound.chunk != nullptr) FreeSound(&sound);
    }
    first_handle += static_cast<int>(sounds.size());
    sounds.clear();
}

// The samples of a WAV file already at the mixer's rate and sample format, in a chunk that owns
// them; a mono file is only doubled into both channels. Null for anything that needs more (the
// mixer's own converter does that, and is far slower: it resamples through floating point).
Mix_Chunk* TakeSamplesAsTheyAre(SDL_RWops* file) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV_RW(file, 0, &spec, &samples, &bytes) == nullptr) return nullptr;
    Uint8* kept = nullptr;
    if (spec.freq == mix_frequency && spec.format == mix_format) {
        const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
        if (spec.channels == mix_channels) {
            kept = samples;
            samples = nullptr;
            bytes -= bytes % frame;
        } else if (spec.channels == 1 && mix_channels == 2 && spec.format == AUDIO_S16SYS &&
                   bytes / 2u <= SDL_MAX_UINT32 / 4u) {
            const Uint32 count = bytes / 2u;
            auto* doubled = static_cast<Sint16*>(SDL_malloc(count * 4u));
            if (doubled != nullptr) {
                const auto* mono = reinterpret_cast<const Sint16*>(samples);
                for (Uint32 i = 0; i < count; ++i) doubled[2 * i] = doubled[2 * i + 1] = mono[i];
                kept = reinterpret_cast<Uint8*>(doubled);
                bytes = count * 4u;
            }
        }
    }
    SDL_FreeWAV(samples);
    if (kept == nullptr) return nullptr;
    Mix_Chunk* chunk = bytes > 0 ? Mix_QuickLoad_RAW(kept, bytes) : nullptr;
    if (chunk == nullptr) {
        SDL_free(kept);
        return nullptr;
    }
    chunk->allocated = 1;  // the samples go with the chunk
    return chunk;
}

// What a sound file may claim. SDL stretches a file at 1 Hz 44,100 times while converting it: a
// 4 KB WAV asked for an allocation whose size had overflowed, a 3.6 KB Ogg file took 1.5 GB and
// 25 seconds.
constexpr Sint64 kLowestRate = 8000;
constexpr Sint64 kHighestRate = 192000;
constexpr int kMostChannels = 8;
// nor more than this once converted for the mixer (a 9-minute tune at 44,100 Hz, 16-bit
// stereo), which also keeps SDL's 32-bit size arithmetic far from overflowing
constexpr Sint64 kLargestSound = Sint64{96} << 20;
// and all the sounds loaded together no more than this
constexpr Sint64 kMostSoundInAll = Sint64{768} << 20;

Sint64 LittleEndian(const Uint8* b, int bytes) {
    Sint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[i];
    return value;
}

bool SoundSpecSane(Sint64 rate, Sint64 channels) {
    return rate >= kLowestRate && rate <= kHighestRate && channels >= 1 &&
           channels <= kMostChannels;
}

// A WAV file whose chunks all lie inside the file (SDL sets aside as much memory as the data
// chunk claims before it reads any of it: 2.7 GB for a damaged 78-byte file), with a format the
// mixer can convert within reach.
bool WaveHeaderSane(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    Sint64 at = 12;  // past "RIFF", the length and "WAVE"
    Sint64 rate = 0;
    Sint64 channels = 0;
    Sint64 data_bytes = 0;
    bool inside = size >= at;
    while (inside && at + 8 <= size) {
        Uint8 header[8];
        if (!ReadAt(file, at, header, 8)) break;
        const Sint64 length = LittleEndian(header + 4, 4);
        inside = at + 8 + length <= size;
        Uint8 format[8];  // tag, channels, rate
        if (inside && std::memcmp(header, "fmt ", 4) == 0 && length >= 8 &&
            ReadAt(file, at + 8, format, 8)) {
            channels = LittleEndian(format + 2, 2);
            rate = LittleEndian(format + 4, 4);
        }
        if (inside && std::memcmp(header, "data", 4) == 0) data_bytes += length;
        at += 8 + length + (length & 1);  // chunks start on even offsets
    }
    bool sane = inside && SoundSpecSane(rate, channels);
    if (sane) {
        // at most two samples a byte (4-bit ADPCM), each becoming a whole frame of the mixer's
        const Sint64 frames = data_bytes * 2 / channels;
        sane = frames * mix_frequency / rate * mix_frame_bytes <= kLargestSound;
    }
    if (!sane) SDL_SetError("a damaged sound header");
    return sane;
}

// The packets of an Ogg file, counted from its page headers (a packet ends at each lacing value
// below 255); -1 when a page is damaged. Cheap: only the headers are read.
Sint64 OggPacketCount(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    Sint64 at = 0;
    Sint64 packets = 0;
    while (at < size) {
        Uint8 header[27];
        Uint8 lacing[255];
        if (!ReadAt(file, at, header, 27) || std::memcmp(header, "OggS", 4) != 0 ||
            !ReadAt(file, at + 27, lacing, header[26])) {
            return -1;
        }
        Sint64 body = 0;
        for (int i = 0; i < header[26]; i++) {
            body += lacing[i];
            if (lacing[i] < 255) packets++;
        }
        at += 27 + header[26] + body;
    }
    return packets;
}

// An Ogg file whose first packet is a Vorbis header with a rate and channel count within reach,
// and whose samples cannot come to more than kLargestSound once converted for the mixer. A valid
// file can decode to far more than its size suggests (an hour of silence is a few hundred
// kilobytes): every audio packet gives at most half a long block of samples, so the packets
// counted bound it before anything is decoded.
bool VorbisHeaderSane(SDL_RWops* file) {
    Uint8 page[27 + 255];
    bool sane = ReadAt(file, 0, page, 27) && ReadAt(file, 27, page + 27, page[26]);
    // type, "vorbis", version, channels, rate, three bit rates, the two block sizes' exponents
    Uint8 packet[29];
    sane = sane && ReadAt(file, 27 + page[26], packet, sizeof packet) && packet[0] == 1 &&
           std::memcmp(packet + 1, "vorbis", 6) == 0 &&
           SoundSpecSane(LittleEndian(packet + 12, 4), packet[11]);
    if (!sane) {
        SDL_SetError("not an Ogg Vorbis file, or a damaged one");
        return false;
    }
    const Sint64 rate = LittleEndian(packet + 12, 4);
    const int long_block_exponent = packet[28] >> 4;  // at most 13 in a valid stream
    const Sint64 packets = OggPacketCount(file);
    if (packets < 0 || long_block_exponent > 13) {
        SDL_SetError("a damaged Ogg Vorbis file");
        return false;
    }
    // the first three packets are headers
    const Sint64 frames =
        std::max<Sint64>(packets - 3, 0) * ((Sint64{1} << long_block_exponent) / 2);
    if (frames * mix_frequency / rate * mix_frame_bytes > kLargestSound) {
        SDL_SetError("decodes to more than a sound may take");
        return false;
    }
    return true;
}

// Only WAV and Ogg Vorbis files are read, each after a look at its header. The mixer would take
// many more formats by their content, and some of its readers fail on a damaged file (the VOC one
// leaks what it had read, MIDI goes to a synthesiser that loads a sound font from the system).
// Leaves the file at its start.
bool SoundFileSane(SDL_RWops* file) {
    Uint8 head[12];
    bool sane = false;
    if (!ReadAt(file, 0, head, sizeof head)) {
        SDL_SetError("not a WAV or Ogg Vorbis file");
    } else if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        sane = WaveHeaderSane(file);
    } else if (std::memcmp(head, "OggS", 4) == 0) {
        sane = VorbisHeaderSane(file);
    } else {
        SDL_SetError("not a WAV or Ogg Vorbis file");
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return sane;
}

// What the loaded sounds' samples take together.
Sint64 LoadedSoundBytes() {
    Sint64 total = 0;
    for (const Sound& sound : sounds) {
        if (sound.chunk != nullptr) total += sound.chunk->alen;
    }
    return total;
}

Mix_Chunk* LoadChunk(const std::string& host_path) {
    SDL_RWops* file = platform::internal::OpenRegularFile(host_path);
    if (file == nullptr) return nullptr;
    if (!SoundFileSane(file)) {
        SDL_RWclose(file);
        return nullptr;
    }
    if (Mix_Chunk* chunk = TakeSamplesAsTheyAre(file)) {
        SDL_RWclose(file);
        return chunk;
    }
    if (SDL_RWseek(file, 0, RW_SEEK_SET) < 0) {
        SDL_RWclose(file);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    // The mixer converts into a buffer sized for its widest step (a mono file at the mixer's
    // rate gets four times the space it keeps); a tune would hold the rest for good.
    if (chunk != nullptr && chunk->allocated != 0 && chunk->alen > 0) {
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) {
            chunk->abuf = static_cast<Uint8*>(fitted);
        }
    }
    return chunk;
}

#if defined(_WIN32)
constexpr const char* kNowhere = "NUL";
#else
constexpr const char* kNowhere = "/dev/null";
#endif

// The audio libraries print a page of their own errors while they look for a device that is not
// there; the game's one line says what matters. So their standard error goes nowhere meanwhile.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open(kNowhere, O_WRONLY);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

bool TryOpenMixer() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

namespace platform::internal {

std::size_t LoopOffsetBytes(int loop_ms, int frequency, int frame_bytes, std::size_t total_bytes) {
    if (loop_ms <= 0 || frequency <= 0 || frame_bytes <= 0) return 0;
    const std::uint64_t frames =
        static_cast<std::uint64_t>(loop_ms) * static_cast<std::uint64_t>(frequency) / 1000u;
    const std::uint64_t bytes = frames * static_cast<std::uint64_t>(frame_bytes);
    return bytes >= total_bytes ? 0 : static_cast<std::size_t>(bytes);
}

std::int64_t SampleDurationMs(std::size_t total_bytes, int frequency, int frame_bytes) {
    if (frequency <= 0 || frame_bytes <= 0) return 0;
    const std::int64_t frames =
        static_cast<std::int64_t>(total_bytes / static_cast<std::size_t>(frame_bytes));
    return (frames * 1000 + frequency - 1) / frequency;
}

bool OpenSound(bool headless) {
    if (mixer_open) return true;
    bool opened = TryOpenMixer();
    if (!opened && !headless) {
        // SDL does not fall back to its silent driver by itself; a game without sound is still
        // a game.
        std::fprintf(stderr, "telum: no sound device (%s); running silent\n", Mix_GetError());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = TryOpenMixer();
    }
    if (!opened) {
        std::fprintf(stderr, "telum: cannot open the mixer: %s\n", Mix_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_QuerySpec(&mix_frequency, &mix_format, &mix_channels);
    mix_frame_bytes = static_cast<int>(SDL_AUDIO_BITSIZE(mix_format) / 8) * mix_channels;
    Mix_AllocateChannels(kMixerChannels);
    Mix_ChannelFinished(OnChannelFinished);
    mixer_open = true;
    real_channels = !headless;
    return true;
}

void CloseSound() {
    if (!mixer_open) return;
    ReleaseSounds();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_open = false;
    real_channels = false;
}

int CountSoundingVoices(int handle) {
    const Sound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    const std::int64_t now = NowMs();
    return static_cast<int>(
        std::count_if(sound->voices.begin(), sound->voices.end(),
                      [&](const Voice& v) { return IsSounding(*sound, v, now); }));
}

}  // namespace platform::internal

int LoadSoundMem(const char* path, int buffers) {
    // An empty name is an unused slot in the game's lists, not a missing file.
    if (!mixer_open || path == nullptr || *path == '\0') return -1;
    const std::string host_path = platform::internal::HostPath(path);
    Mix_Chunk* chunk = LoadChunk(host_path);
    if (chunk != nullptr && LoadedSoundBytes() + chunk->alen > kMostSoundInAll) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
        Mix_SetError("the sounds loaded already take all the room sounds may have");
    }
    platform::ReportLoad({path, true, chunk != nullptr, 0, 0, 0, 0, 0, 0});
    if (chunk == nullptr) {
        platform::internal::SayFailedLoad(host_path, Mix_GetError());
        return -1;
    }
    Sound sound;
    sound.chunk = chunk;
    sound.loop_chunk = chunk;
    sound.duration_ms =
        platform::internal::SampleDurationMs(chunk->alen, mix_frequency, mix_frame_bytes);
    sound.voices.resize(static_cast<size_t>(std::max(buffers, 1)));
    sounds.push_back(sound);
    return first_handle + static_cast<int>(sounds.size()) - 1;
}

namespace {
bool sounds_silenced = false;
}  // namespace

void platform::SilenceSounds(bool silenced) { sounds_silenced = silenced; }

int PlaySoundMem(int handle, PlayMode mode) {
    // Every play starts from the top; there is no resuming a stopped sound.
    Sound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    if (sounds_silenced) return 0;
    const std::int64_t now = platform::internal::NowMs();
    // A free voice if there is one; otherwise the one that started longest ago gives way.
    int chosen = 0;
    for (int i = 0; i < static_cast<int>(sound->voices.size()); ++i) {
        const Voice& voice = sound->voices[static_cast<size_t>(i)];
        if (!IsSounding(*sound, voice, now)) {
            chosen = i;
            break;
        }
        if (voice.started_at < sound->voices[static_cast<size_t>(chosen)].started_at) chosen = i;
    }
    Voice& voice = sound->voices[static_cast<size_t>(chosen)];
    StopVoice(handle, &voice, chosen);
    voice.active = true;
    voice.looping = mode == PlayMode::kLoop;
    voice.started_at = now;
    if (real_channels) voice.channel = StartChannel(handle, chosen, *sound, voice.looping);
    return 0;
}

int StopSoundMem(int handle) {
    Sound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    for (int i = 0; i < static_cast<int>(sound->voices.size()); ++i) {
        StopVoice(handle, &sound->voices[static_cast<size_t>(i)], i);
    }
    return 0;
}

int CheckSoundMem(int handle) {
    const int sounding = platform::internal::CountSoundingVoices(handle);
    return sounding < 0 ? -1 : (sounding > 0 ? 1 : 0);
}

int ChangeVolumeSoundMem(int volume, int handle) {
    Sound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    const int level = std::clamp(volume, 0, 255);
    sound->mix_volume = (level * MIX_MAX_VOLUME + 127) / 255;
    // Chunk volumes are read while mixing, so voices already sounding change too.
    Mix_VolumeChunk(sound->chunk, sound->mix_volume);
    Mix_VolumeChunk(sound->loop_chunk, sound->mix_volume);
    for (Mix_Chunk* retired : sound->retired_loop_chunks)
        Mix_VolumeChunk(retired, sound->mix_volume);
    return 0;
}

int SetLoopPosSoundMem(int loop_ms, int handle) {
    Sound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    const std::size_t offset = platform::internal::LoopOffsetBytes(
        loop_ms, mix_frequency, mix_frame_bytes, sound->chunk->alen);
    if (offset == sound->loop_offset) return 0;
    Mix_Chunk* loop_chunk = sound->chunk;
    if (offset > 0) {
        loop_chunk = Mix_QuickLoad_RAW(sound->chunk->abuf + offset,
                                       static_cast<Uint32>(sound->chunk->alen - offset));
        if (loop_chunk == nullptr) return -1;
        Mix_VolumeChunk(loop_chunk, sound->mix_volume);
    }
    if (sound->loop_chunk != sound->chunk) sound->retired_loop_chunks.push_back(sound->loop_chunk);
    sound->loop_chunk = loop_chunk;
    sound->loop_offset = offset;
    // A loop still in its first pass repeats from the new position; one already repeating keeps
    // the position it started repeating with.
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        const ChannelOwner& owner = channel_owner[static_cast<size_t>(channel)];
        if (owner.handle != handle) continue;
        const Voice& voice = sound->voices[static_cast<size_t>(owner.voice)];
        if (voice.active && voice.looping && voice.channel == channel) {
            channel_loop[static_cast<size_t>(channel)].store(loop_chunk);
        }
    }
    return 0;
}

int InitSoundMem() {
    ReleaseSounds();
    return 0;
}
