/*
 * Unpacks a raw deflate stream in 4096-byte chunks and returns a marker text for a body that does
 * not decode to its end.
 */
#pragma once
// The text of a raw-deflated body, as the game-centre service reads it.
#include <zlib.h>

#include <string>

namespace Gomoku::Test {

inline std::string Inflate(const std::string& deflated) {
  z_stream stream{};
  // Negative window bits mean raw deflate without a zlib header or checksum; 15 allows the full 32
  // KB window.
  if (inflateInit2(&stream, -15) != Z_OK) return {};
  std::string out;
  char buffer[4096];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  int result = Z_OK;
  // Input cut short ends the loop with Z_BUF_ERROR, as inflate can make no progress.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END ? out : std::string("<not raw deflate>");
}

}  // namespace Gomoku::Test
