#pragma once
// Base of every scene object and component, and Ref, the reference to one
// that reads as none once its target is destroyed.
//
// Destroy is deferred to the end of the frame: the target stays usable until
// then. DestroyImmediate tears it down at once. Hold a Ref wherever the
// target's life is not your own: a plain pointer to a destroyed object
// dangles, a Ref just turns empty.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& Name() const = 0;

  // Destroys the object (with its children and components) or the component
  // at the end of the current frame; outside a frame, at the end of the next.
  static void Destroy(Object* target);
  // Destroys at once: OnDisable and OnDestroy run before this returns and
  // every Ref to the target reads none afterwards.
  static void DestroyImmediate(Object* target);
  // Destroy has been asked for and the end of the frame is not reached yet.
  bool IsDestroyPending() const { return destroyPending_; }

  // What a Ref watches: expires when the object is freed.
  std::weak_ptr<const int> LifeWatch() const { return life_; }

 protected:
  virtual void DestroyNow() = 0;

 private:
  std::shared_ptr<const int> life_;
  bool destroyPending_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly
  Ref(T* target) : target_(target) {  // NOLINT: so do live pointers
    if (const Object* o = ToObject(target)) watch_ = o->LifeWatch();
    else target_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT: upcasts are implicit

  // The target, or null once it is destroyed.
  T* Get() const { return watch_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The same target as a U when it is one, else none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  static const Object* ToObject(const T* target) {
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) return target;
    else return dynamic_cast<const Object*>(target);  // an interface a component implements
  }

  T* target_ = nullptr;
  std::weak_ptr<const int> watch_;
};

}  // namespace Engine
