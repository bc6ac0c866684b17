#pragma once
// Turns a text, as a rule an address, into a square texture of its QR code:
// 20 pixels a module, a light margin of 4 modules, row 0 of the symbol at
// the top of the image. Screens show it where a TV box cannot open a page.
#include <memory>
#include <string_view>

#include "engine/Color32.h"

namespace Engine {
class Texture2D;
}

namespace OriPlugin::QR {

enum class ErrorCorrectionLevel { L, M, Q, H };

class QRGenerator {
 public:
  static constexpr int PIXELS_PER_MODULE = 20;
  static constexpr int MARGIN_MODULES = 4;

  // Black modules on white.
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text);
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text, Engine::Color32 darkColor,
                                                         Engine::Color32 lightColor);
  // Raises std::runtime_error when the text does not fit any version.
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text, Engine::Color32 darkColor,
                                                         Engine::Color32 lightColor,
                                                         ErrorCorrectionLevel errorCorrectionLevel);
};

}  // namespace OriPlugin::QR
