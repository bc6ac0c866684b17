#include "engine/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace Engine::Reflection {
namespace {

struct PointerKind {
  std::type_index pointee;
  void* (*fromPointer)(const std::any&);
};

struct Registry {
  std::map<std::type_index, std::unique_ptr<ClassInfo>> classes;
  std::map<std::type_index, PointerKind> pointers;  // C* -> C
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// The object as the target class, found through the registered bases.
std::optional<void*> CastTo(const ClassInfo& from, void* self, std::type_index target) {
  if (from.Type() == target) return self;
  for (const auto& base : from.Bases()) {
    const ClassInfo* info = FindClass(base.type);
    if (!info) continue;
    if (auto cast = CastTo(*info, base.toBase(self), target)) return cast;
  }
  return std::nullopt;
}

std::string ArgumentKind(const std::any& arg) { return arg.has_value() ? TypeName(arg.type()) : "none"; }

// Visits the object's class and its bases depth first until visit says stop.
template <class Visit>
bool WalkClasses(const ClassInfo* cls, void* self, Visit&& visit) {
  if (!cls) return false;
  if (visit(*cls, self)) return true;
  for (const auto& base : cls->Bases())
    if (WalkClasses(FindClass(base.type), base.toBase(self), visit)) return true;
  return false;
}

template <class Find>
std::optional<std::any> GetMember(const ClassInfo* cls, void* self, Find find) {
  std::optional<std::any> value;
  WalkClasses(cls, self, [&](const ClassInfo& c, void* at) {
    if (const MemberInfo* member = find(c)) value = member->get(at);
    return value.has_value();
  });
  return value;
}

template <class Members>
const MemberInfo* FindNamed(const Members& members, std::string_view name) {
  const auto it = std::find_if(members.begin(), members.end(), [&](const MemberInfo& m) { return m.name == name; });
  return it == members.end() ? nullptr : &*it;
}

}  // namespace

std::string TypeName(std::type_index type) {
  if (type == typeid(std::string)) return "string";
  if (const ClassInfo* cls = FindClass(type)) return cls->Name();
  const auto& pointers = TheRegistry().pointers;
  if (const auto it = pointers.find(type); it != pointers.end()) return FindClass(it->second.pointee)->Name();
  return Demangled(type.name());
}

bool MethodInfo::HasMark(std::string_view mark) const {
  return std::find(marks_.begin(), marks_.end(), mark) != marks_.end();
}

std::optional<ArgumentMismatch> MethodInfo::Check(const Arguments& args) const {
  if (args.size() != parameters_.size()) {
    return ArgumentMismatch{"parameter count mismatch: " + name_ + " takes " + std::to_string(parameters_.size()) +
                            " arguments, received " + std::to_string(args.size())};
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const ParameterInfo& parameter = parameters_[i];
    const bool fits = args[i].type() == parameter.type ||
                      (parameter.pointee && Detail::PointerArgument(args[i], parameter).has_value());
    if (!fits) {
      return ArgumentMismatch{"argument " + std::to_string(i + 1) + " of " + name_ + " is a " +
                              ArgumentKind(args[i]) + ", expected a " + TypeName(parameter.type)};
    }
  }
  return std::nullopt;
}

std::optional<ArgumentMismatch> MethodInfo::Invoke(void* self, const Arguments& args) const {
  if (auto mismatch = Check(args)) return mismatch;
  invoke_(self, args);
  return std::nullopt;
}

std::string_view ClassInfo::BareName() const {
  const size_t dot = name_.find_last_of(".:");
  return dot == std::string::npos ? std::string_view(name_) : std::string_view(name_).substr(dot + 1);
}

const MethodInfo* ClassInfo::FindOwnMethod(std::string_view name) const {
  const MethodInfo* found = nullptr;
  for (const auto& method : methods_) {
    if (method.Name() != name) continue;
    if (found) return nullptr;  // overloaded: no single method answers to the name
    found = &method;
  }
  return found;
}

const MemberInfo* ClassInfo::FindOwnProperty(std::string_view name) const { return FindNamed(properties_, name); }

const MemberInfo* ClassInfo::FindOwnField(std::string_view name) const { return FindNamed(fields_, name); }

const ClassInfo* FindClass(std::type_index type) {
  const auto& classes = TheRegistry().classes;
  const auto it = classes.find(type);
  return it == classes.end() ? nullptr : it->second.get();
}

const ClassInfo* FindClass(std::string_view name) {
  for (const auto& [type, cls] : TheRegistry().classes)
    if (cls->Name() == name) return cls.get();
  return nullptr;
}

std::function<void()> BoundMethod::Bind() const {
  if (!method || !method->Parameters().empty()) return {};
  return [method = method, self = self] { method->Invoke(self, {}); };
}

BoundMethod ObjectRef::FindMethod(std::string_view name) const {
  BoundMethod found;
  WalkClasses(class_, self_, [&](const ClassInfo& cls, void* at) {
    if (const MethodInfo* method = cls.FindOwnMethod(name)) found = {method, at};
    return found.method != nullptr;
  });
  return found;
}

std::vector<BoundMethod> ObjectRef::Methods() const {
  std::vector<BoundMethod> methods;
  std::set<std::string_view> seen;
  WalkClasses(class_, self_, [&](const ClassInfo& cls, void* at) {
    for (const auto& method : cls.Methods())
      if (seen.insert(method.Name()).second) methods.push_back({&method, at});
    return false;
  });
  return methods;
}

std::optional<std::any> ObjectRef::GetProperty(std::string_view name) const {
  return GetMember(class_, self_, [&](const ClassInfo& c) { return c.FindOwnProperty(name); });
}

std::optional<std::any> ObjectRef::GetField(std::string_view name) const {
  return GetMember(class_, self_, [&](const ClassInfo& c) { return c.FindOwnField(name); });
}

namespace Detail {

ClassInfo& Register(std::string name, std::type_index type, std::type_index pointerType,
                    void* (*fromPointer)(const std::any&)) {
  auto& registry = TheRegistry();
  auto& slot = registry.classes[type];
  slot = std::make_unique<ClassInfo>(std::move(name), type);
  registry.pointers.insert_or_assign(pointerType, PointerKind{type, fromPointer});
  return *slot;
}

std::optional<void*> PointerArgument(const std::any& arg, const ParameterInfo& parameter) {
  if (!arg.has_value() || arg.type() == typeid(std::nullptr_t)) return nullptr;
  const auto& pointers = TheRegistry().pointers;
  const auto it = pointers.find(arg.type());
  if (it == pointers.end() || !parameter.pointee) return std::nullopt;
  void* self = it->second.fromPointer(arg);
  if (!self) return nullptr;
  return CastTo(*FindClass(it->second.pointee), self, *parameter.pointee);
}

}  // namespace Detail
}  // namespace Engine::Reflection
