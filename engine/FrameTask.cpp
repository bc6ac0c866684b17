/*
 * Runs step functions once per pass, in start order, until a step returns true, its task is
 * cancelled or its owner is gone. Ending a task only flags it as over; RunPass erases flagged
 * tasks after its loop, so a step may cancel any task, itself included, without upsetting the
 * iteration.
 */
#include "engine/FrameTask.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"

namespace Engine {
namespace {

struct Task {
  uint64_t id;
  // Tells a task started without an owner from one whose owner has died; the reference is empty in
  // both cases.
  bool owned;
  Ref<Component> owner;
  EndWhen end;
  FrameTasks::Step step;
  bool over = false;
};

struct Scheduler {
  std::vector<std::shared_ptr<Task>> tasks;  // start order
  uint64_t lastId = 0;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

bool OwnerGone(const Task& t) {
  if (!t.owned) return false;
  if (!t.owner) return true;
  // Looks at the object's active state alone, so disabling just the component does not end its
  // tasks.
  return t.end == EndWhen::Deactivated && !t.owner->gameObject()->ActiveInHierarchy();
}

template <class Pred>
void EndWhere(Pred pred) {
  for (auto& t : S().tasks)
    if (pred(*t)) t->over = true;
}

}  // namespace

bool TaskHandle::IsRunning() const { return FrameTasks::IsRunning(*this); }
void TaskHandle::Cancel() const { FrameTasks::Cancel(*this); }

TaskHandle FrameTasks::Start(Component* owner, Step step, EndWhen end) {
  auto task = std::make_shared<Task>(Task{++S().lastId, owner != nullptr, Ref<Component>(owner), end, std::move(step)});
  S().tasks.push_back(task);
  return TaskHandle(task->id);
}

bool FrameTasks::IsRunning(TaskHandle handle) {
  for (const auto& t : S().tasks)
    if (t->id == handle.Id()) return !t->over && !OwnerGone(*t);
  return false;
}

void FrameTasks::Cancel(TaskHandle handle) {
  EndWhere([&](const Task& t) { return t.id == handle.Id(); });
}

void FrameTasks::CancelOwnedBy(const Component* owner) {
  // Testing owned keeps a null argument from matching tasks that have no owner.
  EndWhere([&](const Task& t) { return t.owned && t.owner.Get() == owner; });
}

void FrameTasks::OwnerDeactivated(const Component* owner) {
  EndWhere([&](const Task& t) { return t.owned && t.end == EndWhen::Deactivated && t.owner.Get() == owner; });
}

size_t FrameTasks::Count() {
  size_t n = 0;
  for (const auto& t : S().tasks)
    if (!t->over && !OwnerGone(*t)) ++n;
  return n;
}

void FrameTasks::RunPass() {
  // Tasks started during the pass wait for the next one.
  const size_t count = S().tasks.size();
  // The size is read again each time because a step may call Clear and empty the list.
  for (size_t i = 0; i < count && i < S().tasks.size(); ++i) {
    // This copy of the pointer keeps the task alive while its step runs, even if the step clears
    // the list or makes it grow.
    std::shared_ptr<Task> task = S().tasks[i];
    if (task->over) continue;
    if (OwnerGone(*task)) {
      task->over = true;
      continue;
    }
    if (task->step()) task->over = true;
  }
  std::erase_if(S().tasks, [](const auto& t) { return t->over; });
}

void FrameTasks::Clear() { S().tasks.clear(); }

}  // namespace Engine
