#pragma once
// Makes the focus components and the lists known to templates.
namespace OriPlugin::Focus {

class FocusComponents {
 public:
  static void Register();
};

}  // namespace OriPlugin::Focus
