#pragma once
// One patch file of the update service, and the name-to-patch map of a
// patch index (in insertion order).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/json/JObject.h"

namespace OriPlugin::Update {

class Patch {
 public:
  int32_t Version = 0;
  // In the service's unit; only summed and reported.
  float Size = 0;
  // 32 hex digits; empty for a withdrawal.
  std::string MD5;

  Patch() = default;
  Patch(int32_t version, float size, std::string md5) : Version(version), Size(size), MD5(std::move(md5)) {}
  // Defaults for missing members; a node that is not an object gives a
  // patch of the defaults.
  explicit Patch(const Data::Json::JToken& node);

  // A withdrawal: the file goes instead of coming.
  bool NeedDelete() const { return MD5.empty(); }
  Data::Json::JObject ToJObject() const;

  bool operator==(const Patch&) const = default;
};

// Patch name to patch, in the order names were first stored.
class PatchDic {
 public:
  using Entry = std::pair<std::string, Patch>;

  const Patch* Find(std::string_view name) const;
  // Adds or replaces; a replaced record keeps its place.
  void Set(std::string_view name, Patch patch);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& at(size_t index) const { return entries_.at(index); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const PatchDic&) const = default;

 private:
  std::vector<Entry> entries_;
};

Data::Json::JObject DicToJObj(const PatchDic& patches);
PatchDic CreateDicFromJObj(const Data::Json::JToken& object);

}  // namespace OriPlugin::Update
