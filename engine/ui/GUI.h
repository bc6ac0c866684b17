#pragma once
// The immediate interface drawn over everything: on each interface redraw
// the front-end asks every enabled GUIBehaviour to lay out its labels and
// buttons, then draws that pass over the scene. Rectangles and pointer
// points are in screen pixels from the top-left corner. Texts are rich
// texts; a text draws at one size: its first character's size tag, else the
// style's.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace Engine {

struct GUIStyle {
  int fontSize = 0;  // 0: the front-end's default size
  Color textColor = Color::White();
};

struct GUILabel {
  Rect rect;
  std::string text;
  GUIStyle style;
};

struct GUIButton {
  GUILabel label;
  bool pressed = false;  // the pointer went down on it and is still down
};

class GUIBehaviour : public Component {
 public:
  // Called on every interface redraw while active and enabled.
  virtual void OnGUI() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class GUI {
 public:
  static constexpr int kDefaultFontSize = 14;

  static void Label(Rect rect, std::string text, const GUIStyle& style);
  // A button with its text centred; true on the redraw after a click on it
  // (the pointer went down and up inside its rectangle), once per click.
  static bool Button(Rect rect, std::string text, const GUIStyle& style);

  // Front-end side: one interface redraw, then what it produced.
  static void Redraw();
  static const std::vector<GUILabel>& Labels();
  static const std::vector<GUIButton>& Buttons();
  // The size a text of the style draws at.
  static int FontSizeOf(const std::string& text, const GUIStyle& style);

  // The pointer from the window's events. True when the press landed on a
  // button of the last redraw: the press and its release are the
  // interface's, not the scene's.
  static bool PointerDown(Vector2 point);
  static bool PointerUp(Vector2 point);
  // Forgets the pass, the held pointer and the pending clicks. For tests.
  static void Reset();
};

}  // namespace Engine
