/*
 * Encodes a text with libqrencode and paints the resulting modules into a new texture. The shorter
 * EncodeString overloads fill in the colours and level L and end in the last one, which calls
 * Encode for the symbol and then draws it. QRText settles mode and bytes beforehand, so the
 * library gets one ready segment. A failure reported by the library becomes a std::runtime_error
 * before any pixel is drawn.
 */
#include "framework/qr/QRGenerator.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Texture2D.h"
#include "framework/qr/QRText.h"

namespace OriPlugin::QR {
namespace {

// Both objects are allocated by the library, so they must go back through its own free functions,
// also when Encode throws.
struct InputDeleter {
  void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeDeleter {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

QRecLevel ToLevel(ErrorCorrectionLevel level) {
  switch (level) {
    case ErrorCorrectionLevel::M: return QR_ECLEVEL_M;
    case ErrorCorrectionLevel::Q: return QR_ECLEVEL_Q;
    case ErrorCorrectionLevel::H: return QR_ECLEVEL_H;
    case ErrorCorrectionLevel::L: break;
  }
  return QR_ECLEVEL_L;
}

QRencodeMode ToMode(QRMode mode) {
  switch (mode) {
    case QRMode::Numeric: return QR_MODE_NUM;
    case QRMode::Alphanumeric: return QR_MODE_AN;
    case QRMode::Bytes: break;
  }
  return QR_MODE_8;
}

// One segment in one mode, version 0 = the smallest that holds it. The
// library's string helper is not used: it splits modes and upper-cases.
std::unique_ptr<QRcode, CodeDeleter> Encode(std::string_view text, ErrorCorrectionLevel level) {
  const QRText input = QRText::For(text);
  std::unique_ptr<QRinput, InputDeleter> qrInput(QRinput_new2(0, ToLevel(level)));
  if (!qrInput) throw std::runtime_error("QR encoder: out of memory");
  if (!input.data.empty()) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data.data());
    // The library refuses bytes that do not suit the mode, so QRText's character tests have to
    // agree with its rules.
    if (QRinput_append(qrInput.get(), ToMode(input.mode), static_cast<int>(input.data.size()), bytes) != 0)
      throw std::runtime_error("QR encoder refused the text");
  }
  std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeInput(qrInput.get()));
  if (!code) throw std::runtime_error("QR encoder: the text does not fit a QR code");
  return code;
}

}  // namespace

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text) {
  return EncodeString(text, {0, 0, 0, 255}, {255, 255, 255, 255});
}

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text, Engine::Color32 darkColor,
                                                             Engine::Color32 lightColor) {
  return EncodeString(text, darkColor, lightColor, ErrorCorrectionLevel::L);
}

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text, Engine::Color32 darkColor,
                                                             Engine::Color32 lightColor,
                                                             ErrorCorrectionLevel errorCorrectionLevel) {
  const auto code = Encode(text, errorCorrectionLevel);
  // The smallest symbol has 21 modules: (21 + 2 * 4) * 20 = 580 pixels a side.
  const int side = (code->width + 2 * MARGIN_MODULES) * PIXELS_PER_MODULE;
  const auto sideSize = static_cast<size_t>(side);
  // Starting all light already finishes the margin above and below; the loops write only the
  // symbol's rows.
  std::vector<Engine::Color32> pixels(sideSize * sideSize, lightColor);
  std::vector<Engine::Color32> line(sideSize);
  for (int row = 0; row < code->width; ++row) {
    // One pixel row is built for each module row and copied 20 times. It must be reset first, or
    // dark modules of the row before would remain.
    std::fill(line.begin(), line.end(), lightColor);
    for (int column = 0; column < code->width; ++column) {
      // Bit 0 alone tells dark from light; the library keeps other facts about the module in the
      // higher bits.
      if ((code->data[row * code->width + column] & 1) == 0) continue;
      std::fill_n(line.begin() + (column + MARGIN_MODULES) * PIXELS_PER_MODULE, PIXELS_PER_MODULE, darkColor);
    }
    // Texture rows run bottom-up: symbol row 0 lands at the top of the image.
    const int bottom = side - (row + MARGIN_MODULES + 1) * PIXELS_PER_MODULE;
    // With a side of 580, row 0 fills y 480 to 499 and leaves 500 to 579 as the top margin; row 20
    // fills 80 to 99.
    for (int y = bottom; y < bottom + PIXELS_PER_MODULE; ++y)
      std::copy(line.begin(), line.end(), pixels.begin() + static_cast<ptrdiff_t>(y) * side);
  }
  auto texture = std::make_shared<Engine::Texture2D>(side, side, std::move(pixels));
  texture->Apply();
  return texture;
}

}  // namespace OriPlugin::QR
