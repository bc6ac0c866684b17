#pragma once
// Small transform operations the screens and the board share.
#include <string_view>

#include "engine/Transform.h"
#include "engine/Vector.h"

namespace OriUI {

class TransformExtensionMethods {
 public:
  // One component of the world or local position, Euler angles or local
  // scale; the other two stay.
  static void SetPositionX(Engine::Transform& t, float x);
  static void SetPositionY(Engine::Transform& t, float y);
  static void SetPositionZ(Engine::Transform& t, float z);
  static void SetLocalPositionX(Engine::Transform& t, float x);
  static void SetLocalPositionY(Engine::Transform& t, float y);
  static void SetLocalPositionZ(Engine::Transform& t, float z);
  static void SetEulerAngleX(Engine::Transform& t, float degrees);
  static void SetEulerAngleY(Engine::Transform& t, float degrees);
  static void SetEulerAngleZ(Engine::Transform& t, float degrees);
  static void SetLocalEulerAngleX(Engine::Transform& t, float degrees);
  static void SetLocalEulerAngleY(Engine::Transform& t, float degrees);
  static void SetLocalEulerAngleZ(Engine::Transform& t, float degrees);
  static void SetLocalScaleX(Engine::Transform& t, float x);
  static void SetLocalScaleY(Engine::Transform& t, float y);
  static void SetLocalScaleZ(Engine::Transform& t, float z);
  static void SetUniformLocalScale(Engine::Transform& t, float s);
  // Local position zero, rotation identity, scale one.
  static void ResetLocal(Engine::Transform& t);

  // The child at the path ("a/b"); when there is none, a new empty child of
  // that name, reset to the parent's placement.
  static Engine::Transform* FindOrCreate(Engine::Transform& t, std::string_view name);
  // The first of this transform and its descendants active in the
  // hierarchy (depth first, itself first) whose name is name / contains it.
  static Engine::Transform* FindInAllChild(Engine::Transform& t, std::string_view name);
  static Engine::Transform* FindInAllChildFuzzy(Engine::Transform& t, std::string_view name);
  // Destroys every direct child at the end of the frame.
  static void DestroyAllChildren(Engine::Transform& t);
  // A local scale that makes the world scale one; returns it.
  static Engine::Vector3 CounteractLocalScale(Engine::Transform& t);
  // The world position on the main camera's screen, in pixels and as a
  // fraction of the screen.
  static Engine::Vector2 ScreenPos(const Engine::Transform& t);
  static Engine::Vector2 ScreenPosRate(const Engine::Transform& t);
};

}  // namespace OriUI
