#pragma once
// The engine's HTTP form: named text fields, kept in the order they were
// added, for a form post. A name added twice is sent twice.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class WWWForm {
 public:
  using Field = std::pair<std::string, std::string>;

  void AddField(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }
  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

}  // namespace Engine
