#pragma once
// Raised when a resource file exists but cannot be read as the kind asked for
// (a broken image, a data asset that is not a JSON object, ...). A resource
// that does not exist is not an error: the loads give none.
#include <stdexcept>
#include <string>

namespace Engine {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
