/*
 * Keeps the frame clocks and the stopwatch, all driven by one replaceable clock source. BeginFrame
 * must run once per frame: it advances the clock first, then the unscaled and the scaled counts,
 * which the getters return until the next frame. Realtime and Stopwatch read the clock directly,
 * so they also move between frames if it does.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

struct Clocks {
  std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
  double startedAt = 0;
  double gameTime = 0;
  double unscaledTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frames = 0;
};

Clocks& C() {
  // The start is read on first use, so real time counts from then or from the latest Reset.
  static Clocks clocks = [] {
    Clocks c;
    c.startedAt = c.clock->MonotonicSeconds();
    return c;
  }();
  return clocks;
}

}  // namespace

double SystemClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UnixMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

float Time::GameTime() { return static_cast<float>(C().gameTime); }
float Time::DeltaTime() { return C().delta; }
float Time::TimeScale() { return C().scale; }
void Time::SetTimeScale(float scale) { C().scale = std::max(scale, 0.0f); }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
float Time::RealtimeSinceStartup() { return static_cast<float>(C().clock->MonotonicSeconds() - C().startedAt); }
int Time::FrameCount() { return C().frames; }
int64_t Time::UnixMilliseconds() { return C().clock->UnixMilliseconds(); }
int64_t Time::UnixSeconds() { return UnixMilliseconds() / 1000; }
IClock& Time::Clock() { return *C().clock; }

void Time::SetClock(std::shared_ptr<IClock> clock) {
  C().clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
  Reset();
}

void Time::Reset() {
  // Held aside because the fresh Clocks brings its own system clock. The time scale also goes back
  // to 1.
  auto clock = C().clock;
  C() = Clocks{};
  C().clock = clock;
  C().startedAt = clock->MonotonicSeconds();
}

void Time::BeginFrame(float dt) {
  dt = std::max(dt, 0.0f);
  Clocks& c = C();
  c.clock->OnFrame(dt);
  c.unscaledDelta = dt;
  c.unscaledTime += dt;
  // The scale is taken once per frame, so a change during a frame shows from the next one. A dt of
  // 0.5 at scale 2 gives a delta of 1 and an unscaled delta of 0.5.
  c.delta = dt * c.scale;
  c.gameTime += c.delta;
  ++c.frames;
}

void Stopwatch::Start() {
  if (running_) return;
  running_ = true;
  startedAt_ = Time::Clock().MonotonicSeconds();
}

void Stopwatch::Stop() {
  if (!running_) return;
  banked_ += Time::Clock().MonotonicSeconds() - startedAt_;
  running_ = false;
}

void Stopwatch::Reset() {
  running_ = false;
  banked_ = 0;
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

double Stopwatch::ElapsedSeconds() const {
  // Adds finished runs to the current one: 2 seconds, a stop, then 1 second more read as 3.
  return banked_ + (running_ ? Time::Clock().MonotonicSeconds() - startedAt_ : 0.0);
}

int64_t Stopwatch::ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000.0); }

}  // namespace Engine
