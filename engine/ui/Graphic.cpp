/*
 * Builds a widget's vertices on demand and decides whether a screen point hits it. Changes only
 * set a dirty flag; the next Geometry call rebuilds the mesh and passes it through the modifiers.
 * Enabled graphics register themselves in one shared list, which hit testing walks.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<Graphic*>& Registry() {
  static std::vector<Graphic*> graphics;
  return graphics;
}
}  // namespace

// Created on the first call and then shared, so changing it affects every graphic that uses the
// default.
std::shared_ptr<Material> Graphic::DefaultGraphicMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>(Shader::Find("UI/Default"));
    m->name = "Default UI Material";
    m->dontSave = true;
    return m;
  }();
  return material;
}

void Graphic::SetColor(Color color) {
  // An unchanged colour costs no rebuild; a new one needs it because colour is stored in each
  // vertex.
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

const VertexHelper& Graphic::Geometry() {
  if (!verticesDirty_) return geometry_;
  geometry_.Clear();
  OnPopulateMesh(geometry_);
  // Modifiers run in component order, each working on the result of the one before. Switching one
  // on or off is not noticed here; the vertices must be marked dirty.
  for (IMeshModifier* modifier : gameObject()->GetComponents<IMeshModifier>()) {
    auto* component = dynamic_cast<Component*>(modifier);
    if (component && component->Enabled()) modifier->ModifyMesh(geometry_);
  }
  verticesDirty_ = false;
  ++rebuildCount_;
  return geometry_;
}

// A plain quad over the rectangle, corners clockwise from the lower left.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  // Without a RectTransform no quad is added, though modifiers still run.
  if (!rt) return;
  const Rect r = rt->rect();
  vh.AddUIVertexQuad({UIVertex{{r.x, r.y}, color_, {0, 0}}, UIVertex{{r.x, r.YMax()}, color_, {0, 1}},
                      UIVertex{{r.XMax(), r.YMax()}, color_, {1, 1}}, UIVertex{{r.XMax(), r.y}, color_, {1, 0}}});
}

bool Graphic::Raycast(Vector2 screen, const Camera* eventCamera) const {
  const RectTransform* rt = rectTransform();
  if (!rt || !rt->RectangleContainsScreenPoint(screen, eventCamera)) return false;
  if (!IsRaycastLocationValid(screen, eventCamera)) return false;
  for (const Transform* t = transform(); t; t = t->Parent()) {
    for (ICanvasRaycastFilter* filter : t->gameObject()->GetComponents<ICanvasRaycastFilter>()) {
      auto* component = dynamic_cast<Component*>(filter);
      if (!component || !component->Enabled()) continue;
      // Filters on the graphic's own object always count; one on an ancestor counts only if it
      // also filters children, as a mask does.
      if (t != transform() && !filter->FiltersChildren()) continue;
      if (!filter->IsRaycastLocationValid(screen, eventCamera)) return false;
    }
  }
  return CanvasGroup::AllowsRaycasts(*transform());
}

const std::vector<Graphic*>& Graphic::ActiveGraphics() { return Registry(); }

void Graphic::OnEnable() {
  Registry().push_back(this);
  // Forces a rebuild on the first Geometry call after enabling.
  SetVerticesDirty();
}

void Graphic::OnDisable() {
  auto& graphics = Registry();
  graphics.erase(std::remove(graphics.begin(), graphics.end(), this), graphics.end());
}

}  // namespace Engine
