#include "framework/update/Patch.h"

#include <algorithm>

namespace OriPlugin::Update {
using Data::Json::JObject;
using Data::Json::JToken;

Patch::Patch(const JToken& node) {
  if (!node.IsObject()) return;
  Version = node["Version"].OptInt(0);
  Size = node["Size"].OptFloat(0);
  MD5 = node["MD5"].OptString("");
}

JObject Patch::ToJObject() const {
  JObject out;
  out.Add("Version", Version);
  out.Add("Size", Size);
  out.Add("MD5", MD5);
  return out;
}

const Patch* PatchDic::Find(std::string_view name) const {
  auto found = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  return found == entries_.end() ? nullptr : &found->second;
}

void PatchDic::Set(std::string_view name, Patch patch) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  if (found != entries_.end()) found->second = std::move(patch);
  else entries_.emplace_back(std::string(name), std::move(patch));
}

JObject DicToJObj(const PatchDic& patches) {
  JObject out;
  for (const auto& [name, patch] : patches) out.Add(name, patch.ToJObject());
  return out;
}

PatchDic CreateDicFromJObj(const JToken& object) {
  PatchDic out;
  if (!object.IsObject()) return out;
  for (const JToken& member : object.AsObject()) out.Set(member.Name(), Patch(member));
  return out;
}

}  // namespace OriPlugin::Update
