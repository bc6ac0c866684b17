// The game's entry point. The desktop front-end is not built yet, so this
// runs the headless engine and says so.
#include <cstdio>

#include "engine/Log.h"

int main() {
  Engine::Log::Info("Gomoku: the desktop front-end is not built yet; the engine runs headless.");
  std::puts("Gomoku: no window yet - the desktop front-end lands in a later step.");
  return 0;
}
