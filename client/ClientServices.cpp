/*
 * Each accessor dereferences the matching client member at the moment of the call, so that module
 * must exist by then.
 */
#include "client/ClientServices.h"

#include "client/Client.h"

IClientConfig& ClientServices::Config() { return *client_.Config; }
INetworkModule& ClientServices::Network() { return *client_.Network; }
IPlayerModule& ClientServices::Player() { return *client_.Player; }
IAnalytcsModule& ClientServices::Analytics() { return *client_.Analytcs; }
ClientEventMap& ClientServices::Events() { return *client_.Event; }
