#pragma once
// The drag input: press, hold at least 0.2 s of game time, and release; the
// stone goes where the preview stood, three rows beyond the finger, so the
// finger never hides it. A quick tap places nothing and, on the player's own
// turn, shows a tip at most three times per enabling.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Image;
}
class CChessBoard;

class DragToPutChess : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
 public:
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

  // A match is on and it is this device's turn to place a stone.
  bool isCanDo() const;
  void setPointToPiecePoint(const Engine::PointerEventData& eventData);
  void realPutChess(const Engine::PointerEventData& eventData);
  void SetChessColor();
  void Init();

  static std::shared_ptr<Engine::SpriteAtlas> PieceAtlas();

  Engine::Ref<Engine::GameObject> Chess;
  Engine::Vector2 mousePoint;
  Engine::Vector2 PiecePoint;
  bool isDraging = false;
  float pointDownTime = 0.2f;
  float pointDownTimer = 0;
  bool canStartTimer = false;
  std::shared_ptr<Engine::Sprite> sprHeizi;
  std::shared_ptr<Engine::Sprite> sprBaizi;
  Engine::Ref<Engine::Image> imgae;
  int tipTimes = 3;

  static void Register();  // "Game.DragToPutChess"

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  CChessBoard* Board() const;
  bool PreviewShown() const { return Chess && Chess->ActiveSelf(); }
  void MovePreview(const Engine::PointerEventData& eventData);
  void StopTimer();
};
