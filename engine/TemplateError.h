#pragma once
// Raised for a template that cannot be read or built: broken JSON, an
// unregistered component type, an undeclared setting, a value of the wrong
// kind, a reference to nothing in the template.
#include "engine/ResourceError.h"

namespace Engine {

class TemplateError : public ResourceError {
 public:
  using ResourceError::ResourceError;
};

}  // namespace Engine
