/*
 * Both board events go through Set, which switches the pictures' alpha and the decorations
 * together, so the two cannot drift apart; unset references are skipped.
 */
#include "screens/shell/MainBGManager.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Shell {

void MainBGManager::onMainBoardCover() { Set(kCoveredAlpha, false); }

void MainBGManager::onMainBoardResume() { Set(1, true); }

void MainBGManager::Set(float alpha, bool decorations) {
  // The whole colour is written, so any tint on the pictures is replaced by white.
  for (Engine::Graphic* picture : {flower.Get(), word.Get()})
    if (picture) picture->SetColor({1, 1, 1, alpha});
  for (const auto& object : hide)
    if (object) object->SetActive(decorations);
}

}  // namespace Shell
