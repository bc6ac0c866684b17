/*
 * Helpers that change, search and measure transforms. The single-component setters all go through
 * one read-modify-write template, and the two name searches share one recursive walk that differs
 * only in its match test. The screen helpers build on each other: the fraction is the pixel
 * position divided by the screen size.
 */
#include "ui/util/TransformExtensionMethods.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace OriUI {
using Engine::Transform;
using Engine::Vector3;

namespace {

// Reads a vector, replaces one component, writes it back.
template <class Get, class Set>
void Replace(Transform& t, Get get, Set set, float Vector3::*component, float value) {
  // The getter and setter must belong to the same space. Reading world values and writing them as
  // local ones would change the two components meant to stay.
  Vector3 v = (t.*get)();
  v.*component = value;
  (t.*set)(v);
}

// Visits a branch to its end before the next sibling, so a match deep under the first child wins
// over a direct second child.
Transform* FindFirst(Transform& t, const std::function<bool(const std::string&)>& matches) {
  // An inactive object ends the search of its whole branch, since nothing below it can be active
  // in the hierarchy.
  if (!t.gameObject()->ActiveInHierarchy()) return nullptr;
  if (matches(t.gameObject()->Name())) return &t;
  for (int i = 0; i < t.ChildCount(); ++i)
    if (Transform* found = FindFirst(*t.GetChild(i), matches)) return found;
  return nullptr;
}

}  // namespace

void TransformExtensionMethods::SetPositionX(Transform& t, float x) { Replace(t, &Transform::Position, &Transform::SetPosition, &Vector3::x, x); }
void TransformExtensionMethods::SetPositionY(Transform& t, float y) { Replace(t, &Transform::Position, &Transform::SetPosition, &Vector3::y, y); }
void TransformExtensionMethods::SetPositionZ(Transform& t, float z) { Replace(t, &Transform::Position, &Transform::SetPosition, &Vector3::z, z); }
void TransformExtensionMethods::SetLocalPositionX(Transform& t, float x) { Replace(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, x); }
void TransformExtensionMethods::SetLocalPositionY(Transform& t, float y) { Replace(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, y); }
void TransformExtensionMethods::SetLocalPositionZ(Transform& t, float z) { Replace(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z, z); }
void TransformExtensionMethods::SetEulerAngleX(Transform& t, float d) { Replace(t, &Transform::EulerAngles, &Transform::SetEulerAngles, &Vector3::x, d); }
void TransformExtensionMethods::SetEulerAngleY(Transform& t, float d) { Replace(t, &Transform::EulerAngles, &Transform::SetEulerAngles, &Vector3::y, d); }
void TransformExtensionMethods::SetEulerAngleZ(Transform& t, float d) { Replace(t, &Transform::EulerAngles, &Transform::SetEulerAngles, &Vector3::z, d); }
void TransformExtensionMethods::SetLocalEulerAngleX(Transform& t, float d) { Replace(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, &Vector3::x, d); }
void TransformExtensionMethods::SetLocalEulerAngleY(Transform& t, float d) { Replace(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, &Vector3::y, d); }
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform& t, float d) { Replace(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, &Vector3::z, d); }
void TransformExtensionMethods::SetLocalScaleX(Transform& t, float x) { Replace(t, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x, x); }
void TransformExtensionMethods::SetLocalScaleY(Transform& t, float y) { Replace(t, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y, y); }
void TransformExtensionMethods::SetLocalScaleZ(Transform& t, float z) { Replace(t, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::z, z); }

void TransformExtensionMethods::SetUniformLocalScale(Transform& t, float s) { t.SetLocalScale({s, s, s}); }

void TransformExtensionMethods::ResetLocal(Transform& t) {
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(Engine::Quaternion::Identity());
  t.SetLocalScale({1, 1, 1});
}

// The name serves as a path for the lookup but as one plain name for a new child: a missing "a/b"
// creates a single object called "a/b", not two nested ones.
Transform* TransformExtensionMethods::FindOrCreate(Transform& t, std::string_view name) {
  if (Transform* found = t.Find(name)) return found;
  auto* child = Engine::GameObject::Create(std::string(name));
  child->transform()->SetParent(&t, true);
  // Must follow SetParent, because local values are relative to the parent the child has at that
  // moment.
  ResetLocal(*child->transform());
  return child->transform();
}

Transform* TransformExtensionMethods::FindInAllChild(Transform& t, std::string_view name) {
  return FindFirst(t, [name](const std::string& own) { return own == name; });
}

// Case matters. An empty name is contained in every name, so it returns t itself when t is active.
Transform* TransformExtensionMethods::FindInAllChildFuzzy(Transform& t, std::string_view name) {
  return FindFirst(t, [name](const std::string& own) { return own.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(Transform& t) {
  // Counting upwards works because destruction waits until the end of the frame, so the child
  // count and indices do not shift during the loop.
  for (int i = 0; i < t.ChildCount(); ++i) Engine::Object::Destroy(t.GetChild(i)->gameObject());
}

// Divides 1 by the local scale of each ancestor in turn, leaving out the transform's own scale,
// which is overwritten. Under a parent scaled 2 and a grandparent scaled 4, each component becomes
// 1 / 2 / 4 = 0.125. Every ancestor needs a nonzero scale on all three axes. The result is not
// kept up to date, so call it again after an ancestor's scale or the parent changes.
Vector3 TransformExtensionMethods::CounteractLocalScale(Transform& t) {
  Vector3 scale{1, 1, 1};
  for (const Transform* up = t.Parent(); up; up = up->Parent()) {
    const Vector3 s = up->LocalScale();
    scale = {scale.x / s.x, scale.y / s.y, scale.z / s.z};
  }
  t.SetLocalScale(scale);
  return scale;
}

Engine::Vector2 TransformExtensionMethods::ScreenPos(const Transform& t) {
  const Engine::Camera* camera = Engine::Camera::Main();
  // Without a main camera the result is a default vector, which callers can't tell from a real
  // position of the same value.
  if (!camera) return {};
  const Vector3 screen = camera->WorldToScreenPoint(t.Position());
  // The depth is dropped, so the result does not say whether the point lies in front of the
  // camera.
  return {screen.x, screen.y};
}

Engine::Vector2 TransformExtensionMethods::ScreenPosRate(const Transform& t) {
  const Engine::Vector2 pos = ScreenPos(t);
  // A point at pixel 480 on a screen 1920 wide gives 0.25. Points off the screen fall outside
  // 0..1, as nothing is clamped.
  return {pos.x / static_cast<float>(Engine::Screen::Width()), pos.y / static_cast<float>(Engine::Screen::Height())};
}

}  // namespace OriUI
