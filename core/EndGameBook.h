#pragma once
// The endgame books: read-only text resources under "Book/EndGame/", each one JSON array.
#include <string>

#include "framework/json/JToken.h"

// The array of the book at a resource path. A missing book raises
// Engine::ResourceError; a text that is not a JSON array raises
// OriPlugin::Data::Json::JsonError.
OriPlugin::Data::Json::JArray ReadEndGameBook(const std::string& path);
