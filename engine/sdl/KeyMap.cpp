/*
 * Translates SDL keys and controller buttons to engine key codes without keeping any state.
 * FromKey tries Backspace, the table of special keys, the runs of function and keypad keys and
 * then the printable range; the first match wins.
 */
#include "engine/sdl/KeyMap.h"

#include <utility>

namespace Engine::KeyMap {

namespace {
// Tab, Return, Escape and Delete have codes outside the printable range from space to z, so they
// need entries here.
constexpr std::pair<SDL_Keycode, KeyCode> kSpecial[] = {
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},      {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_RETURN2, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_SELECT, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_PAUSE, KeyCode::Pause},         {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_HOME, KeyCode::Home},           {SDLK_AC_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},             {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_INSERT, KeyCode::Insert},
    {SDLK_TAB, KeyCode::Tab},             {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},   {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},       {SDLK_F1, KeyCode::F1},
};

// The D-pad gives the same codes as the arrow keys. Buttons not listed, such as X and Y, give no
// key.
constexpr std::pair<Uint8, KeyCode> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0},     {SDL_CONTROLLER_BUTTON_B, KeyCode::JoystickButton1},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCode::JoystickButton11}, {SDL_CONTROLLER_BUTTON_START, KeyCode::Menu},
    {SDL_CONTROLLER_BUTTON_GUIDE, KeyCode::Home},            {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
};
}  // namespace

std::optional<KeyCode> FromKey(SDL_Keycode key, bool editingText) {
  // Tested first, as its meaning depends on editingText and the table cannot express that.
  if (key == SDLK_BACKSPACE) return editingText ? KeyCode::Backspace : KeyCode::Escape;
  for (const auto& [sdl, code] : kSpecial)
    if (sdl == key) return code;
  // Relies on both sides numbering F1 to F12 in a row: F5 is F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  // SDL numbers the keypad from 1 to 9 with 0 after them, so 0 has its own test below. Keypad 7
  // becomes Keypad1 + 6.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  if (key == SDLK_KP_0) return KeyCode::Keypad0;
  // Printable keys share their codes with the engine (ASCII, lower case).
  if (key >= SDLK_SPACE && key <= SDLK_z) return static_cast<KeyCode>(key);
  return std::nullopt;
}

// For a button without an entry the result is empty, and EventPump then ignores the event.
std::optional<KeyCode> FromControllerButton(Uint8 button) {
  for (const auto& [sdl, code] : kButtons)
    if (sdl == button) return code;
  return std::nullopt;
}

}  // namespace Engine::KeyMap
