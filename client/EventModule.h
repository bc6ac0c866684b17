#pragma once
// The application events' listeners for the running client.
#include "client/ImmediateModule.h"
#include "core/services/ClientEventMap.h"

class EventModule : public ImmediateModule, public ClientEventMap {};
