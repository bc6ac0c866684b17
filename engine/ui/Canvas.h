#pragma once
// The root of a widget tree and its drawing order, the scaler that fits a
// design size to the screen, canvas groups and layout elements.
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Engine {

class Camera;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;  // for camera and world-space canvases
  int sortingOrder = 0;
  bool overrideSorting = false;  // a nested canvas sorts by its own order
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;  // pixels per world unit of sprites

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The order it draws in: its own when it is a root or overrides, else its root's.
  int EffectiveSortingOrder();
  // The camera events on it are seen through; none over the screen.
  Camera* EventCamera() const;
  // Enabled canvases on active objects.
  static const std::vector<Canvas*>& ActiveCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;  // 0 fits the width, 1 the height, between blends

  // The scale from the design size to the current screen.
  float ScaleFactor() const;
  // Gives the canvas the scale and, over the screen, the design-sized rectangle.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over the groups from the object up, until one ignores its parents.
  static float GroupAlpha(const Transform& from);
  static bool AllowsInteraction(const Transform& from);
  static bool AllowsRaycasts(const Transform& from);
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;  // -1: not set
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace Engine
