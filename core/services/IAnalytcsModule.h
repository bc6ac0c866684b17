#pragma once
// The analytics module as the statistic events reach it.
#include <string>

#include "core/services/StatEvent.h"

class IAnalytcsModule {
 public:
  virtual ~IAnalytcsModule() = default;
  // Reports one statistic event by id with its parameters.
  virtual void ReportEvent(const std::string& id, const StatParams& param) = 0;
};
