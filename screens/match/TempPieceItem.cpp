/*
 * Lends a piece a shared focus item: Awake finds that item, placing sets it at the piece's
 * position and switches the piece's own item off, and Reset or a short delay after losing the
 * focus switches it off again.
 */
#include "screens/match/TempPieceItem.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/Transform.h"
#include "ui/focus/FocusItem.h"

namespace Match {

using OriPlugin::Focus::FocusItem;

void TempPieceItem::Awake() {
  Singleton::Awake();
  tempItem = gameObject()->GetComponent<FocusItem>();
  if (!tempItem) return;
  tempItem->OnLoseFocus.Subscribe([this] {
    Engine::Steps::Invoke(this, kReleaseDelay, [this] {
      if (tempItem) tempItem->SetEnabled(false);
    });
  });
}

void TempPieceItem::SetInsLocalPosToPiece(Engine::GameObject* piece) {
  FocusItem* own = piece ? piece->GetComponentInChildren<FocusItem>(true) : nullptr;
  // Nothing moves when the piece is null or either focus item is absent.
  if (!own || !tempItem) return;
  // Taking over the piece's parent first makes its local position mean the same point here.
  transform()->SetParent(piece->transform()->Parent(), false);
  transform()->SetLocalPosition(piece->transform()->LocalPosition());
  tempItem->SetEnabled(true);
  tempItem->FirstFocus = true;
  own->SetEnabled(false);
}

void TempPieceItem::Reset(Engine::Transform* origin) {
  transform()->SetParent(origin, false);
  if (tempItem) tempItem->SetEnabled(false);
}

void TempPieceItem::Register() {
  Engine::ComponentFactory::Register<TempPieceItem>("Match.TempPieceItem").Setting("defY", &TempPieceItem::defY);
}

}  // namespace Match
