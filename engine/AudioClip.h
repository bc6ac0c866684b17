#pragma once
// A sound clip resource (.wav or .ogg), kept encoded until a backend plays it.
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace Engine {

class AudioClip : public Asset {
 public:
  enum class Format { Wav, Ogg };

  // Checks the container's signature; anything else raises ResourceError.
  AudioClip(std::string_view name, std::string bytes);

  Format GetFormat() const { return format_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  Format format_;
};

}  // namespace Engine
