#include "core/EndGameBook.h"

#include "engine/Resources.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JsonError;

JArray ReadEndGameBook(const std::string& path) {
  const auto text = Engine::Resources::LoadText(path);
  if (!text) throw Engine::ResourceError("Missing endgame book " + path);
  JArray book = JArray::Parse(text->Text());
  if (!book) throw JsonError("The endgame book " + path + " is not a JSON array");
  return book;
}
