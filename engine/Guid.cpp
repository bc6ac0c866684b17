/*
 * Turns four 32-bit random draws into 32 hex digits and then overwrites the version and variant
 * digits.
 */
#include "engine/Guid.h"

#include <cstdint>
#include <random>

namespace Engine::Guid {

std::string NewHex() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string id;
  for (int quarter = 0; quarter < 4; ++quarter) {
    uint32_t bits = device();
    for (int i = 0; i < 8; ++i, bits >>= 4) id.push_back(kHex[bits & 15]);
  }
  id[12] = '4';                     // version 4: random
  // Keeps two low bits of the character, so the digit becomes 8, 9, a or b: 'a' is 0x61 and gives
  // 9.
  id[16] = kHex[8 | (id[16] & 3)];  // the variant bits
  return id;
}

std::string NewDashed() {
  std::string id = NewHex();
  // Inserting from the back keeps the smaller offsets valid.
  for (const size_t at : {20, 16, 12, 8}) id.insert(at, 1, '-');
  return id;
}

}  // namespace Engine::Guid
