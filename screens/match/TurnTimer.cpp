/*
 * Shows a share of time as a ring's fill and a turning effect image, and puts back the sprites
 * read in Awake whenever the red ones are not wanted.
 */
#include "screens/match/TurnTimer.h"

#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "framework/resources/UResources.h"
#include "framework/resources/Atlas.h"

namespace Match {

namespace {
std::shared_ptr<Engine::Sprite> MenuSprite(const std::string& name) {
  const auto atlas = OriPlugin::Update::UResources::Load<OriUI::Atlas>("Menu");
  return atlas ? atlas->GetSprite(name) : nullptr;
}

// A sprite missing from the atlas keeps the image's own look.
void Swap(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& own, const std::string& redName, bool red) {
  if (!image) return;
  std::shared_ptr<Engine::Sprite> sprite = red ? MenuSprite(redName) : own;
  image->SetSprite(sprite ? sprite : own);
}
}  // namespace

void TurnTimer::Awake() {
  // Must run before the first Set, which would otherwise have no own sprite to return to.
  if (ring) ringSprite_ = ring->sprite();
  if (fx) fxSprite_ = fx->sprite();
}

void TurnTimer::Set(float t, bool isRed) {
  Swap(ring.Get(), ringSprite_, redRingSptName, isRed);
  Swap(fx.Get(), fxSprite_, redFxSptName, isRed);
  if (ring) ring->SetFillAmount(t);
  // The angle follows the fill: t = 0.25 fills a quarter and turns the effect by -90 degrees.
  if (fx) fx->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -360 * t));
}

}  // namespace Match
