/*
 * Parses JSON templates into declaration trees and builds live object trees from them. Parse runs
 * ReadNode and ReadComponent to copy the JSON into NodeDecl and ComponentDecl, then CollectIds and
 * CheckAllReferences to test references against the gathered ids. Build first creates the objects
 * and components with BuildNode, noting ids in a Resolver and settings in a pending list, and
 * applies the settings only afterwards, so a reference may point forward in the tree. Each setter
 * reads its value through a SettingSource, which carries the JSON value, the Resolver and a
 * location for error texts.
 */
#include "engine/Template.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SettingSource.h"

namespace Engine {
using Json = nlohmann::json;

namespace {

struct ComponentDecl {
  std::string type;
  std::string id;
  bool enabled = true;
  Json settings = Json::object();
  // Kept past parsing because settings are applied at instantiation, when the path through the
  // tree is no longer at hand.
  std::string where;  // for error texts
};

struct NodeDecl {
  std::string name = "GameObject";
  std::string id;
  bool active = true;
  int layer = 0;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale = Vector3::One();
  std::optional<ComponentDecl> transform;
  std::vector<ComponentDecl> components;
  std::vector<NodeDecl> children;
};

// The objects and components of one instance, by template id.
struct Resolver {
  Ref<GameObject> root;  // the instance being built, so a failure can take it down
  std::map<std::string, Ref<GameObject>> objects;
  std::map<std::string, Ref<Component>> components;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw TemplateError(where + ": " + what); }

// Refuses unknown keys instead of ignoring them, so a misspelt optional key cannot silently fall
// back to its default.
void CheckKeys(const Json& j, const std::set<std::string>& allowed, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected a JSON object");
  for (const auto& [key, value] : j.items())
    if (!allowed.contains(key)) Fail(where, "unknown key \"" + key + "\"");
}

// The fallback serves only an absent key. A key that is present must pass the given type test, so
// an explicit null is refused too.
template <class T>
T Typed(const Json& j, const std::string& key, T fallback, bool (Json::*is)() const, const char* kind,
        const std::string& where) {
  if (!j.contains(key)) return fallback;
  const Json& v = j.at(key);
  if (!(v.*is)()) Fail(where, "\"" + key + "\" must be " + kind);
  return v.get<T>();
}

std::string Text(const Json& j, const std::string& key, const std::string& where, std::string fallback = "") {
  return Typed<std::string>(j, key, std::move(fallback), &Json::is_string, "a text", where);
}

Vector3 NumbersOf(const Json& v, const std::string& where, size_t minimum) {
  if (!v.is_array() || v.size() < minimum || v.size() > 3) Fail(where, "expected a list of 2 or 3 numbers");
  // Items the list leaves out stay 0: [4, 5] gives (4, 5, 0).
  float n[3] = {0, 0, 0};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) Fail(where, "expected a list of numbers");
    n[i] = v[i].get<float>();
  }
  return {n[0], n[1], n[2]};
}

Vector3 Triple(const Json& j, const std::string& key, Vector3 fallback, const std::string& where) {
  return j.contains(key) ? NumbersOf(j.at(key), where + " \"" + key + "\"", 2) : fallback;
}

ComponentDecl ReadComponent(const Json& j, const std::string& where) {
  CheckKeys(j, {"type", "id", "enabled", "settings"}, where);
  ComponentDecl decl;
  decl.type = Text(j, "type", where);
  if (decl.type.empty()) Fail(where, "a component needs its \"type\"");
  decl.where = where + " component \"" + decl.type + "\"";
  // Checked before Find, so an unknown type is reported with its place in the template.
  if (!ComponentFactory::IsRegistered(decl.type)) Fail(where, "the component type \"" + decl.type + "\" is not registered");
  const auto& entry = ComponentFactory::Find(decl.type);
  decl.id = Text(j, "id", where);
  decl.enabled = Typed<bool>(j, "enabled", true, &Json::is_boolean, "true or false", where);
  if (j.contains("settings")) {
    decl.settings = j.at("settings");
    if (!decl.settings.is_object()) Fail(decl.where, "\"settings\" must be a JSON object");
    // Undeclared settings are refused here, at parse time; ApplySettings relies on it when it
    // looks up each setter by key. Whether a value has the right kind shows only when the setter
    // reads it.
    for (const auto& [key, value] : decl.settings.items())
      if (!entry.settings.contains(key)) Fail(decl.where, "the setting \"" + key + "\" is not declared");
  }
  return decl;
}

