#pragma once
// A sequential asynchronous loop: each item's block gets a `next` that takes
// the following item; after the last, cb runs. Nothing bounds the wait, and
// synchronous callbacks run the whole loop inside the first call.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace AsyncExt {

template <class T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
 public:
  using Block = std::function<void(const T&, std::function<void()>)>;

  AsyncLoop(std::vector<T> list, Block block, std::function<void()> cb)
      : list_(std::move(list)), block_(std::move(block)), cb_(std::move(cb)) {}

  void Step() {
    if (ite_ == list_.size()) {
      if (cb_) cb_();
      return;
    }
    const size_t current = ite_++;
    // Each item's `next` works once: a second call would run the rest twice.
    auto called = std::make_shared<bool>(false);
    block_(list_[current], [self = this->shared_from_this(), called] {
      if (*called) {
        Engine::Log::Warning("AsyncExt: a step called back twice; the second call is ignored");
        return;
      }
      *called = true;
      self->Step();
    });
  }

 private:
  std::vector<T> list_;
  Block block_;
  std::function<void()> cb_;
  size_t ite_ = 0;
};

template <class T>
void ForEachAsync(std::vector<T> list, typename AsyncLoop<T>::Block block, std::function<void()> cb) {
  std::make_shared<AsyncLoop<T>>(std::move(list), std::move(block), std::move(cb))->Step();
}

}  // namespace AsyncExt
