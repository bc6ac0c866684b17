/*
 * Holds the one current language and derives the resource prefix and the locale code from it. At
 * start-up StartLanguage picks a language without storing it; Init or SetLanguage then stores it
 * and tells the listeners. CurrentPath and LanguageStr read the stored value at each call, so
 * results kept from before a change belong to the old language.
 */
#include "framework/localization/Localization.h"

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "framework/localization/DeviceLanguage.h"
#include "framework/resources/UResources.h"

namespace OriPlugin::Localization {
namespace {

LanguageEnum current = LanguageEnum::unkonwn;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Names(std::string_view from, LanguageEnum to) {
  return std::string(from) + " => " + std::string(LanguageName(to));
}

}  // namespace

LanguageEnum Localization::Language() { return current; }

void Localization::SetLanguage(LanguageEnum lang) {
  Engine::Log::Info("设置语言:" + std::string(LanguageName(lang)));
  const LanguageEnum old = current;
  current = lang;
  // Raised after the store, so a listener that calls Language or CurrentPath already gets the new
  // value.
  OnLanguageChanged().Raise(old, lang);
}

Localization::LanguageChange& Localization::OnLanguageChanged() {
  static LanguageChange event;
  return event;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
  static const std::map<LanguageEnum, std::string> paths = [] {
    std::map<LanguageEnum, std::string> built;
    for (LanguageEnum lang : AllLanguages()) built[lang] = std::string(LanguageName(lang)) + "/";
    // Replaces the "unkonwn/" the loop has just written, so that paths stay unprefixed until a
    // language is set.
    built[LanguageEnum::unkonwn] = "";
    return built;
  }();
  return paths;
}

// at throws for a value without an entry; the map covers everything in AllLanguages.
const std::string& Localization::CurrentPath() { return LanguagePath().at(current); }

std::string Localization::ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

std::string_view Localization::LanguageStr() {
  switch (current) {
    case LanguageEnum::zh: return "zh_CN";
    case LanguageEnum::zht: return "zh_TW";
    case LanguageEnum::vi: return "vi";
    default: return "en_US";
  }
}

LanguageEnum Localization::SystemLang() {
  const auto request = Update::UResources::LoadStreamingAsset("language.txt");
  if (request->Error().empty()) {
    const std::string_view text = Trim(request->Text());
    // Case counts here: "en" followed by a newline matches after Trim, while "EN" does not and
    // leads to the device language.
    if (auto lang = ParseLanguage(text, false)) {
      Engine::Log::Info("使用StreamingAsset中的语言:" + Names(text, *lang));
      return *lang;
    }
    // A file that names no language counts as none.
    Engine::Log::Error("StreamingAsset中的语言无法识别:" + std::string(text));
  }
  const std::string device = DeviceLanguage::Get();
  const LanguageEnum lang = DeviceLanguage::ToLanguage(device);
  Engine::Log::Info("没有找到StreamingAsset中的语言,使用系统语言:" + Names(device, lang));
  return lang;
}

LanguageEnum Localization::StartLanguage(std::string_view storedLang, std::optional<LanguageEnum> commandLine) {
  if (commandLine && *commandLine != LanguageEnum::unkonwn) return *commandLine;
  auto lang = ParseLanguage(storedLang, true);
  // A stored unkonwn counts as no choice. SystemLang may itself return unkonwn, for instance when
  // language.txt says so, hence the last step to en.
  if (!lang || *lang == LanguageEnum::unkonwn) lang = SystemLang();
  return *lang == LanguageEnum::unkonwn ? LanguageEnum::en : *lang;
}

}  // namespace OriPlugin::Localization
