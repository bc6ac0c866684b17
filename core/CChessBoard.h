#pragma once
// The board view: square indexes (x + 16 * y) to positions in the board's
// local frame and back, from the two corner markers of the board template,
// and the 15 x 15 focus cells through which a TV remote places stones.
//
// The touch mapping of the inputs counts from the rectangle's lower-left
// corner in steps of the column spacing; it lands on the point SqToPos
// draws only when LeftBottom sits at local x = -width / 2, RightTop at local
// y = -height / 2 and the row spacing is minus the column spacing.
#include <memory>
#include <string_view>
#include <vector>

#include "core/CChessUtil.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class RectTransform;
}
namespace OriPlugin::Focus {
class FocusItem;
}

class CChessBoard : public Engine::Component {
 public:
  static int LocToSq(int x, int y) { return x + 16 * y; }
  static Engine::Vector2 SqToLoc(int sq) { return {static_cast<float>(sq & 15), static_cast<float>(sq >> 4)}; }
  // The nearest integer of a single-precision quotient, halves to even.
  static int Round(float quotient);

  Engine::Vector2 SqToPos(int sq) const;
  // No clamping: off the grid gives an index outside 0..14 per axis.
  int PosToSq(Engine::Vector2 p) const;
  int WorldPosToSq(Engine::Vector3 p) const;
  void SetFocusEnable(bool isEnable);
  // The touch's grid cell, unclamped, by the touch mapping; local gets the
  // touch in the board's local frame.
  struct Cell {
    int x;
    int y;
  };
  Cell TouchCell(const Engine::PointerEventData& eventData, Engine::Vector2& local) const;
  // An instance of an input hint template (tap marker, drag preview) under
  // HintRoot at its own scale; none without a root or a template.
  Engine::GameObject* SpawnHint(std::string_view templatePath) const;

  Engine::Ref<Engine::Transform> LeftBottom;
  Engine::Ref<Engine::Transform> RightTop;
  Engine::Ref<Engine::RectTransform> Rect;
  Engine::Ref<Engine::Transform> HintRoot;
  Engine::Vector2 BasePoint;
  float PieceSize = 0;
  std::shared_ptr<Engine::Template> goFocusClickItem;
  std::vector<Engine::Ref<OriPlugin::Focus::FocusItem>> items;
  float squareLeft = 0;
  float squareTop = 0;
  float squareSizeX = 0;
  float squareSizeY = 0;
  bool isTV = false;

  // Makes the type known to templates ("Game.CChessBoard").
  static void Register();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CreateFocusItems();
};
