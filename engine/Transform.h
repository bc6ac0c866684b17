#pragma once
// Placement of an object and its place in the hierarchy: local position,
// rotation and scale relative to the parent, and the ordered children.
//
// A class derived from Transform (the UI's rectangle transform) can be an
// object's transform: create the object with GameObject::Create<Derived>()
// or switch it later with AddComponent<Derived>(); the hierarchy and the
// local placement carry over.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace Engine {

class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, exact while no rotated parent skews it.
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;  // rotation and scale, no translation
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

  Transform* Parent() const { return parent_; }
  // Moves the object under parent (none: to the roots), as the last child.
  // With worldPositionStays the world placement is kept, else the local one.
  // A parent inside the object's own subtree is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // SetParent keeping the local placement; a rectangle also keeps the
  // anchored positions at and below it on its new parent's rectangle.
  virtual void SetParentKeepingLayout(Transform* parent) { SetParent(parent, false); }
  Transform* Root();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // none out of range
  // A descendant by a path of child names, "a/b"; none when a step fails.
  Transform* Find(std::string_view path) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the parent's children
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;

  void Detach();
  void TakePlaceOf(Transform& old);
  void Notify(void (Component::*notice)());

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Engine
