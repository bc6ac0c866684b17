#include "engine/ui/GUI.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<GUIBehaviour*>& Behaviours() {
  static std::vector<GUIBehaviour*> behaviours;
  return behaviours;
}
std::vector<GUILabel>& Drawn() {
  static std::vector<GUILabel> labels;
  return labels;
}
}  // namespace

void GUIBehaviour::OnEnable() { Behaviours().push_back(this); }

void GUIBehaviour::OnDisable() {
  auto& behaviours = Behaviours();
  behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), this), behaviours.end());
}

void GUI::Label(Rect rect, std::string text, const GUIStyle& style) { Drawn().push_back({rect, std::move(text), style}); }

void GUI::Redraw() {
  Drawn().clear();
  const std::vector<GUIBehaviour*> behaviours = Behaviours();  // a redraw may enable or disable others
  for (GUIBehaviour* behaviour : behaviours)
    if (std::find(Behaviours().begin(), Behaviours().end(), behaviour) != Behaviours().end()) behaviour->OnGUI();
}

const std::vector<GUILabel>& GUI::Labels() { return Drawn(); }

}  // namespace Engine
