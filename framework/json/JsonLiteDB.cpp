#include "framework/json/JsonLiteDB.h"

#include <limits>
#include <stdexcept>

namespace OriPlugin::Data::JsonLiteDB {
using Json::JArray;
using Json::JObject;
using Json::JToken;

JsonLiteDB::Table::Table(const JObject& table) {
  JArray names = table["Columes"].AsArray();
  int32_t position = 0;
  for (const JToken& name : names) {
    if (!columes_.emplace(name.AsString(), position++).second)
      throw std::invalid_argument("Column \"" + name.AsString() + "\" occurs twice");
  }
  for (const JToken& row : table["Values"].AsArray()) values_.push_back(row.AsArray());
}

int32_t JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
  auto found = columes_.find(columeName);
  return found == columes_.end() ? -1 : found->second;
}

JArray JsonLiteDB::Table::GetRow(int32_t row) const {
  if (row < 0 || row >= RowsCount()) return nullptr;
  return values_[static_cast<size_t>(row)];
}

JToken JsonLiteDB::Table::GetValue(int32_t row, int32_t colume) const {
  JArray items = GetRow(row);
  if (!items || colume < 0 || colume >= items.Count()) return {};
  return items[colume];
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const { return TableReader(shared_from_this()); }

bool JsonLiteDB::TableReader::Read() {
  if (index_ < std::numeric_limits<int32_t>::max()) ++index_;
  return index_ < table_->RowsCount();
}

JToken JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
  return table_->GetValue(index_, table_->GetColumeOrdinal(columeName));
}

std::string JsonLiteDB::TableReader::ToString() const {
  JArray row = table_->GetRow(index_);
  return row ? row.ToString() : std::string();
}

void JsonLiteDB::Load(std::string_view json) {
  Reset();  // a text that fails to read leaves the store not loaded too
  JObject root = JObject::Parse(json);
  if (!root) throw Json::JsonError("The table store text holds no JSON object");
  Load(root);
}

void JsonLiteDB::Load(const JObject& json) {
  Reset();
  for (const std::string& name : json.Keys()) tables_[name] = std::make_shared<const Table>(json[name].AsObject());
  inited_ = true;
}

void JsonLiteDB::Reset() {
  tables_.clear();
  inited_ = false;
}

std::shared_ptr<const JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view tableName) const {
  if (!inited_) return nullptr;
  auto found = tables_.find(tableName);
  return found == tables_.end() ? nullptr : found->second;
}

}  // namespace OriPlugin::Data::JsonLiteDB
