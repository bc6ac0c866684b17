#pragma once
// Writes the endgame books: "index.json" with the chapter names and one
// "<number>.json" per chapter with its levels, each a JSON array. Every
// element stands on a line of its own so that a new book reads well in a diff.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tools/endgame/Puzzle.h"

class BookWriter {
 public:
  explicit BookWriter(std::filesystem::path folder);

  void WriteIndex(const std::vector<std::string>& chapterNames) const;
  void WriteChapter(int number, const std::vector<Puzzle>& levels) const;

 private:
  void WriteArray(const std::string& name, const std::vector<OriPlugin::Data::Json::JToken>& elements) const;

  std::filesystem::path folder_;
};