NodeDecl ReadNode(const Json& j, const std::string& parentPath) {
  // The name is read before the keys are checked because the error location is made from it.
  // Anything but an object gets an empty name here and is then refused by CheckKeys.
  const std::string name = j.is_object() ? Text(j, "name", parentPath, "GameObject") : "";
  // Paths grow on the way down: a child "Ok" of the root "Dialog" receives the parent path
  // "Dialog/" and is reported as object "Dialog/Ok".
  const std::string where = "object \"" + parentPath + name + "\"";
  CheckKeys(j, {"name", "id", "active", "layer", "position", "rotation", "scale", "transform", "components", "children"},
            where);
  NodeDecl node;
  node.name = name;
  node.id = Text(j, "id", where);
  node.active = Typed<bool>(j, "active", true, &Json::is_boolean, "true or false", where);
  node.layer = Typed<int>(j, "layer", 0, &Json::is_number_integer, "a whole number", where);
  if (node.layer < 0 || node.layer > 31) Fail(where, "\"layer\" must be from 0 to 31");
  node.position = Triple(j, "position", Vector3::Zero(), where);
  node.rotation = Triple(j, "rotation", Vector3::Zero(), where);
  node.scale = Triple(j, "scale", Vector3::One(), where);
  if (j.contains("transform")) node.transform = ReadComponent(j.at("transform"), where + " transform");
  // The kind is tested first because the loops below would also iterate over the values of a JSON
  // object.
  for (const char* list : {"components", "children"})
    if (j.contains(list) && !j.at(list).is_array()) Fail(where, std::string("\"") + list + "\" must be a list");
  if (j.contains("components"))
    for (const auto& c : j.at("components")) node.components.push_back(ReadComponent(c, where));
  if (j.contains("children"))
    for (const auto& c : j.at("children")) node.children.push_back(ReadNode(c, parentPath + name + "/"));
  return node;
}

// Every reference must name an id of the template.
void CheckReferences(const Json& value, const std::set<std::string>& objects, const std::set<std::string>& components,
                     const std::string& where) {
  // Only an object whose single key is "object" or "component" counts as a reference. Anything
  // else is plain data, and its items are searched in turn.
  if (value.is_object() && value.size() == 1 && (value.contains("object") || value.contains("component"))) {
    const bool isObject = value.contains("object");
    const Json& id = value.begin().value();
    const auto& ids = isObject ? objects : components;
    if (!id.is_string() || !ids.contains(id.get<std::string>()))
      Fail(where, std::string("refers to no ") + (isObject ? "object" : "component") + " of this template: " +
                      id.dump());
    return;
  }
  // Lists and objects are both walked; iterating an object yields its values, so references nested
  // at any depth are found. Texts, numbers and null end the search.
  if (value.is_structured())
    for (const auto& item : value) CheckReferences(item, objects, components, where);
}

// An empty id means the item has none, so it may occur many times.
void AddId(std::set<std::string>& ids, const std::string& id, const std::string& where) {
  if (!id.empty() && !ids.insert(id).second) Fail(where, "the id \"" + id + "\" is used twice");
}

// Objects and components have separate id sets, so an object and a component may both be called
// "ok", but two components may not, even on different objects. The whole tree must be collected
// before CheckAllReferences runs, or a reference to a later node would be refused.
void CollectIds(const NodeDecl& node, std::set<std::string>& objects, std::set<std::string>& components) {
  AddId(objects, node.id, "object \"" + node.name + "\"");
  if (node.transform) AddId(components, node.transform->id, node.transform->where);
  for (const auto& c : node.components) AddId(components, c.id, c.where);
  for (const auto& child : node.children) CollectIds(child, objects, components);
}

