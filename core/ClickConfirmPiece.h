#pragma once
// The tap input: a tap on a free point marks it, a second tap on the marked
// point places the stone. The TV focus cells go through the same marker.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "ui/stack/Singleton.h"

class CChessBoard;

class ClickConfirmPiece : public Singleton<ClickConfirmPiece>, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // A point chosen by the TV remote; marks in any state and on any turn.
  void OnPointClick(Engine::Vector2 nowPoint);
  // The touch point on the board, clamped to the grid.
  Engine::Vector2 SetPointToPiecePoint(const Engine::PointerEventData& eventData);
  // Makes the marker when there is none and forgets the mark.
  void Init();

  Engine::Ref<Engine::GameObject> goFlag;
  Engine::Vector2 PiecePoint{-1, -1};
  Engine::Vector2 mousePoint;

  static void Register();  // "Game.ClickConfirmPiece"

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  CChessBoard* Board() const;
};
