#pragma once
// Focusable controls inside plain scroll areas: the button brings its scroll
// element into view when focused, and the element glides the area's
// content there on game time until the button loses the focus.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/focus/FocusItem.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace OriPlugin::Focus {

// The edges of a rectangle in its parent's space.
struct RectEdges {
  float LeftX, RightX, TopY, BottomY;
  static RectEdges Of(const Engine::RectTransform& rect);
};

// An intermediate rectangle between the scroll content and its elements.
class FocusScrollViewFix : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> mRect;
  RectEdges Edges() const;

 protected:
  void Awake() override;
};

class FocusScrollViewItem : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> mRect;
  Engine::Ref<Engine::RectTransform> mViewRect;
  Engine::Ref<Engine::ScrollRect> mView;
  Engine::Ref<FocusScrollViewFix> mViewFix;
  float offsetX = 0;
  float offsetY = 0;
  Engine::Vector3 targetPos;

  bool IsCanMove() const { return isCanMove_; }
  void SetIsCanMove(bool canMove) { isCanMove_ = canMove; }
  // Its own edges, shifted by the fix's left and top edges when there is one.
  RectEdges Edges() const;
  // Aims the content so that the element lies inside the view.
  void UpdatePos();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::RectTransform* Content() const;

  bool isCanMove_ = false;
};

class FocusScrollViewButton : public FocusItem {
 public:
  Engine::Ref<FocusScrollViewItem> mItem;  // the scroll element it lies in

  void OnFocused() override;
  void OnLostFocuse() override;

 protected:
  void Start() override;
  float SearchThreshold() const override;
  float StraightBonus(const FocusItem& candidate, float d, float inv) const override;
};

}  // namespace OriPlugin::Focus