void CheckAllReferences(const NodeDecl& node, const std::set<std::string>& objects,
                        const std::set<std::string>& components) {
  if (node.transform) CheckReferences(node.transform->settings, objects, components, node.transform->where);
  for (const auto& c : node.components) CheckReferences(c.settings, objects, components, c.where);
  for (const auto& child : node.children) CheckAllReferences(child, objects, components);
}

}  // namespace

// Holds references, not copies: the value lives in the template's declarations and the Resolver on
// the stack of Build. A source is therefore good only during the setter call it is passed to and
// must not be stored.
struct SettingSource::Impl {
  const Json& value;
  const Resolver& refs;
  std::string where;
};

struct Template::Impl {
  NodeDecl root;
};

namespace {

// One component waiting for its settings.
struct PendingSettings {
  Ref<Component> component;
  // Points into the template's own tree, which stays unchanged and outlives the build.
  const ComponentDecl* decl;
};

void Register(Resolver& refs, const std::string& id, Component* c) {
  if (!id.empty()) refs.components[id] = Ref<Component>(c);
}

void AddComponents(GameObject* object, const NodeDecl& node, Resolver& refs, std::vector<PendingSettings>& pending) {
  // The declared transform goes in before the other components, so they are added to an object
  // that already has its final transform.
  if (node.transform) {
    std::unique_ptr<Component> made = ComponentFactory::Create(node.transform->type);
    // Any registered type passes the parser, so the kind is tested here on the made component. On
    // failure the unique_ptr still owns it and frees it.
    if (!dynamic_cast<Transform*>(made.get())) Fail(node.transform->where, "is not a kind of Transform");
    object->AddComponent(std::move(made));
    Register(refs, node.transform->id, object->transform());
    pending.push_back({Ref<Component>(object->transform()), &*node.transform});
  }
  for (const auto& decl : node.components) {
    // Settings are only queued here, since the objects and components they refer to may not exist
    // yet.
    Component* c = object->AddComponent(ComponentFactory::Create(decl.type));
    c->SetEnabled(decl.enabled);
    Register(refs, decl.id, c);
    pending.push_back({Ref<Component>(c), &decl});
  }
}

// Builds a node, then its children, depth first. A null parent marks the root of the instance,
// even when the caller of Instantiate gave a parent: Build attaches that one later.
GameObject* BuildNode(const NodeDecl& node, Transform* parent, Resolver& refs, std::vector<PendingSettings>& pending) {
  GameObject* object = GameObject::Create(node.name);
  object->SetActive(parent ? node.active : false);  // the root waits, inactive, until it is complete
  // Recorded at once, before anything below can throw, because the handlers in Build destroy the
  // instance through it.
  if (!parent) refs.root = object;
  if (parent) object->transform()->SetParent(parent, false);
  object->SetLayer(node.layer);
  if (!node.id.empty()) refs.objects[node.id] = Ref<GameObject>(object);
  AddComponents(object, node, refs, pending);
  // Fetched only after AddComponents, as a declared transform may have become the object's
  // transform there. The local placement must go to that one.
  Transform* t = object->transform();
  t->SetLocalPosition(node.position);
  t->SetLocalEulerAngles(node.rotation);
  t->SetLocalScale(node.scale);
  for (const auto& child : node.children) BuildNode(child, t, refs, pending);
  return object;
}

// Runs once the whole tree exists. The JSON library keeps object keys sorted, so setters run in
// key order, not file order: for {"width": 2, "height": 1} "height" is set first. Setters must not
// depend on the order written in the template.
void ApplySettings(const PendingSettings& p, const Resolver& refs) {
  const auto& entry = ComponentFactory::Find(p.decl->type);
  for (const auto& [key, value] : p.decl->settings.items()) {
    SettingSource source(std::make_shared<SettingSource::Impl>(
        SettingSource::Impl{value, refs, p.decl->where + " setting \"" + key + "\""}));
    // The key was checked against the declared settings when the template was parsed, so at() is
    // expected to find it.
    entry.settings.at(key)(*p.component, source);
  }
}

}  // namespace

