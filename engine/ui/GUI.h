#pragma once
// The immediate interface drawn over everything: on each interface redraw
// the front-end asks every enabled GUIBehaviour to lay out its labels, then
// draws the labels of that pass. Rectangles are in screen pixels from the
// top-left corner.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"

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
  static void Label(Rect rect, std::string text, const GUIStyle& style);

  // Front-end side: one interface redraw, then the labels it produced.
  static void Redraw();
  static const std::vector<GUILabel>& Labels();
};

}  // namespace Engine
