#pragma once
// A camera: looks along its local +z, orthographic or perspective, drawing
// into a viewport rectangle of the screen. Conversions between world, viewport
// (0..1 over the viewport) and screen pixels; z is the distance along the view.
#include <array>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Rect.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  // viewport, as fractions of the screen
  float depth = 0;        // draw order among cameras
  bool isMainCamera = false;
  // Per layer, the distance beyond which its objects are not drawn; 0 uses the far plane.
  std::array<float, 32> layerCullDistances{};

  // Width over height of the pixel rectangle unless fixed by SetAspect.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  Rect PixelRect() const;
  float PixelWidth() const { return PixelRect().width; }
  float PixelHeight() const { return PixelRect().height; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first enabled camera marked as main, or none.
  static Camera* Main();
  // Enabled cameras on active objects.
  static const std::vector<Camera*>& AllCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 HalfExtentAt(float distance) const;  // half the view's size at a distance

  std::optional<float> aspect_;
};

}  // namespace Engine
