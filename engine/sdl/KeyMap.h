#pragma once
// SDL keys and game-controller buttons as the engine's key codes. The TV
// remote's keys arrive as ordinary keys: arrows, Enter (OK), Escape or
// Backspace or the Android back key (back), Menu, Home.
#include <SDL2/SDL.h>

#include <optional>

#include "engine/Input.h"

namespace Engine::KeyMap {

// editingText: an input field takes the keys, so Backspace stays Backspace.
std::optional<KeyCode> FromKey(SDL_Keycode key, bool editingText);
std::optional<KeyCode> FromControllerButton(Uint8 button);

}  // namespace Engine::KeyMap
