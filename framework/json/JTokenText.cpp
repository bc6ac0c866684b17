// The texts of the tree: JSON for containers, plain texts for single values.
#include "framework/json/JNodes.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/json/NumberFormat.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {

void WriteNode(const JToken& token, JsonWriter& writer) {
  switch (KindOf(token)) {
    case NodeKind::Object: {
      const ObjectNode& node = Obj(token);
      writer.WriteObjectStart();
      for (size_t i = 0; i < node.keys.size(); ++i) {
        writer.WritePropertyName(node.keys[i]);
        WriteNode(node.values[i], writer);
      }
      writer.WriteObjectEnd();
      return;
    }
    case NodeKind::Array:
      writer.WriteArrayStart();
      for (const JToken& item : Arr(token).items) WriteNode(item, writer);
      writer.WriteArrayEnd();
      return;
    case NodeKind::String:
      if (Str(token).hasText)
        writer.Write(std::string_view(Str(token).text));
      else
        writer.WriteNull();
      return;
    case NodeKind::Bool: return writer.Write(Scalar(token).v.b);
    case NodeKind::Int: return writer.Write(Scalar(token).v.i);
    case NodeKind::Long: return writer.Write(Scalar(token).v.l);
    case NodeKind::Float: return writer.Write(Scalar(token).v.f);
    case NodeKind::Double: return writer.Write(Scalar(token).v.d);
    case NodeKind::Null:
    case NodeKind::None: return writer.WriteNull();
  }
}

std::string JsonText(const JToken& token, bool indent) {
  JsonWriter writer(indent);
  WriteNode(token, writer);
  return writer.TakeText();
}

}  // namespace

std::string JToken::ToString() const {
  const NumberFormat& format = NumberFormat::Device();
  switch (KindOf(*this)) {
    case NodeKind::Object:
    case NodeKind::Array: return JsonText(*this, false);
    case NodeKind::String: return Str(*this).text;
    case NodeKind::Bool: return Scalar(*this).v.b ? "True" : "False";
    case NodeKind::Int: return format.FormatInteger(Scalar(*this).v.i);
    case NodeKind::Long: return format.FormatInteger(Scalar(*this).v.l);
    case NodeKind::Float: return format.FormatFloat(Scalar(*this).v.f);
    case NodeKind::Double: return format.FormatDouble(Scalar(*this).v.d);
    case NodeKind::Null:
    case NodeKind::None: break;
  }
  return "null";
}

std::string JToken::ToFormatString() const { return JsonText(*this, true); }

void JToken::Write(JsonWriter& writer) const { WriteNode(*this, writer); }

JToken JToken::Parse(std::string_view json) { return ReadJson(json); }

JToken JToken::OptParse(std::string_view json, const JToken& def) {
  try {
    return ReadJson(json);
  } catch (...) {
    return def;
  }
}

}  // namespace OriPlugin::Data::Json
