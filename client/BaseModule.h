#pragma once
// What every client module does: initialise (calling back exactly once, at
// once or later), hear that all modules are ready, and end with the client.
#include <functional>

class BaseModule {
 public:
  using Action = std::function<void()>;

  virtual ~BaseModule() = default;
  virtual void Init(Action cb) = 0;
  virtual void Ready() = 0;
  virtual void Destroy() = 0;
};
