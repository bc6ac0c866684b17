#include "core/EndGameBook.h"

#include "engine/TextAsset.h"
#include "framework/resources/UResources.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JsonError;

JArray ReadEndGameBook(const std::string& path) {
  // Through the patch-aware loader, so a downloaded book replaces the built-in one.
  const auto text = OriPlugin::Update::UResources::Load<Engine::TextAsset>(path);
  if (!text) throw Engine::ResourceError("Missing endgame book " + path);
  JArray book = JArray::Parse(text->Text());
  if (!book) throw JsonError("The endgame book " + path + " is not a JSON array");
  return book;
}
