#pragma once
// An image drawn as a filled disc, a pie sector or a ring around the pivot,
// taking pointer hits only where it is drawn.
#include <vector>

#include "engine/Vector.h"
#include "engine/ui/Image.h"

namespace OriUI {

class CircleImage : public Engine::Image {
 public:
  float fillPercent = 1;  // part of the full turn that is drawn
  bool fill = true;       // a disc or sector; false draws a ring
  float thickness = 5;    // ring width in local units
  int segements = 20;     // segments of the full turn

  // The inner and outer edge of the last geometry built.
  std::vector<Engine::Vector3> innerVertices;
  std::vector<Engine::Vector3> outterVertices;

  bool IsRaycastLocationValid(Engine::Vector2 screen, const Engine::Camera* eventCamera) const override;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
  void Update() override;

 private:
  struct Shape {
    Engine::VertexHelper mesh;
    std::vector<Engine::Vector3> inner;
    std::vector<Engine::Vector3> outer;
  };
  struct Settings {
    float fillPercent;
    bool fill;
    float thickness;
    int segements;
    friend bool operator==(const Settings&, const Settings&) = default;
  };

  Settings Current() const { return {fillPercent, fill, thickness, segements}; }
  Shape BuildShape() const;

  Settings built_{};
};

}  // namespace OriUI
