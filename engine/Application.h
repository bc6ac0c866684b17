#pragma once
// Application notices from the platform front-end: pause and resume (the
// app going to and coming back from the background) and quit. Each reaches
// every active, enabled component at once.
namespace Engine {

class Application {
 public:
  static void Pause();   // OnApplicationPause(true), once per pause
  static void Resume();  // OnApplicationPause(false), only after a pause
  // OnApplicationQuit, then the front-end ends its loop.
  static void Quit();
  static bool IsPaused();
  static bool QuitRequested();

  // Whether the device reports a network connection (the desktop: always,
  // unless a test says otherwise).
  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);

  static int TargetFrameRate();  // 60 unless set
  static void SetTargetFrameRate(int framesPerSecond);

  static void Reset();
};

}  // namespace Engine
