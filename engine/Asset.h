#pragma once
// The base of everything the resource loaders hand out: textures, sprites,
// atlases, fonts, sound clips, text and data assets, templates.
#include <string>
#include <string_view>

namespace Engine {

class Asset {
 public:
  virtual ~Asset() = default;

  // The last part of the resource path it was loaded from ("MainBoard").
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }

 protected:
  Asset() = default;
  explicit Asset(std::string_view name) : name_(name) {}

 private:
  std::string name_;
};

}  // namespace Engine
