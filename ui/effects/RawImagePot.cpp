/*
 * Joins the anchors at one point first, so that the size delta is the full size.
 */
#include "ui/effects/RawImagePot.h"

#include "engine/ui/RectTransform.h"

namespace OriUI {

void RawImagePot::SetOriginSize() {
  Engine::RectTransform* rt = rectTransform();
  if (!rt) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(OriginSize);
}

}  // namespace OriUI
