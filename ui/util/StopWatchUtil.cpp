/*
 * Holds running stopwatches by name; stopping one removes it, so the name can be started again.
 */
#include "ui/util/StopWatchUtil.h"

#include <stdexcept>

#include "engine/Log.h"

namespace KezUtility {

void StopWatchUtil::Start(const std::string& name) {
  // try_emplace leaves an existing entry untouched, so a duplicate start throws without disturbing
  // the running stopwatch.
  auto [it, added] = watchs.try_emplace(name);
  if (!added) throw std::invalid_argument("the stopwatch " + name + " is already running");
  it->second.Start();
}

void StopWatchUtil::Stop(const std::string& name) {
  auto it = watchs.find(name);
  if (it == watchs.end()) throw std::out_of_range("no stopwatch " + name + " is running");
  it->second.Stop();
  Engine::Log::Info(name + " : " + std::to_string(it->second.ElapsedMilliseconds()));
  watchs.erase(it);
}

}  // namespace KezUtility
