#pragma once
// Application notices from the platform front-end: pause and resume (the
// app going to and coming back from the background) and quit. Each reaches
// every active, enabled component at once.
#include <functional>
#include <string>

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

  // Hands a web address to the system's browser ("xdg-open" here, started
  // without a shell); tests install an opener of their own.
  static void OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static void Reset();
};

}  // namespace Engine
