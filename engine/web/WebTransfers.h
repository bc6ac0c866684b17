#pragma once
// Drives many network requests over one libcurl multi handle: a single
// non-blocking Perform per frame advances every transfer attached to it and
// finishes those that ended. Main thread only, no thread of its own.
#include <chrono>
#include <cstddef>

namespace Engine {

class WebRequest;

class WebTransfers {
 public:
  WebTransfers();
  ~WebTransfers();
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

  // Advances every attached transfer without blocking and finishes the ones
  // that ended. Nothing happens while none is attached.
  void Perform();
  // Blocks until some transfer has news or the wait passes.
  void Wait(std::chrono::milliseconds most);
  size_t Running() const { return running_; }

 private:
  friend class WebRequest;
  void Attach(void* easy);
  void Detach(void* easy);

  void* multi_;
  size_t running_ = 0;
};

}  // namespace Engine
