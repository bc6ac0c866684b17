/*
 * Turns an atlas file into one decoded texture and a list of sprites that share it. Decode checks
 * the outer JSON, finds and reads the image, then builds the sprites in file order, since their
 * rectangles are checked against the image size. The helpers throw errors that describe only the
 * detail, and Decode adds the atlas name.
 */
#include "engine/SpriteAtlas.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/ResourceError.h"
#include "engine/Resources.h"

namespace Engine {
namespace {

using nlohmann::json;

// Reads exactly N numbers under the key. The fallback applies only when the key is absent; a wrong
// type or length throws.
template <size_t N>
std::array<float, N> Numbers(const json& sprite, const char* key, std::array<float, N> fallback) {
  if (!sprite.contains(key)) return fallback;
  const json& value = sprite[key];
  if (!value.is_array() || value.size() != N)
    throw ResourceError(std::string("\"") + key + "\" needs " + std::to_string(N) + " numbers");
  std::array<float, N> numbers{};
  for (size_t i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw ResourceError(std::string("\"") + key + "\" needs numbers");
    numbers[i] = value[i].get<float>();
  }
  return numbers;
}

// The image file named by the atlas: a plain file name in the atlas's folder.
std::filesystem::path ImageFile(const ResourceFile& file, const json& tree) {
  if (!tree.contains("image")) return file.file.parent_path() / (file.name + ".png");
  if (!tree["image"].is_string()) throw ResourceError("\"image\" is not a text");
  const std::filesystem::path image = tree["image"].get<std::string>();
  // has_parent_path turns away names such as "sub/a.png" and "/a.png". "." and ".." have no parent
  // path, so they need their own tests.
  if (image.empty() || image.has_parent_path() || image == "." || image == "..")
    throw ResourceError("\"image\" must name a file beside the atlas");
  return file.file.parent_path() / image;
}

std::shared_ptr<Texture2D> ReadImage(const std::filesystem::path& image) {
  const auto bytes = Resources::ReadFile(image);
  if (!bytes) throw ResourceError("its image " + image.string() + " is missing");
  // The texture is named without the ending: "Board.png" gives "Board".
  return Texture2D::Decode(image.stem().string(), *bytes);
}

std::shared_ptr<Sprite> ReadSprite(const json& entry, const std::shared_ptr<Texture2D>& texture) {
  // The order matters: the entry must be an object holding "name" before it is indexed, because
  // indexing a const JSON object with an absent key is undefined.
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect"))
    throw ResourceError("every sprite needs a \"name\" and a \"rect\"");
  const std::string name = entry["name"].get<std::string>();
  const auto r = Numbers<4>(entry, "rect", {});
  const Rect rect{r[0], r[1], r[2], r[3]};
  // Touching the edge is allowed. In an image 256 wide, x = 192 with width 64 ends at 256 and
  // passes, while x = 200 ends at 264 and is refused.
  if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
      rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height()))
    throw ResourceError("sprite '" + name + "' lies outside the image");
  const auto p = Numbers<2>(entry, "pivot", {0.5f, 0.5f});
  const auto b = Numbers<4>(entry, "border", {});
  return std::make_shared<Sprite>(name, texture, rect, Vector2(p[0], p[1]), Vector4(b[0], b[1], b[2], b[3]));
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string_view name, std::shared_ptr<Texture2D> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(name), texture_(std::move(texture)), sprites_(std::move(sprites)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const ResourceFile& file) {
  // With exceptions off, a syntax error yields a discarded value, which the next line turns into a
  // ResourceError.
  const json tree = json::parse(file.bytes, nullptr, false);
  if (tree.is_discarded() || !tree.is_object()) throw ResourceError("atlas '" + file.name + "' is not a JSON object");
  if (!tree.contains("sprites") || !tree["sprites"].is_array())
    throw ResourceError("atlas '" + file.name + "' has no \"sprites\" list");
  try {
    auto texture = ReadImage(ImageFile(file, tree));
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string, std::less<>> names;
    for (const json& entry : tree["sprites"]) {
      sprites.push_back(ReadSprite(entry, texture));
      // insert reports false for a name already seen; GetSprite could never return the second
      // sprite of that name.
      if (!names.insert(sprites.back()->Name()).second)
        throw ResourceError("sprite name '" + sprites.back()->Name() + "' is used twice");
    }
    return std::make_shared<SpriteAtlas>(file.name, std::move(texture), std::move(sprites));
  } catch (const ResourceError& e) {
    // Rethrown with the atlas name in front, so a bad entry can be traced to its file.
    throw ResourceError("atlas '" + file.name + "': " + e.what());
  }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  // A linear scan, so the cost of a lookup grows with the number of sprites.
  for (const auto& sprite : sprites_)
    if (sprite->Name() == name) return sprite;
  return nullptr;
}

}  // namespace Engine
