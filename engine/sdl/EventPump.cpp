/*
 * Drains the SDL queue and routes each event to the engine. Poll first brings SDL's text input in
 * line with the focused field, then passes the events to Handle, which leaves windows, keys and
 * fingers to their own methods. Mouse and finger both end in Pointer, with points in drawable
 * pixels from the bottom-left. Between events the pump remembers which finger is the pointer and
 * which controllers it has opened.
 */
#include "engine/sdl/EventPump.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/sdl/KeyMap.h"
#include "engine/sdl/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/InputField.h"

namespace Engine {

EventPump::EventPump(Window& window) : window_(window) {
  // Touches arrive once, as fingers; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Once this is up, SDL also reports the controllers already plugged in as added, so they are
  // opened through the same event as later ones.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

EventPump::~EventPump() {
  // The controllers are closed while their subsystem is still running.
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::Poll() {
  // Runs before the queue is read, so a focus change made by one of these events switches text
  // input at the next Poll.
  FollowTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

// On a high-density display the two units differ. With a window of 800 by 600 and a drawable of
// 1600 by 1200, the point (100, 50) becomes (200, 1200 - 100 = 1100). A window size of 0 uses the
// scale 1 to avoid dividing by zero.
Vector2 EventPump::ToScreen(float windowX, float windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.Handle(), &w, &h);
  const float sx = w > 0 ? static_cast<float>(window_.DrawableWidth()) / static_cast<float>(w) : 1;
  const float sy = h > 0 ? static_cast<float>(window_.DrawableHeight()) / static_cast<float>(h) : 1;
  return {windowX * sx, static_cast<float>(window_.DrawableHeight()) - windowY * sy};
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Application::Pause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Application::Resume();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL makes from touches are dropped, since the touch also arrives as a
      // finger event.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        Pointer(event.type, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Pointer(event.type, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = KeyMap::FromControllerButton(event.cbutton.button))
        event.type == SDL_CONTROLLERBUTTONDOWN ? Input::PressKey(*key) : Input::ReleaseKey(*key);
      break;
    case SDL_TEXTINPUT:
      if (InputField* field = InputField::Focused()) {
        // The committed text takes the place of the composition, so the preview is emptied before
        // the text is typed.
        field->SetComposition({});
        field->Type(event.text.text);
      }
      break;
    case SDL_TEXTEDITING:
      if (InputField* field = InputField::Focused()) field->SetComposition(event.edit.text);
      break;
    default:
      break;
  }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      Application::Pause();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      Application::Resume();
      window_.SyncScreenSize();
      break;
    // SDL sends this for resizes by the user and by SDL_SetWindowSize alike.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.SyncScreenSize();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Application::Quit();
      break;
    default:
      break;
  }
}

// An input field being edited takes Backspace and Enter; every other key
// (and those, without a field) reaches the engine's key input.
void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
  // A held key sends further key-down events; dropping them gives one press per stroke, and one
  // deleted character per stroke of Backspace.
  if (event.repeat) return;
  InputField* field = InputField::Focused();
  const bool down = event.type == SDL_KEYDOWN;
  if (field && down && event.keysym.sym == SDLK_BACKSPACE) return field->DeleteLastCharacter();
  if (field && down && (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER))
    return field->DeactivateInputField();
  const auto key = KeyMap::FromKey(event.keysym.sym, field != nullptr);
  if (!key) return;
  down ? Input::PressKey(*key) : Input::ReleaseKey(*key);
}

// One finger at a time is the pointer; a second one is ignored until it lifts.
void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  // Only a new touch claims the pointer: a second finger already resting when the first one lifts
  // does not take over.
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
  if (!finger_ || *finger_ != event.fingerId) return;
  // SDL gives finger positions as fractions of the window from its top-left, so no window size is
  // needed: y 0.25 in a drawable 1200 high is 900 from the bottom.
  const Vector2 screen{event.x * static_cast<float>(window_.DrawableWidth()),
                       (1 - event.y) * static_cast<float>(window_.DrawableHeight())};
  const Uint32 type = event.type == SDL_FINGERDOWN   ? SDL_MOUSEBUTTONDOWN
                      : event.type == SDL_FINGERUP ? SDL_MOUSEBUTTONUP
                                                   : SDL_MOUSEMOTION;
  Pointer(type, screen);
  // Cleared last; if it were cleared earlier, the check above would drop the release before it
  // reached Pointer.
  if (event.type == SDL_FINGERUP) finger_.reset();
}

// The immediate interface sees the pointer first; a press it takes (on one
// of its buttons) and that press's release do not reach the scene.
void EventPump::Pointer(Uint32 type, Vector2 screen) {
  // Turns y back to a top origin for the interface: in a drawable 1200 high, 1100 becomes 100.
  const Vector2 fromTop{screen.x, static_cast<float>(window_.DrawableHeight()) - screen.y};
  bool taken = false;
  if (type == SDL_MOUSEBUTTONDOWN) taken = GUI::PointerDown(fromTop);
  else if (type == SDL_MOUSEBUTTONUP) taken = GUI::PointerUp(fromTop);
  // Looked up after the interface has had its turn, so its buttons work without an event system
  // too. Moves are not offered to the interface and go straight to the scene.
  EventSystem* events = EventSystem::Current();
  if (!events || taken) return;
  if (type == SDL_MOUSEBUTTONDOWN) events->PointerDown(screen);
  else if (type == SDL_MOUSEBUTTONUP) events->PointerUp(screen);
  else events->PointerMove(screen);
}

// Text entry (and the input method's window) is on while a field is edited.
void EventPump::FollowTextInput() {
  const bool editing = InputField::Focused() != nullptr;
  // Acts only when the state changes, so text input is not started anew at each Poll.
  if (editing == static_cast<bool>(SDL_IsTextInputActive())) return;
  editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// For an added device SDL passes a device index, which is what the open call takes, and not the
// instance id found in button events.
void EventPump::OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(index)) controllers_.push_back(controller);
}

}  // namespace Engine
