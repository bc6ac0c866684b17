/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and keeps the list of enabled cameras that Main searches. World conversions go through
 * the camera's own axes and HalfExtentAt, which tells how far the view reaches at a depth; screen
 * conversions go through PixelRect. The direct world and screen calls chain the two, with z
 * carrying the depth along the camera's forward axis throughout.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

const std::vector<Camera*>& Camera::AllCameras() { return EnabledCameras(); }

float Camera::Aspect() const {
  if (aspect_) return *aspect_;
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// An orthographic view ignores the distance: size 5 at aspect 0.5 gives half extents of 2.5 and 5
// at any depth.
Vector2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = *transform();
  const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  const Vector2 half = HalfExtentAt(local.z);
  // A perspective view has no extent at the camera's own plane, so the centre is returned instead
  // of dividing by zero.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = *transform();
  const Vector2 half = HalfExtentAt(viewport.z);
  const Vector3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
  return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  return {pixels.width != 0 ? (screen.x - pixels.x) / pixels.width : 0,
          pixels.height != 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The ray starts on the near plane, not at the camera. Perspective rays fan out from the
  // camera's position, while orthographic ones run parallel.
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform()->Rotation() * Vector3::Forward()};
  return {nearPoint, (nearPoint - transform()->Position()).Normalized()};
}

Camera* Camera::Main() {
  // Enabling appends to the list, so among several main cameras the one enabled longest ago wins.
  for (Camera* camera : EnabledCameras())
    if (camera->isMainCamera) return camera;
  return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace Engine
