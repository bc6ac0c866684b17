#pragma once
// An object singleton: published when created, cleared when destroyed while
// still published. Nothing is created on demand.
#include "engine/Component.h"
#include "ui/stack/PublishedInstance.h"

template <typename T>
class Singleton : public Engine::Component {
 public:
  static T* Ins() { return Published::Get(); }

  ~Singleton() override { Published::ClearIfMine(this); }

 protected:
  // A derived class with its own creation step calls this one first.
  void Awake() override { Published::Publish(this); }
  void OnDestroy() override { Published::ClearIfMine(this); }

 private:
  using Published = OriUI::PublishedInstance<T, Singleton>;
};
