#pragma once
// Makes the board, input and match-controller components known to templates.
// Idempotent; the app and the tests call it before loading the board.
#include <memory>
#include <string_view>

#include "engine/Template.h"

class CoreComponents {
 public:
  static void Register();
  // A template of the built-in resources, or of a downloaded patch that replaces it.
  static std::shared_ptr<Engine::Template> LoadTemplate(std::string_view path);
};
