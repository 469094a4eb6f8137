// The generator's synthesiser (see synth.h).
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {
constexpr double kTau = 6.283185307179586;

// phase counts cycles; only its fractional part p in [0, 1) shapes the wave, so the caller can let
// phase grow without bound, and each wave spans -1..1.
double Osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::kSine: return std::sin(kTau * p);
    // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back to -1.
    case Wave::kTriangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::kSquare: return p < 0.5 ? 1.0 : -1.0;
    case Wave::kPulse25: return p < 0.25 ? 1.0 : -1.0;
    case Wave::kSaw: return 2 * p - 1;
  }
  return 0;
}
}  // namespace

// Attack ramps 0 to 1, decay falls linearly to sustain, then sustain holds; past held the level
// falls linearly to 0 over release. E.g. attack 0.002, decay 0.08, sustain 0, release 0.02, held
// 0.06: at t = 0.06 level is 1 - 0.058 / 0.08 = 0.275, and at t = 0.07 it is half that, 0.1375.
double Envelope::Level(double t, double held) const {
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + decay) level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  else level = sustain;
  if (t > held) {
    // The level the note had reached at held, so a release that starts mid-attack or mid-decay
    // continues from there without a jump.
    double at_release = held < attack ? held / attack
                        : held < attack + decay ? 1.0 - (1.0 - sustain) * (held - attack) / decay
                                                : sustain;
    double r = (t - held) / release;
    level = r >= 1 ? 0 : at_release * (1 - r);
  }
  return level;
}

SoundBuffer::SoundBuffer(double seconds) : s_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f) {}

// Negative indices are dropped; past the end they are dropped unless looping, then wrapped into
// [loop_start_, size). E.g. size 100, loop_start_ 40: index 105 lands on 45.
void SoundBuffer::Add(long index, float v) {
  if (index < 0) return;
  size_t i = static_cast<size_t>(index);
  if (i >= s_.size()) {
    if (!looping_) return;
    size_t loop_len = s_.size() - loop_start_;
    i = loop_start_ + (i - s_.size()) % loop_len;
  }
  s_[i] += v;
}

// wet[i] is feedback times the dry plus wet signal one delay earlier, and prev gives that earlier
// index; in a looping buffer, an index near the loop start looks back across the loop into the end
// of the buffer.
void SoundBuffer::Echo(double delay_s, float feedback, float mix) {
  size_t d = static_cast<size_t>(delay_s * kSampleRate);
  std::vector<float> wet(s_.size(), 0.0f);
  auto prev = [&](size_t i) -> long {
    if (i >= d) {
      size_t p = i - d;
      // The earlier sample would fall before the loop start, so it is taken the same distance back
      // from the buffer end instead.
      if (looping_ && i >= loop_start_ && p < loop_start_) return static_cast<long>(p + (s_.size() - loop_start_));
      return static_cast<long>(p);
    }
    if (looping_ && i >= loop_start_) return static_cast<long>(i + (s_.size() - loop_start_) - d);
    return -1;
  };
  // A wrapped prev can point after i, to a wet value not yet written in this pass; repeating the
  // pass three times lets those echoes build up.
  for (int pass = 0; pass < 3; ++pass)
    for (size_t i = 0; i < s_.size(); ++i) {
      long p = prev(i);
      wet[i] = p >= 0 ? (s_[p] + wet[p]) * feedback : 0.0f;
    }
  for (size_t i = 0; i < s_.size(); ++i) s_[i] += wet[i] * mix;
}

// m starts at 1e-6 so a silent buffer does not divide by zero. After scaling, tanh(1.1x) /
// tanh(1.1) maps 1 to 1 but squeezes the peak: with peak 0.8 it ends near 0.706 / 0.800, about
// 0.88.
void SoundBuffer::Normalise(float peak) {
  float m = 1e-6f;
  for (float v : s_) m = std::max(m, std::fabs(v));
  float k = peak / m;
  for (float& v : s_) v = std::tanh(v * k * 1.1f) / std::tanh(1.1f);
}

// Even outputs are the original samples; odd outputs are the value half a sample later, from 16
// windowed-sinc taps on each side.
std::vector<float> SoundBuffer::Upsampled() const {
  constexpr int kTaps = 16;  // each side of the new sample
  double h[kTaps];
  double sum = 0;
  for (int k = 0; k < kTaps; ++k) {
    const double x = k + 0.5;
    const double sinc = std::sin((kTau / 2) * x) / ((kTau / 2) * x);
    const double window = 0.42 + 0.5 * std::cos((kTau / 2) * x / kTaps) + 0.08 * std::cos(2 * (kTau / 2) * x / kTaps);
    h[k] = sinc * window;
    sum += 2 * h[k];
  }
  // Dividing by the sum of both sides makes the taps add up to 1, so a constant signal
  // interpolates to the same constant.
  for (double& tap : h) tap /= sum;
  const long n = static_cast<long>(s_.size());
  // Reads outside the buffer give 0, except that a looping buffer wraps reads past its end into
  // the loop, as Add does for writes.
  auto at = [&](long i) -> double {
    if (i < 0) return 0.0;
    if (i >= n) {
      if (!looping_ || loop_start_ >= s_.size()) return 0.0;
      const long loop_len = n - static_cast<long>(loop_start_);
      i = static_cast<long>(loop_start_) + (i - n) % loop_len;
    }
    return s_[static_cast<size_t>(i)];
  };
  std::vector<float> out(s_.size() * 2);
  for (long i = 0; i < n; ++i) {
    double v = 0;
    for (int k = 0; k < kTaps; ++k) v += h[k] * (at(i - k) + at(i + 1 + k));
    out[static_cast<size_t>(2 * i)] = s_[static_cast<size_t>(i)];
    // Only the interpolated samples are clamped; the originals pass through unchanged.
    out[static_cast<size_t>(2 * i + 1)] = static_cast<float>(std::clamp(v, -1.0, 1.0));
  }
  return out;
}

