/*
 * Looks the client up at trigger time and reports through its analytics module.
 */
#include "core/services/StatEvent.h"

#include "core/services/IAnalytcsModule.h"
#include "core/services/IClient.h"

void StatEvent::Trigger(const std::map<std::string, std::string>& param) const {
  if (IClient* client = IClient::Ins()) client->Analytics().ReportEvent(Id, param);
}
