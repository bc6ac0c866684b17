#pragma once
// A substitute focus point that can stand over a board stone in place of
// the stone's own focus item, and go back to where it came from.
#include "engine/Object.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace OriPlugin::Focus {
class FocusItem;
}

namespace Match {

class TempPieceItem : public Singleton<TempPieceItem> {
 public:
  static constexpr float kReleaseDelay = 0.2f;  // seconds after losing the focus

  Engine::Ref<OriPlugin::Focus::FocusItem> tempItem;
  float defY = -50;

  void SetInsLocalPosToPiece(Engine::GameObject* piece);
  void Reset(Engine::Transform* origin);

  static void Register();  // "Match.TempPieceItem"

 protected:
  void Awake() override;
};

}  // namespace Match
