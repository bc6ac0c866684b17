/*
 * Keeps one shared state for an interface that is rebuilt on each redraw. Redraw empties the label
 * and button lists and runs the registered behaviours, whose Label and Button calls fill them
 * again. Pointer presses are tested against the buttons of the latest pass, while finished clicks
 * wait in a queue until a Button call in the next pass takes them.
 */
#include "engine/ui/GUI.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {
using Click = std::pair<Vector2, Vector2>;  // where the pointer went down and up

struct State {
  std::vector<GUIBehaviour*> behaviours;
  std::vector<GUILabel> labels;
  std::vector<GUIButton> buttons;
  // The press point, empty while the pointer is up.
  std::optional<Vector2> held;
  bool heldOnButton = false;
  std::vector<Click> clicks;  // since the last redraw
};

State& Gui() {
  static State state;
  return state;
}
}  // namespace

void GUIBehaviour::OnEnable() { Gui().behaviours.push_back(this); }

void GUIBehaviour::OnDisable() {
  auto& behaviours = Gui().behaviours;
  behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), this), behaviours.end());
}

void GUI::Label(Rect rect, std::string text, const GUIStyle& style) { Gui().labels.push_back({rect, std::move(text), style}); }

bool GUI::Button(Rect rect, std::string text, const GUIStyle& style) {
  State& gui = Gui();
  // Only the press point is tested, so the button stays pressed when the pointer slides off it.
  gui.buttons.push_back({{rect, std::move(text), style}, gui.held && RectContains(rect, *gui.held)});
  const auto click = std::find_if(gui.clicks.begin(), gui.clicks.end(), [&](const Click& c) {
    return RectContains(rect, c.first) && RectContains(rect, c.second);
  });
  if (click == gui.clicks.end()) return false;
  // Removing the click keeps an overlapping button laid out later from taking it too.
  gui.clicks.erase(click);
  return true;
}

void GUI::Redraw() {
  State& gui = Gui();
  gui.labels.clear();
  gui.buttons.clear();
  const std::vector<GUIBehaviour*> behaviours = gui.behaviours;  // a redraw may enable or disable others
  for (GUIBehaviour* behaviour : behaviours)
    if (std::find(gui.behaviours.begin(), gui.behaviours.end(), behaviour) != gui.behaviours.end()) behaviour->OnGUI();
  gui.clicks.clear();  // a click no button took is gone
}

const std::vector<GUILabel>& GUI::Labels() { return Gui().labels; }

const std::vector<GUIButton>& GUI::Buttons() { return Gui().buttons; }

int GUI::FontSizeOf(const std::string& text, const GUIStyle& style) {
  // -1 means no character seen yet; only the first one's size is kept. Without a positive size
  // there, a style size of 20 gives 20 and a style size of 0 gives 14.
  int tagged = -1;
  RichText::ForEachCharacter(text, true, style.textColor, [&](std::string_view, Color, int size) {
    if (tagged < 0) tagged = size;
  });
  if (tagged > 0) return tagged;
  return style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
}

bool GUI::PointerDown(Vector2 point) {
  State& gui = Gui();
  gui.held = point;
  gui.heldOnButton = std::any_of(gui.buttons.begin(), gui.buttons.end(),
                                 [&](const GUIButton& b) { return RectContains(b.label.rect, point); });
  return gui.heldOnButton;
}

bool GUI::PointerUp(Vector2 point) {
  State& gui = Gui();
  if (!gui.held) return false;
  gui.clicks.emplace_back(*gui.held, point);
  gui.held.reset();
  // Answers for where the press landed, not the release, and clears the flag for the next press.
  return std::exchange(gui.heldOnButton, false);
}

// Registered behaviours are kept, so the next Redraw still calls them.
void GUI::Reset() {
  State& gui = Gui();
  gui.labels.clear();
  gui.buttons.clear();
  gui.held.reset();
  gui.heldOnButton = false;
  gui.clicks.clear();
}

}  // namespace Engine