Template::Template(std::string_view name, std::shared_ptr<const Impl> impl) : Asset(name), impl_(std::move(impl)) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string_view name) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
  // below.
  Json tree = Json::parse(text, nullptr, false);
  const std::string label = "template \"" + std::string(name) + "\"";
  if (tree.is_discarded()) Fail(label, "not valid JSON");
  try {
    auto impl = std::make_shared<Impl>();
    impl->root = ReadNode(tree, "");
    std::set<std::string> objects, components;
    CollectIds(impl->root, objects, components);
    CheckAllReferences(impl->root, objects, components);
    return std::make_shared<Template>(name, std::move(impl));
  } catch (const TemplateError& e) {
    // Puts the template's name in front of the location, giving texts such as: template "Menu":
    // object "Dialog/Ok": "layer" must be from 0 to 31.
    Fail(label, e.what());
  }
}

void Template::RegisterLoader() {
  Resources::RegisterLoader<Template>({".prefab"}, [](const ResourceFile& file) { return Parse(file.bytes, file.name); });
}

std::shared_ptr<Template> Template::Load(std::string_view path) {
  // A function-local static is initialised once, so the loader is registered on the first Load and
  // not on later ones.
  static const bool registered = (RegisterLoader(), true);
  (void)registered;
  return Resources::Load<Template>(path);
}

GameObject* Template::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  return Build(parent, &position, &rotation);
}

// Null position or rotation leaves the template's own local value in place. The steps depend on
// their order: build inactive, attach to the parent, apply settings, place, activate.
GameObject* Template::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
  Resolver refs;
  std::vector<PendingSettings> pending;
  try {
    GameObject* root = BuildNode(impl_->root, nullptr, refs, pending);
    // Placed first, so that rectangles anchored to the root's edges are laid
    // out in the parent's room rather than in a root without a size.
    Transform* t = root->transform();
    t->SetParent(parent, false);
    for (const auto& p : pending) ApplySettings(p, refs);
    // World placement comes after attaching, because the local values that produce a world
    // position depend on the parent. It also comes after the settings, so a setter that moves the
    // root cannot override the caller's placement.
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    // Children already carry their own active flags from BuildNode; the root's declared flag is
    // held back until now.
    root->SetActive(impl_->root.active);  // runs Awake, which may throw too
    return root;
  } catch (const TemplateError& e) {
    // The partial instance is removed before the error is raised again with the template's name.
    // Other exceptions take the handler below and pass on unchanged.
    Object::DestroyImmediate(refs.root.Get());
    throw TemplateError("template \"" + Name() + "\": " + e.what());
  } catch (...) {
    // Whatever failed, no half-built instance stays behind.
    Object::DestroyImmediate(refs.root.Get());
    throw;
  }
}

// SettingSource reads.

namespace {

const Json& Value(const SettingSource::Impl& impl) { return impl.value; }

}  // namespace

// The qualified name is needed: plain Fail would find this member again and recurse. The call
// always throws, so the readers below go on only with a value of the right kind.
void SettingSource::Fail(const std::string& what) const { Engine::Fail(impl_->where, what); }

bool SettingSource::IsNull() const { return Value(*impl_).is_null(); }

bool SettingSource::ReadBool() const {
  if (!Value(*impl_).is_boolean()) Fail("expected true or false");
  return Value(*impl_).get<bool>();
}

int SettingSource::ReadInt() const {
  // A number written with a decimal point counts as floating, so 3 is accepted and 3.0 is refused.
  if (!Value(*impl_).is_number_integer()) Fail("expected a whole number");
  return Value(*impl_).get<int>();
}

float SettingSource::ReadFloat() const { return static_cast<float>(ReadDouble()); }

double SettingSource::ReadDouble() const {
  // Whole numbers are accepted as well, so a setting of 1 reads as 1.0; ReadFloat gets the same
  // through this method.
  if (!Value(*impl_).is_number()) Fail("expected a number");
  return Value(*impl_).get<double>();
}

std::string SettingSource::ReadString() const {
  if (!Value(*impl_).is_string()) Fail("expected a text");
  return Value(*impl_).get<std::string>();
}

