#pragma once
// How a text enters the QR encoder: one mode for the whole text (numeric,
// alphanumeric, else bytes) and the bytes that mode carries. A byte text
// is ISO-8859-1 when every character fits, else the UTF-8 text itself.
#include <string>
#include <string_view>

namespace OriPlugin::QR {

enum class QRMode { Numeric, Alphanumeric, Bytes };

struct QRText {
  QRMode mode = QRMode::Bytes;
  std::string data;

  static QRText For(std::string_view utf8);
};

}  // namespace OriPlugin::QR
