/*
 * Applies the frame rate at Awake; with neverSleep off, the sleep timeout is left untouched.
 */
#include "ui/util/CommonPlayerSetting.h"

#include "engine/Application.h"
#include "engine/ui/Screen.h"

namespace KezUtility {

void CommonPlayerSetting::Awake() {
  Engine::Application::SetTargetFrameRate(targetFrameRate);
  if (neverSleep) Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
}

}  // namespace KezUtility