Vector2 SettingSource::ReadVector2() const {
  const Json& v = Value(*impl_);
  // Refuses three numbers, which NumbersOf would accept. A value that is no list falls through to
  // NumbersOf, which reports it.
  if (v.is_array() && v.size() != 2) Fail("expected a list of 2 numbers");
  return static_cast<Vector2>(NumbersOf(v, impl_->where, 2));
}

Vector3 SettingSource::ReadVector3() const { return NumbersOf(Value(*impl_), impl_->where, 2); }

namespace {

// Accepts from minimum to 4 numbers, so callers may index up to minimum - 1 freely but must test
// the size before reading further.
std::vector<float> FourNumbers(const Json& v, size_t minimum, const SettingSource& source) {
  if (!v.is_array() || v.size() < minimum || v.size() > 4)
    source.Fail("expected a list of " + std::to_string(minimum) + (minimum < 4 ? " or 4" : "") + " numbers");
  std::vector<float> n;
  for (const auto& x : v) {
    if (!x.is_number()) source.Fail("expected a list of numbers");
    n.push_back(x.get<float>());
  }
  return n;
}

}  // namespace

Vector4 SettingSource::ReadVector4() const {
  auto n = FourNumbers(Value(*impl_), 4, *this);
  return {n[0], n[1], n[2], n[3]};
}

Color SettingSource::ReadColor() const {
  auto n = FourNumbers(Value(*impl_), 3, *this);
  // A color of three numbers is opaque: [1, 0, 0] reads as (1, 0, 0, 1).
  return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// Looks the id up in the Resolver of this instance, so each instance refers to its own objects and
// not to those of another one. Null is a valid way to say none.
GameObject* SettingSource::ReadObject() const {
  const Json& v = Value(*impl_);
  if (v.is_null()) return nullptr;
  if (!v.is_object() || !v.contains("object")) Fail("expected {\"object\": id} or null");
  return impl_->refs.objects.at(v.at("object").get<std::string>()).Get();
}

Component* SettingSource::ReadComponent() const {
  const Json& v = Value(*impl_);
  if (v.is_null()) return nullptr;
  if (!v.is_object() || !v.contains("component")) Fail("expected {\"component\": id} or null");
  return impl_->refs.components.at(v.at("component").get<std::string>()).Get();
}

std::shared_ptr<Asset> SettingSource::ReadAsset(std::type_index kind) const {
  if (Value(*impl_).is_null()) return nullptr;
  const std::string path = ReadString();
  Template::RegisterLoader();  // templates may name other templates
  std::shared_ptr<Asset> asset;
  try {
    asset = Resources::Load(path, kind);
  } catch (const ResourceError& e) {
    Fail(std::string("the resource \"") + path + "\" cannot be read: " + e.what());
  }
  // A resource that is not found is told apart from one that exists but cannot be read.
  if (!asset) Fail("no resource of this kind at \"" + path + "\"");
  return asset;
}

size_t SettingSource::Count() const {
  if (!Value(*impl_).is_array()) Fail("expected a list");
  return Value(*impl_).size();
}

SettingSource SettingSource::At(size_t index) const {
  // Count also refuses a value that is no list. Indices start at 0, so a list of 2 fails from
  // index 2 on.
  if (index >= Count()) Fail("no item " + std::to_string(index));
  // The item shares the Resolver and extends the location, so an error deep inside a list still
  // names its full path, such as: setting "rows" item 1 field "label".
  return SettingSource(std::make_shared<Impl>(
      Impl{Value(*impl_).at(index), impl_->refs, impl_->where + " item " + std::to_string(index)}));
}

// Gives false instead of failing for a value that is no object, so a setter can test for an
// optional field before calling Field, which does fail.
bool SettingSource::Has(const std::string& field) const {
  return Value(*impl_).is_object() && Value(*impl_).contains(field);
}

SettingSource SettingSource::Field(const std::string& field) const {
  if (!Has(field)) Fail("expected a JSON object with \"" + field + "\"");
  return SettingSource(
      std::make_shared<Impl>(Impl{Value(*impl_).at(field), impl_->refs, impl_->where + " field \"" + field + "\""}));
}

}  // namespace Engine
