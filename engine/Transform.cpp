/*
 * Stores placement relative to the parent and derives world values by walking up parent_ on each
 * call; nothing is cached, so a moved ancestor shows at once. Going to the world, each level
 * applies scale, then rotation, then translation, and the inverse undoes them in the opposite
 * order. A link is held at both ends, in parent_ and in the parent's children_, and the methods
 * that relink must keep the two in step.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Engine {
namespace {

// A scale of 0 has no inverse; the quotient is taken as 0, so a flattened axis yields 0 instead of
// infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

Vector3 DivideScale(Vector3 a, Vector3 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)}; }

}  // namespace

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
  // Solves parent * local = world for local, so the inverse goes on the left; quaternion products
  // do not commute.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // With position 10, scale 2 and no rotation, 16 in the parent gives (16 - 10) / 2 = 3, and
  // TransformPoint takes 3 back to 3 * 2 + 10 = 16.
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Setting the same parent again changes nothing: the sibling order stays and no notice is sent.
  if (parent == parent_) return;
  // IsChildOf is true for the object itself, so this also refuses making it its own parent. A
  // cycle would keep Root, Position and the other upward walks from ending.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent refused: the new parent lies inside the object's own subtree", this);
    return;
  }
  // Read before Detach, because these values are derived through the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  Ref<Transform> oldParent(parent_);
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    localScale_ = parent_ ? DivideScale(scale, parent_->LossyScale()) : scale;
  }
  // The calls below can run component code that destroys this object or a parent, so each is held
  // by a Ref and tested again before use.
  Ref<Transform> self(this);
  gameObject()->RefreshActivation();
  if (self) Notify(&Component::OnTransformParentChanged);
  if (oldParent) oldParent->Notify(&Component::OnTransformChildrenChanged);
  if (self && self->parent_) self->parent_->Notify(&Component::OnTransformChildrenChanged);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* at = this;
  while (at) {
    // For "a/b" the first round looks for "a" and leaves "b"; without a slash the whole rest is
    // the last step. Among children of equal name the first one wins.
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    auto it = std::find_if(at->children_.begin(), at->children_.end(),
                           [step](const Transform* c) { return c->Name() == step; });
    at = it == at->children_.end() ? nullptr : *it;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The object is already out of the list here, so index counts places among the other siblings:
  // with three children in all, 3 is cut to 2, the end. SetAsLastSibling relies on this when it
  // passes the full count.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parent_->Notify(&Component::OnTransformChildrenChanged);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Transform::Detach() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

// Takes over the placement and links of old, in the same sibling slot, and points the children
// back at this object. old is left without parent or children, so no link is held twice.
void Transform::TakePlaceOf(Transform& old) {
  localPosition_ = old.localPosition_;
  localRotation_ = old.localRotation_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  children_ = std::move(old.children_);
  old.children_.clear();
  old.parent_ = nullptr;
  for (Transform* child : children_) child->parent_ = this;
}

void Transform::Notify(void (Component::*notice)()) {
  // The list is copied into Refs first, since a notice may add or destroy components; those gone
  // by their turn are skipped.
  std::vector<Ref<Component>> components;
  for (auto* c : gameObject()->GetComponents<Component>()) components.emplace_back(c);
  for (const auto& c : components)
    if (c) ((*c).*notice)();
}

}  // namespace Engine
