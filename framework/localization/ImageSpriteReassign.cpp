/*
 * Finds the image component once, loads a sprite by name or out of an atlas, and sets it on the
 * image, resizing the rectangle on request.
 */
#include "framework/localization/ImageSpriteReassign.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LResources.h"
#include "framework/resources/Atlas.h"

namespace OriPlugin::UI {

void ImageSpriteReassign::ReAssign() {
  // The flag also remembers a search that found nothing, so later calls do not repeat it.
  if (!searched_) {
    image = GetComponent<Engine::Image>();
    searched_ = true;
  }
  if (!image) return;
  std::shared_ptr<Engine::Sprite> sprite;
  if (atlasPath.empty()) {
    sprite = Localization::LResources::Load<Engine::Sprite>(spriteName);
  } else {
    OriUI::Atlas::RegisterLoader();
    auto atlas = Localization::LResources::Load<OriUI::Atlas>(atlasPath);
    sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
  }
  // Runs even when no sprite was found, passing null.
  image->SetSprite(sprite);
  if (autoResize && sprite)
    if (auto* rect = image->rectTransform()) rect->SetSizeDelta({sprite->rect().width, sprite->rect().height});
}

}  // namespace OriPlugin::UI
