/*
 * Keeps the process-wide table of component types and scans it by type name or by C++ class. The
 * table is built on first use with Engine.Transform already in it. Failed look-ups throw
 * TemplateError, while IsRegistered just answers.
 */
#include "engine/ComponentFactory.h"

#include <deque>

#include "engine/Transform.h"

namespace Engine {
namespace {

// A deque keeps entries in place while Registrations point at them.
std::deque<ComponentFactory::Entry>& Entries() {
  static std::deque<ComponentFactory::Entry> entries = [] {
    std::deque<ComponentFactory::Entry> e;
    e.push_back({"Engine.Transform", typeid(Transform), {}, [] { return std::make_unique<Transform>(); }, {}});
    return e;
  }();
  return entries;
}

ComponentFactory::Entry* FindEntry(const std::string& typeName) {
  for (auto& e : Entries())
    if (e.typeName == typeName) return &e;
  return nullptr;
}

}  // namespace

ComponentFactory::Entry& ComponentFactory::Add(Entry entry) {
  // Registering a name again overwrites the entry in place: its address stays the same and its old
  // settings are gone.
  if (Entry* existing = FindEntry(entry.typeName)) {
    *existing = std::move(entry);
    return *existing;
  }
  Entries().push_back(std::move(entry));
  return Entries().back();
}

bool ComponentFactory::IsRegistered(const std::string& typeName) { return FindEntry(typeName) != nullptr; }

const ComponentFactory::Entry& ComponentFactory::Find(const std::string& typeName) {
  if (const Entry* e = FindEntry(typeName)) return *e;
  throw TemplateError("the component type \"" + typeName + "\" is not registered");
}

const ComponentFactory::Entry& ComponentFactory::EntryOf(std::type_index type) {
  // A class may be registered under several names; the earliest entry in the table wins.
  for (const auto& e : Entries())
    if (e.type == type) return e;
  throw TemplateError(std::string("the class ") + type.name() + " is not registered as a component type");
}

std::unique_ptr<Component> ComponentFactory::Create(const std::string& typeName) { return Find(typeName).make(); }

void ComponentFactory::Unregister(const std::string& typeName) {
  // Erasing from a deque invalidates references to its entries, so look up again after removing a
  // type.
  std::erase_if(Entries(), [&](const Entry& e) { return e.typeName == typeName; });
}

}  // namespace Engine