// MIDI note 69 is 440 Hz and every 12 notes double it, e.g. 81 gives 880 Hz.
double NoteFrequency(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

// Renders length_s plus the release tail; the phase accumulates per sample so slides and vibrato
// stay continuous, then a one-pole low-pass, the envelope and the gain shape each sample before
// Add mixes it in.
void AddTone(SoundBuffer& buf, double start_s, double length_s, double freq, const ToneSpec& spec) {
  long start = std::lround(start_s * kSampleRate);
  long total = static_cast<long>((length_s + spec.env.release) * kSampleRate);
  double phase = 0, phase2 = 0, lp = 0;
  // Cents to a frequency ratio, e.g. 8 cents gives about 1.0046.
  double det = std::pow(2.0, spec.detune / 1200.0);
  for (long n = 0; n < total; ++n) {
    double t = static_cast<double>(n) / kSampleRate;
    double f = freq;
    // An exponential glide reaching slide_to at length_s and holding after; e.g. 220 to 1760 over
    // 0.5 s gives 220 * 8^0.5, about 622 Hz, at 0.25 s.
    if (spec.slide_to > 0) f = freq * std::pow(spec.slide_to / freq, std::min(1.0, t / std::max(length_s, 1e-3)));
    if (spec.vibrato > 0 && t > 0.12) f *= std::pow(2.0, spec.vibrato * std::sin(kTau * spec.vibrato_rate * t) / 12.0);
    phase += f / kSampleRate;
    double v = Osc(spec.wave, phase);
    if (spec.detune != 0) {
      phase2 += f * det / kSampleRate;
      v = 0.5 * (v + Osc(spec.wave, phase2));
    }
    lp += (v - lp) * spec.cutoff;
    buf.Add(start + n, static_cast<float>(lp * spec.env.Level(t, length_s) * spec.gain));
  }
}

// White noise from a seeded Rng, so a given seed always yields the same noise; a one-pole
// low-pass, then, when highpass > 0, a one-pole high-pass fed by the low-passed signal.
void AddNoise(SoundBuffer& buf, double start_s, double length_s, const Envelope& env, double gain,
              double cutoff, double highpass, uint64_t seed) {
  Rng rng(seed);
  long start = std::lround(start_s * kSampleRate);
  long total = static_cast<long>((length_s + env.release) * kSampleRate);
  double lp = 0, hp_prev_in = 0, hp = 0;
  for (long n = 0; n < total; ++n) {
    double t = static_cast<double>(n) / kSampleRate;
    double w = rng.Unit() * 2 - 1;
    lp += (w - lp) * cutoff;
    double out = lp;
    if (highpass > 0) {
      hp = highpass * (hp + lp - hp_prev_in);
      hp_prev_in = lp;
      out = hp;
    }
    buf.Add(start + n, static_cast<float>(out * env.Level(t, length_s) * gain));
  }
}

// A sine falling from 150 to 42 Hz over 0.2 s with the filter open.
void AddKick(SoundBuffer& buf, double start_s, double gain) {
  ToneSpec k;
  k.wave = Wave::kSine;
  k.env = {0.001, 0.18, 0.0, 0.02};
  k.gain = gain;
  k.slide_to = 42;
  k.cutoff = 1.0;
  AddTone(buf, start_s, 0.2, 150, k);
}

// Low-passed noise plus a short triangle body sliding from 240 to 160 Hz at half the gain.
void AddSnare(SoundBuffer& buf, double start_s, double gain, uint64_t seed) {
  AddNoise(buf, start_s, 0.16, {0.001, 0.14, 0.0, 0.03}, gain, 0.55, 0.0, seed);
  ToneSpec body;
  body.wave = Wave::kTriangle;
  body.env = {0.001, 0.07, 0.0, 0.02};
  body.gain = gain * 0.5;
  body.slide_to = 160;
  body.cutoff = 1.0;
  AddTone(buf, start_s, 0.08, 240, body);
}

// Open hats ring 0.16 s, closed 0.035 s; the strong high-pass keeps only the hiss.
void AddHat(SoundBuffer& buf, double start_s, double gain, bool open, uint64_t seed) {
  double len = open ? 0.16 : 0.035;
  AddNoise(buf, start_s, len, {0.001, len, 0.0, 0.01}, gain, 0.9, 0.85, seed);
}

}  // namespace contentgen
