#pragma once
// The base of every drawn widget: colour, material, whether it takes
// pointer hits, and the geometry it builds into a vertex builder, which the
// mesh modifiers on its object may rewrite. A renderer reads the result.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

// A component that may refuse a pointer hit on its object's graphics (and,
// for masks, on its descendants').
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screen, const Camera* eventCamera) const = 0;
  virtual bool FiltersChildren() const { return false; }
};

class Graphic : public Component {
 public:
  // The material of every graphic that has none of its own.
  static std::shared_ptr<Material> DefaultGraphicMaterial();

  Color color() const { return color_; }
  void SetColor(Color color);
  // Its own material, or the default one.
  std::shared_ptr<Material> material() const { return material_ ? material_ : DefaultMaterial(); }
  // None restores the default.
  void SetMaterial(std::shared_ptr<Material> material);
  virtual std::shared_ptr<Material> DefaultMaterial() const { return DefaultGraphicMaterial(); }
  // The texture it is drawn with: its sprite's, its own, or its material's.
  virtual std::shared_ptr<Texture2D> mainTexture() const { return material()->mainTexture; }

  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // The geometry as last built; rebuilt first when something changed.
  const VertexHelper& Geometry();
  void SetVerticesDirty() { verticesDirty_ = true; }
  bool VerticesDirty() const { return verticesDirty_; }
  int RebuildCount() const { return rebuildCount_; }

  // Whether a screen point hits it: inside its rectangle, accepted by itself,
  // by the filters on its object and above it, and not blocked by a canvas group.
  bool Raycast(Vector2 screen, const Camera* eventCamera) const;
  virtual bool IsRaycastLocationValid(Vector2, const Camera*) const { return true; }

  // Graphics that are enabled on active objects, in the order they were enabled.
  static const std::vector<Graphic*>& ActiveGraphics();

 protected:
  virtual void OnPopulateMesh(VertexHelper& vh);
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  VertexHelper geometry_;
  bool verticesDirty_ = true;
  int rebuildCount_ = 0;
};

}  // namespace Engine
