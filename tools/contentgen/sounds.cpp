// The eight sound effects of the screen designs: title, enter, cancel, select, bomb, break,
// burst_up and burst_down.
#include <string>

#include "content.h"
#include "output.h"
#include "synth.h"

namespace contentgen {
namespace {

ToneSpec Blip(Wave w, double gain, double decay) {
  ToneSpec t;
  t.wave = w;
  t.env = {0.002, decay, 0.0, 0.02};
  t.gain = gain;
  t.cutoff = 0.5;
  return t;
}

void Save(const char* name, SoundBuffer& b) {
  b.Normalise(0.8f);
  SaveWav(std::string("data/se/") + name + ".wav", b.Upsampled(), kFileSampleRate);
}

}  // namespace

void MakeSounds() {
  {  // title: a rising shimmer of four notes
    SoundBuffer b(1.2);
    int notes[] = {76, 81, 85, 88};
    for (int i = 0; i < 4; ++i) {
      ToneSpec t = Blip(Wave::kTriangle, 0.4, 0.6);
      t.detune = 8;
      AddTone(b, i * 0.07, 0.4, NoteFrequency(notes[i]), t);
      AddTone(b, i * 0.07, 0.3, NoteFrequency(notes[i] + 12), Blip(Wave::kSine, 0.15, 0.4));
    }
    b.Echo(0.12, 0.35, 0.5);
    Save("title", b);
  }
  {  // enter: two bright steps up
    SoundBuffer b(0.35);
    AddTone(b, 0.0, 0.06, NoteFrequency(84), Blip(Wave::kPulse25, 0.35, 0.08));
    AddTone(b, 0.06, 0.12, NoteFrequency(91), Blip(Wave::kPulse25, 0.35, 0.16));
    Save("enter", b);
  }
  {  // cancel: two soft steps down
    SoundBuffer b(0.35);
    AddTone(b, 0.0, 0.06, NoteFrequency(79), Blip(Wave::kTriangle, 0.4, 0.08));
    AddTone(b, 0.06, 0.12, NoteFrequency(72), Blip(Wave::kTriangle, 0.4, 0.16));
    Save("cancel", b);
  }
  {  // select: a short tick
    SoundBuffer b(0.12);
    AddTone(b, 0.0, 0.03, NoteFrequency(96), Blip(Wave::kSquare, 0.25, 0.04));
    Save("select", b);
  }
  {  // bomb: a deep boom with a rushing tail
    SoundBuffer b(2.0);
    ToneSpec boom = Blip(Wave::kSine, 0.9, 0.9);
    boom.slide_to = 30;
    boom.cutoff = 1.0;
    AddTone(b, 0.0, 0.9, 120, boom);
    AddNoise(b, 0.0, 1.4, {0.01, 1.3, 0.0, 0.2}, 0.6, 0.12, 0.0, 501);
    AddNoise(b, 0.0, 0.3, {0.001, 0.3, 0.0, 0.05}, 0.4, 0.6, 0.0, 502);
    Save("bomb", b);
  }
  {  // break: a crunchy burst
    SoundBuffer b(0.7);
    AddNoise(b, 0.0, 0.45, {0.001, 0.45, 0.0, 0.05}, 0.7, 0.35, 0.0, 601);
    ToneSpec k = Blip(Wave::kSquare, 0.35, 0.25);
    k.slide_to = 50;
    AddTone(b, 0.0, 0.25, 220, k);
    Save("break", b);
  }
  {  // burst_up: a rising sweep with an arpeggio
    SoundBuffer b(1.0);
    ToneSpec sweep = Blip(Wave::kSaw, 0.3, 0.6);
    sweep.slide_to = 1760;
    sweep.env = {0.01, 0.5, 0.3, 0.15};
    AddTone(b, 0.0, 0.5, 220, sweep);
    int notes[] = {69, 73, 76, 81, 85};
    for (int i = 0; i < 5; ++i) AddTone(b, 0.05 * i, 0.1, NoteFrequency(notes[i] + 12), Blip(Wave::kPulse25, 0.25, 0.12));
    Save("burst_up", b);
  }
  {  // burst_down: a falling sweep
    SoundBuffer b(1.0);
    ToneSpec sweep = Blip(Wave::kSaw, 0.3, 0.6);
    sweep.slide_to = 110;
    sweep.env = {0.01, 0.5, 0.3, 0.15};
    AddTone(b, 0.0, 0.5, 1320, sweep);
    AddNoise(b, 0.0, 0.4, {0.01, 0.4, 0.0, 0.1}, 0.25, 0.2, 0.0, 701);
    Save("burst_down", b);
  }
}

}  // namespace contentgen
