/*
 * Tells a clip's format from its leading bytes, so a clip with neither signature is never
 * constructed.
 */
#include "engine/AudioClip.h"

#include "engine/ResourceError.h"

namespace Engine {
namespace {

AudioClip::Format FormatOf(std::string_view name, std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return AudioClip::Format::Wav;
  if (bytes.substr(0, 4) == "OggS") return AudioClip::Format::Ogg;
  throw ResourceError("audio clip '" + std::string(name) + "' is neither a WAVE nor an Ogg file");
}

}  // namespace

// bytes_ is declared before format_, so it is already filled when FormatOf reads it.
AudioClip::AudioClip(std::string_view name, std::string bytes)
    : Asset(name), bytes_(std::move(bytes)), format_(FormatOf(Name(), bytes_)) {}

}  // namespace Engine
