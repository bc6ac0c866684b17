#pragma once
// The match sounds, synthesised: a wooden click for every stone and short
// bell-like chimes for the start and the results. Samples are mono at
// kSampleRate, in -1..1, peaking at kPeak so that none is loud or clips.
#include <vector>

namespace Art {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPeak = 0.5f;  // -6 dBFS

using Samples = std::vector<float>;

Samples Click();
Samples StartChime();
Samples WinChime();
Samples LoseChime();
Samples DrawChime();

}  // namespace Art
