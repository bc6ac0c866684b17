#pragma once
// Turns the window's SDL events into the engine's input, once per frame:
// the mouse and one finger become the pointer of the immediate interface
// (screen pixels from the top-left) and of the event system at the canvas
// point under it (whatever the window's size), keys and controller buttons
// become key presses and releases, typed and composed text reaches the
// input field being edited, minimising and restoring raise the pause and
// resume notices, resizing updates the screen size, and closing quits.
#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/Vector.h"

namespace Engine {

class Window;

class EventPump {
 public:
  explicit EventPump(Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Handles every queued event.
  void Poll();
  void Handle(const SDL_Event& event);
  // A window point (top-left origin, window units) as a screen point
  // (bottom-left origin, drawable pixels).
  Vector2 ToScreen(float windowX, float windowY) const;

 private:
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void Pointer(Uint32 type, Vector2 screen);
  void FollowTextInput();
  void OpenController(int index);

  Window& window_;
  std::optional<SDL_FingerID> finger_;
  std::vector<SDL_GameController*> controllers_;
};

}  // namespace Engine
