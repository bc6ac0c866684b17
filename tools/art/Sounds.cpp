#include "tools/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/art/Noise.h"

namespace Art {
namespace {

constexpr float kTau = 6.2831853f;

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

float TimeOf(size_t i) { return static_cast<float>(i) / kSampleRate; }

// A sine that rings and dies away: an attack of `attack` seconds, then an
// exponential decay with time constant `decay`.
void AddRinging(Samples& out, float start, float frequency, float gain, float attack, float decay) {
  const size_t first = static_cast<size_t>(start * kSampleRate);
  for (size_t i = first; i < out.size(); ++i) {
    const float t = TimeOf(i - first);
    const float envelope = std::min(1.0f, t / attack) * std::exp(-t / decay);
    out[i] += gain * envelope * std::sin(kTau * frequency * t);
  }
}

// A struck bell-like note: a few partials, the higher ones fading sooner.
void AddNote(Samples& out, float start, float frequency, float gain, float decay) {
  struct Partial {
    float ratio, gain, decay;
  };
  for (const Partial& p : {Partial{1, 1, 1}, Partial{2, 0.32f, 0.55f}, Partial{3, 0.12f, 0.35f}, Partial{4.2f, 0.05f, 0.2f}})
    AddRinging(out, start, frequency * p.ratio, gain * p.gain, 0.004f, decay * p.decay);
}

// Scales to the common peak and fades both ends to silence, so the sound
// neither clips nor pops when it starts or is cut.
Samples Finish(Samples out) {
  float peak = 0;
  for (const float s : out) peak = std::max(peak, std::abs(s));
  const size_t fade = std::min(out.size() / 4, static_cast<size_t>(0.02f * kSampleRate));
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t toEnd = out.size() - 1 - i;
    const float edge = std::min({1.0f, static_cast<float>(i) / 16, static_cast<float>(toEnd) / static_cast<float>(fade)});
    out[i] *= kPeak / peak * edge;
  }
  return out;
}

struct Note {
  float start, frequency, gain, decay;  // seconds, Hz, 0..1, seconds
};

Samples Chime(float seconds, std::initializer_list<Note> notes) {
  Samples out = Silence(seconds);
  for (const Note& n : notes) AddNote(out, n.start, n.frequency, n.gain, n.decay);
  return Finish(std::move(out));
}

}  // namespace

Samples Click() {
  Samples out = Silence(0.09f);
  // The knock: a burst of low-passed noise of a few milliseconds.
  float smoothed = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float noise = Hash(static_cast<int>(i), 0, 7) * 2 - 1;
    smoothed += 0.35f * (noise - smoothed);
    out[i] += 0.8f * smoothed * std::exp(-TimeOf(i) / 0.0025f);
  }
  // The wood's body: a few short resonances.
  AddRinging(out, 0, 2150, 0.55f, 0.0004f, 0.011f);
  AddRinging(out, 0, 3400, 0.3f, 0.0003f, 0.006f);
  AddRinging(out, 0, 950, 0.35f, 0.0006f, 0.018f);
  return Finish(std::move(out));
}

Samples StartChime() { return Chime(0.9f, {{0, 783.99f, 0.8f, 0.25f}, {0.12f, 1174.66f, 1, 0.3f}}); }

Samples WinChime() {
  return Chime(1.4f, {{0, 523.25f, 0.7f, 0.22f},
                      {0.11f, 659.25f, 0.75f, 0.22f},
                      {0.22f, 783.99f, 0.8f, 0.25f},
                      {0.33f, 1046.5f, 1, 0.4f}});
}

Samples LoseChime() {
  return Chime(1.5f, {{0, 392.0f, 1, 0.3f}, {0.22f, 311.13f, 0.9f, 0.3f}, {0.44f, 261.63f, 0.9f, 0.45f}});
}

Samples DrawChime() {
  return Chime(1.0f, {{0, 587.33f, 0.8f, 0.3f}, {0, 880.0f, 0.5f, 0.3f}, {0.2f, 587.33f, 0.8f, 0.35f}, {0.2f, 880.0f, 0.5f, 0.35f}});
}

}  // namespace Art
