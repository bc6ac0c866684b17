/*
 * Gives callers one shared do-nothing host, built on first use.
 */
#include "core/IPositionHost.h"

NullPositionHost& NullPositionHost::Instance() {
  static NullPositionHost host;
  return host;
}
