/*
 * Counts frames and, once the interval has passed, turns the count into an average rate that the
 * label shows until the next measurement.
 */
#include "ui/util/ShowFPS.h"

#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Screen.h"

namespace KezUtility {

void ShowFPS::Start() {
  style = Engine::GUIStyle{};
  lastInterval = Engine::Time::RealtimeSinceStartup();
  frames = 0;
}

void ShowFPS::Update() {
  ++frames;
  const float now = Engine::Time::RealtimeSinceStartup();
  if (now <= lastInterval + updateInterval) return;
  // Divides by the time really elapsed, not by updateInterval: 6 frames in 0.12 seconds give 50.
  fps = static_cast<float>(frames) / (now - lastInterval);
  frames = 0;
  lastInterval = now;
}

void ShowFPS::OnGUI() {
  const float height = static_cast<float>(Engine::Screen::Height());
  // At a height of 1280, a is 2 and a fontSize of 16 draws at 32.
  const float a = height / 640;
  style.fontSize = static_cast<int>(a * static_cast<float>(fontSize));
  style.textColor = fps < 30 ? Engine::Color::Red() : Engine::Color::Green();
  char text[32];
  std::snprintf(text, sizeof text, "fps %.2f", static_cast<double>(fps));
  Engine::GUI::Label({a * 100, height - 100, a * 100, a * 20}, text, style);
}

}  // namespace KezUtility
