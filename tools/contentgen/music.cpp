// Battle music (data/load/bgm.txt): three looping tunes composed from a fixed seed. Each has an
// intro of four bars; the loop position is the bar line after the intro, and note tails past the
// end wrap into the loop start so the loop joins without a seam.
#include <string>
#include <vector>

#include "content.h"
#include "output.h"
#include "synth.h"

namespace contentgen {
namespace {

struct TuneSpec {
  std::string name, file;
  int beat_ms;                        // a beat in whole milliseconds; the intro ends on a whole ms
  int root;                           // MIDI note of the key's tonic (minor key)
  std::vector<std::vector<int>> progression;  // chords as scale degrees per bar, cycled
  int intro_bars, body_bars;
  uint64_t seed;
  Wave lead_wave;
  int drive;                          // 0 calm, 1 driving, 2 fast
};

const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

int Degree(int root, int degree) {
  int oct = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  int d = degree - oct * 7;
  return root + oct * 12 + kMinor[d];
}

void Compose(const TuneSpec& spec) {
  const double beat = spec.beat_ms / 1000.0;
  const double bar = beat * 4;
  const int bars = spec.intro_bars + spec.body_bars;
  SoundBuffer buf(bars * bar);
  buf.SetLoop(static_cast<size_t>(spec.intro_bars * spec.beat_ms * 4) * kSampleRate / 1000);
  Rng rng(spec.seed);

  ToneSpec bass;
  bass.wave = Wave::kSaw;
  bass.env = {0.004, 0.12, 0.5, 0.05};
  bass.gain = 0.22;
  bass.cutoff = 0.12;
  ToneSpec arp;
  arp.wave = Wave::kPulse25;
  arp.env = {0.002, 0.08, 0.25, 0.05};
  arp.gain = 0.07;
  arp.cutoff = 0.3;
  ToneSpec pad;
  pad.wave = Wave::kSaw;
  pad.env = {0.25, 0.4, 0.7, 0.3};
  pad.gain = 0.045;
  pad.cutoff = 0.06;
  pad.detune = 12;
  ToneSpec lead;
  lead.wave = spec.lead_wave;
  lead.env = {0.01, 0.15, 0.7, 0.1};
  lead.gain = 0.13;
  lead.cutoff = 0.28;
  lead.vibrato = 0.18;
  lead.detune = 6;

  // A two-bar motif per section, reused with variations so the tune has a shape.
  auto make_motif = [&](int chord_root) {
    std::vector<std::pair<double, int>> notes;  // (start beat, degree), lengths follow
    double pos = 0;
    const double rhythms[4][6] = {{1, 0.5, 0.5, 1, 1, 4}, {0.5, 0.5, 1, 0.5, 1.5, 4},
                                  {1.5, 0.5, 1, 1, 2, 2}, {0.75, 0.75, 0.5, 1, 1, 4}};
    int r = rng.Int(0, 3);
    int deg = chord_root + 7 + rng.Int(0, 2) * 2;
    for (int k = 0; k < 6 && pos < 8; ++k) {
      notes.push_back({pos, deg});
      pos += rhythms[r][k];
      deg += rng.Int(-2, 2);
      if (rng.Int(0, 3) == 0) deg = chord_root + 7 + 2 * rng.Int(0, 2);
    }
    return notes;
  };

  std::vector<std::pair<double, int>> motif_a = make_motif(0), motif_b = make_motif(3);
  for (int b = 0; b < bars; ++b) {
    double t0 = b * bar;
    bool intro = b < spec.intro_bars;
    int body_bar = b - spec.intro_bars;
    const std::vector<int>& chord = spec.progression[b % spec.progression.size()];
    int section = intro ? -1 : (body_bar / 8) % 4;  // A B A C
    // Pad chord on every bar.
    for (int d : chord) AddTone(buf, t0, bar * 0.95, NoteFrequency(Degree(spec.root + 12, d)), pad);
    // Drums.
    for (int q = 0; q < 8; ++q) {
      double t = t0 + q * beat * 0.5;
      uint64_t s = spec.seed * 1000 + static_cast<uint64_t>(b * 8 + q);
      if (intro && b < spec.intro_bars - 1) {
        if (q == 0) AddKick(buf, t, 0.5);
        AddHat(buf, t, 0.05, false, s);
        continue;
      }
      bool kick = q % 4 == 0 || (spec.drive >= 1 && q == 5) || (spec.drive == 2 && q % 2 == 0);
      if (kick) AddKick(buf, t, 0.55);
      if (q == 2 || q == 6) AddSnare(buf, t, 0.3, s);
      AddHat(buf, t, q % 2 ? 0.06 : 0.04, q == 7 && b % 2 == 1, s + 7);
      if (intro && q >= 4) AddSnare(buf, t + beat * 0.25, 0.18, s + 3);  // fill into the loop
    }
    // Bass: eighths on the chord root, an octave jump on the off-beats when driving.
    int bass_note = Degree(spec.root - 12, chord[0]);
    for (int q = 0; q < 8; ++q) {
      if (intro && b < 2 && q % 4 != 0) continue;
      int n = bass_note + ((spec.drive >= 1 && q % 2 == 1) ? 12 : 0);
      AddTone(buf, t0 + q * beat * 0.5, beat * 0.42, NoteFrequency(n), bass);
    }
    // Arpeggio in sixteenths over the chord.
    if (b >= 2) {
      for (int q = 0; q < 16; ++q) {
        int d = chord[q % chord.size()] + (q / static_cast<int>(chord.size()) % 2) * 7;
        AddTone(buf, t0 + q * beat * 0.25, beat * 0.2, NoteFrequency(Degree(spec.root + 12, d)), arp);
      }
    }
    // Lead: the motif of the section over each pair of bars; section C plays it an octave up.
    if (!intro && section != 3 && body_bar % 2 == 0) {
      const auto& motif = section == 1 ? motif_b : motif_a;
      for (size_t k = 0; k < motif.size(); ++k) {
        double start = motif[k].first;
        double end = k + 1 < motif.size() ? motif[k + 1].first : 8.0;
        int deg = motif[k].second + chord[0] + (body_bar % 8 >= 4 ? 1 : 0);
        AddTone(buf, t0 + start * beat, (end - start) * beat * 0.9, NoteFrequency(Degree(spec.root + 12, deg)), lead);
      }
    } else if (section == 3) {
      // Section C: a call of long notes over the chords, a breathing space before the loop.
      AddTone(buf, t0, bar * 0.9, NoteFrequency(Degree(spec.root + 24, chord[0] + 4)), lead);
    }
  }
  buf.Echo(beat * 0.75, 0.3, 0.35);
  buf.Normalise(0.85f);
  SaveWav("data/bgm/" + spec.file + ".wav", buf.Upsampled(), kFileSampleRate);
}

}  // namespace

static std::vector<TuneSpec> Tunes() {
  return {
      {"Azure_Gate", "azure_gate", 400, 57, {{0, 2, 4}, {5, 7, 9}, {2, 4, 6}, {6, 8, 10}}, 4, 36, 101,
       Wave::kSquare, 1},
      {"Night_Signal", "night_signal", 480, 50, {{0, 2, 4}, {3, 5, 7}, {5, 7, 9}, {4, 6, 8}}, 4, 32, 202,
       Wave::kTriangle, 0},
      {"Vagrant_Beacon", "vagrant_beacon", 375, 52, {{0, 2, 4}, {5, 7, 9}, {3, 5, 7}, {4, 6, 8}}, 4, 40, 303,
       Wave::kSaw, 2},
  };
}

void MakeMusic() {
  std::string list;
  for (const TuneSpec& t : Tunes()) {
    Compose(t);
    int loop_ms = t.intro_bars * 4 * t.beat_ms;
    list += "name=" + t.name + "\nload=" + std::to_string(loop_ms) + ",data/bgm/" + t.file + ".wav\n";
  }
  SaveText("data/load/bgm.txt", list);
}

}  // namespace contentgen
