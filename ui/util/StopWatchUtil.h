#pragma once
// Named stopwatches for timing work in the log.
#include <map>
#include <string>

#include "engine/Time.h"

namespace KezUtility {

class StopWatchUtil {
 public:
  // std::invalid_argument when the name is already running (it keeps running).
  static void Start(const std::string& name);
  // Logs "<name> : <whole milliseconds>" and forgets the name;
  // std::out_of_range when the name is not running.
  static void Stop(const std::string& name);
  static bool IsRunning(const std::string& name) { return watchs.count(name) > 0; }

 private:
  static inline std::map<std::string, Engine::Stopwatch> watchs;
};

}  // namespace KezUtility
