#pragma once
// Frame tasks: a step function the engine runs once per frame, after the
// updates, until it reports that it is done. A task owned by a component
// ends silently when the component is destroyed (or, when asked, when its
// object is deactivated); a task without an owner runs until done or
// cancelled. Asynchronous work (loads, waits, polls) is built on these.
#include <cstdint>
#include <functional>

namespace Engine {

class Component;

enum class EndWhen {
  Destroyed,    // the owner is destroyed
  Deactivated,  // the owner's object stops being active in the hierarchy, or is destroyed
};

class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool IsRunning() const;
  void Cancel() const;
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(TaskHandle a, TaskHandle b) { return a.id_ == b.id_; }

 private:
  uint64_t id_ = 0;
};

class FrameTasks {
 public:
  // Returns true when the task is done.
  using Step = std::function<bool()>;

  // The first step runs in the next frame-task pass: later in this frame
  // when started by an update, else in the next frame. owner may be none.
  static TaskHandle Start(Component* owner, Step step, EndWhen end = EndWhen::Destroyed);
  static bool IsRunning(TaskHandle handle);
  static void Cancel(TaskHandle handle);
  static void CancelOwnedBy(const Component* owner);
  static size_t Count();

  // Engine side.
  static void RunPass();
  static void OwnerDeactivated(const Component* owner);
  static void Clear();
};

}  // namespace Engine
