/*
 * Encodes finished textures and samples to disk. Images pass through an SDL surface to become
 * PNGs; an atlas is one such PNG plus a JSON description of its sprite rectangles, and a sound is
 * a RIFF header followed by 16-bit samples. Missing parent folders are created before each file is
 * written.
 */
#include "tools/art/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Art {
namespace {

constexpr int kAtlasGap = 4;

std::ofstream OpenForWriting(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return out;
}

template <class T>
void PutLittleEndian(std::ostream& out, T value) {
  // Shifting instead of copying memory makes the byte order independent of the host; the cast to
  // 32 bits limits T to four bytes.
  for (size_t i = 0; i < sizeof(T); ++i) out.put(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
}

}  // namespace

void SavePng(const Engine::Texture2D& texture, const std::filesystem::path& file) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < texture.Height(); ++y) {
    // Image files list the top row first.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch);
    // Texture rows start at the bottom, so surface row 0 takes the last one. Rows are copied
    // singly because the surface's pitch may exceed the pixel width.
    const auto* source = &texture.GetPixels32()[static_cast<size_t>(texture.Height() - 1 - y) * static_cast<size_t>(texture.Width())];
    std::memcpy(row, source, static_cast<size_t>(texture.Width()) * sizeof(Engine::Color32));
  }
  std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

// The first pass measures the sheet, the second places the images. Two 96-pixel images make a
// sheet 196 wide, with the second at left = 100. The gap is added only between images, not after
// the last.
void SaveAtlas(const std::vector<AtlasEntry>& entries, const std::filesystem::path& folder, const std::string& name) {
  int width = 0, height = 0;
  for (const auto& e : entries) {
    width += e.image->Width() + (width > 0 ? kAtlasGap : 0);
    height = std::max(height, e.image->Height());
  }
  Engine::Texture2D sheet(width, height);
  std::ostringstream sprites;
  int left = 0;
  for (const auto& e : entries) {
    // Both textures count y the same way, so no flip is needed; shorter images share row 0,
    // matching the rectangle's y of 0.
    for (int y = 0; y < e.image->Height(); ++y)
      for (int x = 0; x < e.image->Width(); ++x) sheet.SetPixel(left + x, y, e.image->GetPixel(x, y));
    sprites << (left > 0 ? ",\n" : "") << "    {\"name\": \"" << e.name << "\", \"rect\": [" << left << ", 0, "
            << e.image->Width() << ", " << e.image->Height() << "], \"pivot\": [0.5, 0.5]}";
    left += e.image->Width() + kAtlasGap;
  }
  SavePng(sheet, folder / (name + ".png"));
  OpenForWriting(folder / (name + ".atlas")) << "{\n  \"image\": \"" << name << ".png\",\n  \"sprites\": [\n"
                                              << sprites.str() << "\n  ]\n}\n";
}

void SaveWav(const Samples& samples, const std::filesystem::path& file) {
  constexpr uint16_t kBits = 16;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::ofstream out = OpenForWriting(file);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  PutLittleEndian<uint32_t>(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutLittleEndian<uint32_t>(out, 16);
  PutLittleEndian<uint16_t>(out, 1);  // PCM
  PutLittleEndian<uint16_t>(out, 1);  // mono
  PutLittleEndian<uint32_t>(out, kSampleRate);
  PutLittleEndian<uint32_t>(out, kSampleRate * kBits / 8);
  PutLittleEndian<uint16_t>(out, kBits / 8);
  PutLittleEndian<uint16_t>(out, kBits);
  out.write("data", 4);
  PutLittleEndian<uint32_t>(out, dataBytes);
  // Clamping comes before scaling so that loud samples flatten at the limit instead of wrapping:
  // 1.5 is stored as 32767, and -1 as -32767. The unsigned cast keeps the two's complement bits.
  for (const float s : samples)
    PutLittleEndian<uint16_t>(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
}

}  // namespace Art
