#pragma once
// Reads QR codes back from a texture with an independent decoder (zbar).
#include <zbar.h>

#include <string>
#include <vector>

#include "engine/Texture2D.h"

namespace Gomoku::Test {

// The texture as an 8-bit grey image, top row first, for zbar.
inline std::vector<unsigned char> GreyTopDown(const Engine::Texture2D& texture) {
  std::vector<unsigned char> grey;
  grey.reserve(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()));
  for (int y = texture.Height() - 1; y >= 0; --y)
    for (int x = 0; x < texture.Width(); ++x) grey.push_back(texture.GetPixel(x, y).r);
  return grey;
}

// The texts of every QR symbol found.
inline std::vector<std::string> Decode(const Engine::Texture2D& texture) {
  using namespace zbar;  // its C interface lives there under C++
  auto grey = GreyTopDown(texture);
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* image = zbar_image_create();
  zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(image, static_cast<unsigned>(texture.Width()), static_cast<unsigned>(texture.Height()));
  zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
  std::vector<std::string> texts;
  if (zbar_scan_image(scanner, image) > 0) {
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol))
      texts.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
  }
  zbar_image_destroy(image);
  zbar_image_scanner_destroy(scanner);
  return texts;
}

}  // namespace Gomoku::Test
