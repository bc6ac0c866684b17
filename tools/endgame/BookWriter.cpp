/*
 * Turns chapter names and puzzles into JSON elements and writes them out. Both public methods
 * build their elements in memory and hand them to WriteArray, which creates the folder if needed,
 * replaces the file and throws when the stream reports a failure.
 */
#include "tools/endgame/BookWriter.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "tools/endgame/BoardPoint.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

BookWriter::BookWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

void BookWriter::WriteIndex(const std::vector<std::string>& chapterNames) const {
  std::vector<JToken> chapters;
  for (const std::string& name : chapterNames) {
    JObject chapter;
    chapter.Add("name", name);
    chapters.push_back(chapter);
  }
  WriteArray("index", chapters);
}

void BookWriter::WriteChapter(int number, const std::vector<Puzzle>& levels) const {
  std::vector<JToken> elements;
  for (const Puzzle& level : levels) {
    JArray moveList;
    for (const int code : level.line) {
      JObject move;
      move.Add("v", code);
      moveList.Add(move);
    }
    JObject element;
    element.Add("FEN", PositionText(level.grid));
    element.Add("moveList", moveList);
    elements.push_back(element);
  }
  WriteArray(std::to_string(number), elements);
}

void BookWriter::WriteArray(const std::string& name, const std::vector<JToken>& elements) const {
  std::filesystem::create_directories(folder_);
  const std::filesystem::path file = folder_ / (name + ".json");
  // Binary mode keeps the line ends as "\n" on Windows too.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "[\n";
  // The last element gets no comma, as JSON allows none before the closing bracket; an empty list
  // still gives a valid array.
  for (size_t i = 0; i < elements.size(); ++i) out << elements[i].ToString() << (i + 1 < elements.size() ? ",\n" : "\n");
  out << "]\n";
  // Stream failures stick, so this one check also catches a file that did not open.
  if (!out) throw std::runtime_error("Cannot write " + file.string());
}
