#pragma once
// A small read-only table store: one JSON object of named tables, each
// {"Columes": [names...], "Values": [[row...], ...]}, read by row and column
// number or by a forward cursor with column names.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::JsonLiteDB {

class JsonLiteDB {
 public:
  class TableReader;

  class Table : public std::enable_shared_from_this<Table> {
   public:
    // Raises JInvalidTypeException for a malformed table, std::invalid_argument
    // for a column name given twice.
    explicit Table(const Json::JObject& table);

    int32_t RowsCount() const { return static_cast<int32_t>(values_.size()); }
    int32_t GetColumeOrdinal(std::string_view columeName) const;  // -1 when not a column
    Json::JToken GetValue(int32_t row, int32_t colume) const;     // absent outside the row
    Json::JArray GetRow(int32_t row) const;                       // absent outside the table
    TableReader GetReader() const;

   private:
    std::map<std::string, int32_t, std::less<>> columes_;
    std::vector<Json::JArray> values_;  // shared with the loaded tree
  };

  class TableReader {
   public:
    explicit TableReader(std::shared_ptr<const Table> table) : table_(std::move(table)) {}
    // Steps to the next row; false once past the last one.
    bool Read();
    Json::JToken operator[](std::string_view columeName) const;  // absent off a row
    std::string ToString() const;  // the row's compact JSON; empty off a row

   private:
    std::shared_ptr<const Table> table_;
    int32_t index_ = -1;
  };

  JsonLiteDB() = default;

  // Load(JObject::Parse(json)); JsonError when the text holds no object.
  void Load(std::string_view json);
  // Replaces every table; on a failure the store stays not loaded.
  void Load(const Json::JObject& json);
  void Reset();
  // Absent (null) before a finished load or for an unknown name.
  std::shared_ptr<const Table> operator[](std::string_view tableName) const;

 private:
  std::map<std::string, std::shared_ptr<const Table>, std::less<>> tables_;
  bool inited_ = false;
};

}  // namespace OriPlugin::Data::JsonLiteDB
