#pragma once
// Runs code of the link's users (reply callbacks, handlers, listeners) so
// that an error it raises is logged under a line of the link, with its own
// text, and goes no further.
#include <exception>
#include <string_view>

#include "framework/rpc/FrameLog.h"

namespace OriPlugin::RPC {

template <class Fn>
void Guarded(std::string_view line, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    FrameLog::Error(line);
    FrameLog::Error(e.what());
  } catch (...) {
    FrameLog::Error(line);
    FrameLog::Error("unknown error");
  }
}

}  // namespace OriPlugin::RPC
