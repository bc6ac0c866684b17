#pragma once
// One named statistic event; triggering it reports the id to analytics.
#include <map>
#include <string>

class StatEvent {
 public:
  explicit StatEvent(std::string id) : Id(std::move(id)) {}

  // Nothing is reported while no client exists.
  void Trigger(const std::map<std::string, std::string>& param = {}) const;

  const std::string Id;
};
