#pragma once
// The engine's clocks. Game time runs at the time scale (0 pauses it);
// unscaled time sums the frames' real deltas; real time since start-up and
// the device wall clock come from the clock source, which tests replace with
// a ManualClock that the frame loop advances by each frame's delta.
#include <cstdint>
#include <memory>

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double MonotonicSeconds() const = 0;
  virtual int64_t UnixMilliseconds() const = 0;
  // Called by the frame loop with each frame's real delta.
  virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public IClock {
 public:
  double MonotonicSeconds() const override;
  int64_t UnixMilliseconds() const override;
};

// A clock that moves only when told to, or with each frame.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(int64_t unixMilliseconds = 1'700'000'000'000) : unixMs_(unixMilliseconds) {}
  double MonotonicSeconds() const override { return seconds_; }
  int64_t UnixMilliseconds() const override { return unixMs_ + static_cast<int64_t>(seconds_ * 1000.0); }
  void OnFrame(double seconds) override { Advance(seconds); }
  void Advance(double seconds) { seconds_ += seconds; }
  void SetUnixMilliseconds(int64_t unixMilliseconds) {
    unixMs_ = unixMilliseconds - static_cast<int64_t>(seconds_ * 1000.0);
  }

 private:
  double seconds_ = 0;
  int64_t unixMs_;
};

class Time {
 public:
  static float GameTime();       // scaled seconds since start-up, at the start of this frame
  static float DeltaTime();      // scaled length of this frame
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values count as 0
  static float UnscaledTime();
  static float UnscaledDeltaTime();
  static float RealtimeSinceStartup();  // read from the clock, also between frames
  static int FrameCount();              // frames begun since start-up
  static int64_t UnixMilliseconds();    // device wall clock
  static int64_t UnixSeconds();

  static IClock& Clock();
  // Installs a clock (none restores the system clock) and restarts every count.
  static void SetClock(std::shared_ptr<IClock> clock);
  // Restarts every count on the current clock.
  static void Reset();

  // The frame loop: starts a frame of dt real seconds.
  static void BeginFrame(float dt);
};

// A monotonic stopwatch on the engine's clock.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  void Restart();
  bool IsRunning() const { return running_; }
  double ElapsedSeconds() const;
  int64_t ElapsedMilliseconds() const;

 private:
  bool running_ = false;
  double startedAt_ = 0;
  double banked_ = 0;
};

}  // namespace Engine
