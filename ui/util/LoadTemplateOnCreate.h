#pragma once
// Adds extra templates to the scene when it is created: the templates set
// on it, then those named by resource path (a downloaded patch may replace
// them). Every template is built from the registered component types only;
// one that cannot be built is logged and skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"

namespace KezUtility {

class LoadTemplateOnCreate : public Engine::Component {
 public:
  std::vector<std::shared_ptr<Engine::Template>> templates;
  std::vector<std::string> paths;
  bool _asParent = false;  // instances go under its object, keeping their local placement

 protected:
  void Awake() override;

 private:
  void Instantiate(const Engine::Template& tpl);
};

}  // namespace KezUtility
