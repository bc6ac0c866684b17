/*
 * Holds the process-wide client pointer that the constructor sets and Ins returns.
 */
#include "core/services/IClient.h"

namespace {
IClient* published = nullptr;
}

IClient* IClient::Ins() { return published; }

IClient::IClient() { published = this; }

IClient::~IClient() {
  if (published == this) published = nullptr;
}
