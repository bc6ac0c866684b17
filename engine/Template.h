#pragma once
// Templates: descriptions of object trees that are instantiated into the
// scene. Built-in ones are the ".prefab" files under res/, JSON of this form:
//
//   {
//     "name": "Dialog", "id": "root", "active": true, "layer": 5,
//     "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//     "transform": {"type": "OriUI.RectTransform", "settings": {...}},
//     "components": [
//       {"type": "Game.Button", "id": "ok", "enabled": true,
//        "settings": {"label": "OK", "target": {"object": "root"}, "self": {"component": "ok"}}}
//     ],
//     "children": [ { ...the same form... } ]
//   }
//
// Every key is optional but "type"; rotation is Euler degrees; "transform"
// names a registered class derived from Transform to use as the object's
// transform. Components are made by the ComponentFactory from registered type
// names, with only their declared settings. {"object": id} and
// {"component": id} refer to objects and components of the same template by
// their "id"; null is none. Anything else is refused with a TemplateError.
//
// An instance is built inactive, its settings applied, then placed and
// activated: components see their settings from Awake on.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Quaternion.h"
#include "engine/TemplateError.h"
#include "engine/Vector.h"

namespace Engine {

class GameObject;
class Transform;

class Template : public Asset {
 public:
  struct Impl;
  Template(std::string_view name, std::shared_ptr<const Impl> impl);
  ~Template() override;

  // Reads a template from its text; TemplateError when it is not a valid one.
  static std::shared_ptr<Template> Parse(std::string_view text, std::string_view name = "template");
  // The template at a resource path ("UI/MainBoard"), none when there is no
  // such file, TemplateError when the file is not a valid template.
  static std::shared_ptr<Template> Load(std::string_view path);
  // Lets Resources load the ".prefab" kind (done by Load; idempotent).
  static void RegisterLoader();

  // A new instance under parent (none: a root), keeping the template's
  // local placement.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // A new instance under parent, placed at a world position and rotation.
  GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

 private:
  GameObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;
  std::shared_ptr<const Impl> impl_;
};

}  // namespace Engine
