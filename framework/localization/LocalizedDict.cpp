/*
 * Fills one in-memory table from JSON text tables and answers look-ups from it. Load fetches a
 * table, ParseTable turns it into an object, and Add merges its texts into Dict. Loading only adds
 * or replaces, so a change of language needs UnLoad before the new tables, or keys that those lack
 * keep their old text.
 */
#include "framework/localization/LocalizedDict.h"

#include "engine/Log.h"
#include "engine/TextAsset.h"
#include "framework/json/JObject.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LResources.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/TextReplace.h"

namespace OriPlugin::Localization {
namespace Json = OriPlugin::Data::Json;

namespace {

// The table's text as a JSON object; absent (logged) when it is none.
Json::JObject ParseTable(std::string_view name, const std::string& text) {
  // Broken syntax arrives as an exception, a valid non-object as a null root; both end as a null
  // JObject, the one thing Load has to test.
  try {
    auto root = Json::JObject::Parse(text);
    if (!root) Engine::Log::Error("文本表" + std::string(name) + "不是JSON对象");
    return root;
  } catch (const Json::JsonError& e) {
    Engine::Log::Error("文本表" + std::string(name) + "格式错误:" + e.what());
    return nullptr;
  }
}

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
  static LocalizedDict dict;
  return dict;
}

void LocalizedDict::Load(std::string_view name) {
  std::shared_ptr<Engine::TextAsset> table;
  try {
    table = LResources::Load<Engine::TextAsset>(name);
  } catch (const Engine::ResourceError& e) {
    Engine::Log::Error(std::string("文本表读取失败:") + e.what());
  }
  // Covers a load that returned nothing and one that raised, since table stays null in both cases.
  if (!table) {
    Engine::Log::Error("没有找到当前语言对应的资源" + std::string(name));
    return;
  }
  const Json::JObject root = ParseTable(name, table->Text());
  if (!root) return;
  for (const std::string& key : root.Keys()) {
    const auto text = root[key].GetString();
    if (!root[key].IsString() || !text) {
      Engine::Log::Error("文本表" + std::string(name) + "中的" + key + "不是字符串,已跳过");
      continue;
    }
    Add(key, *text);
  }
}

void LocalizedDict::Add(std::string key, std::string text) {
  // emplace alone would keep the old text of a known key; finding it first lets the later table
  // win.
  auto found = Dict.find(key);
  if (found == Dict.end()) {
    Dict.emplace(std::move(key), std::move(text));
    return;
  }
  Engine::Log::Error("发现重复的key" + key + ",将替换该key对应的值");
  found->second = std::move(text);
}

std::string LocalizedDict::Localized(std::string_view key, const std::vector<FormatArg>& args) const {
  auto found = Dict.find(key);
  std::string text = found == Dict.end() ? std::string() : found->second;
  // Without args the text is not formatted at all, so "{0}" stays as written. If formatting fails,
  // the unformatted text is used.
  if (found != Dict.end() && !args.empty()) {
    if (auto formatted = CompositeFormat(text, args)) text = std::move(*formatted);
    else Engine::Log::Error("本地化字符串格式错误:" + std::string(key) + " => " + text);
  }
  // Runs after formatting, so newline marks inside arguments are converted too.
  if (!text.empty()) return detail::ReplaceAll(LocalizedUtil::RecoverNewLine(std::move(text)), "\\n", "\n");
  Engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
  return std::string(key);
}

}  // namespace OriPlugin::Localization
