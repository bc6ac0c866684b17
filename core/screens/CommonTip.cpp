/*
 * Routes a tip to the published toast, otherwise to the info log.
 */
#include "core/screens/CommonTip.h"

#include "engine/Log.h"

void CommonTip::Show(const std::string& text) {
  if (CommonTip* tip = Ins()) tip->ShowText(text);
  else Engine::Log::Info("Tip: " + text);
}
