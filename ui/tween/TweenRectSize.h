#pragma once
// One whole-unit side of the object's rectangle (the size beyond its
// anchors), the other side kept: the shared part of TweenWidth and
// TweenHeight.
#include "engine/ui/RectTransform.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenRectSize : public UITweener {
 public:
  int from = 100;
  int to = 100;

  // Truncated towards zero; 0 without a rectangle.
  int value() const;
  void SetValue(int size);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 protected:
  explicit TweenRectSize(int axis) : axis_(axis) {}
  // Not clamped; halves round to even.
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::RectTransform* Target() const;

  int axis_;  // 0 width, 1 height
  mutable Engine::Ref<Engine::RectTransform> mTrans;
};

class TweenWidth : public TweenRectSize {
 public:
  TweenWidth() : TweenRectSize(0) {}
  static TweenWidth* Begin(Engine::RectTransform* rect, float duration, int width);
};

class TweenHeight : public TweenRectSize {
 public:
  TweenHeight() : TweenRectSize(1) {}
  static TweenHeight* Begin(Engine::RectTransform* rect, float duration, int height);
};

}  // namespace OriUI
