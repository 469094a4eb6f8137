// A small synthesiser for the generator: oscillators, envelopes, filtered noise, drum voices and
// a sample buffer that can wrap note tails around a loop so looping music joins without a seam.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster.h"

namespace contentgen {

constexpr int kSampleRate = 22050;
// What the files are written at: the mixer's own rate, so the game loads them without resampling.
constexpr int kFileSampleRate = 2 * kSampleRate;

enum class Wave { kSine, kTriangle, kSquare, kPulse25, kSaw };

struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.08;
  double Level(double t, double held) const;  // t seconds since note on; held = note length
};

// A mono buffer. With a loop set, samples written past the end wrap to the loop start.
class SoundBuffer {
 public:
  explicit SoundBuffer(double seconds);
  void SetLoop(size_t loop_start) { loop_start_ = loop_start; looping_ = true; }
  void Add(long index, float v);
  size_t Size() const { return s_.size(); }
  std::vector<float>& Samples() { return s_; }
  // Feedback echo; in a looping buffer the echo of the end reaches into the loop start.
  void Echo(double delay_s, float feedback, float mix);
  // Scales so the peak is at the given level, with a gentle soft clip.
  void Normalise(float peak);
  // The samples at twice the rate (a windowed-sinc half-band filter); a looping buffer's end
  // interpolates into its loop start, so the loop stays seamless.
  std::vector<float> Upsampled() const;
 private:
  std::vector<float> s_;
  size_t loop_start_ = 0;
  bool looping_ = false;
};

double NoteFrequency(int midi_note);

struct ToneSpec {
  Wave wave = Wave::kSquare;
  Envelope env;
  double gain = 0.2;
  double slide_to = 0;      // frequency at the end of the note (0: none)
  double vibrato = 0;       // depth in semitones
  double vibrato_rate = 5.5;
  double cutoff = 0.35;     // one-pole low-pass coefficient 0..1 (1 = open)
  double detune = 0;        // second voice detuned by this many cents (0: single voice)
};

void AddTone(SoundBuffer& buf, double start_s, double length_s, double freq, const ToneSpec& spec);
void AddNoise(SoundBuffer& buf, double start_s, double length_s, const Envelope& env, double gain,
              double cutoff, double highpass, uint64_t seed);
void AddKick(SoundBuffer& buf, double start_s, double gain);
void AddSnare(SoundBuffer& buf, double start_s, double gain, uint64_t seed);
void AddHat(SoundBuffer& buf, double start_s, double gain, bool open, uint64_t seed);

}  // namespace contentgen
