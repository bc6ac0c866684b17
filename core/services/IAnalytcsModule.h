#pragma once
// The analytics module as the statistic events reach it.
#include <map>
#include <string>

class IAnalytcsModule {
 public:
  virtual ~IAnalytcsModule() = default;
  // Reports one statistic event by id with its parameters.
  virtual void ReportEvent(const std::string& id, const std::map<std::string, std::string>& param) = 0;
};
