/*
 * Builds mesh and material components from template JSON and checks that good settings reach the
 * component fields, while settings that contradict each other or name an unknown shader end in a
 * TemplateError.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Template.h"
#include "engine/TemplateError.h"
#include "engine/ui/Mesh.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class RenderSettingsTest : public UiTest {
 protected:
  // Wraps one or more comma-separated component objects into a template and instantiates it, so a
  // refusal by either step reaches the caller.
  static GameObject* Build(const std::string& components) {
    return Template::Parse(R"({"components": [)" + components + "]}")->Instantiate();
  }
};

TEST_F(RenderSettingsTest, MeshesAndMaterialsComeFromTemplates) {
  GameObject* made = Build(R"({"type": "Engine.MeshFilter", "settings": {"mesh": {
      "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2], "colors": [[1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1]]}}},
    {"type": "Engine.MeshRenderer", "settings": {"sharedMaterial": {"shader": "Unlit/Color", "color": [0, 0, 1, 0.5]}}})");
  const Mesh& mesh = *made->GetComponent<MeshFilter>()->mesh;
  EXPECT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));
  // Leaving out the uv key gives an empty list, not one filled with zeros.
  EXPECT_TRUE(mesh.uv.empty());
  const Material& material = *made->GetComponent<MeshRenderer>()->sharedMaterial;
  EXPECT_EQ(material.shader, Shader::Find("Unlit/Color"));
  EXPECT_EQ(material.color, Color(0, 0, 1, 0.5f));
}

TEST_F(RenderSettingsTest, ValuesThatDoNotFitAreRefused) {
  // In order: an unknown shader name, a material with no shader, triangles that point past the
  // single vertex, and two colours for one vertex.
  const char* refused[] = {
      R"({"type": "Engine.MeshRenderer", "settings": {"sharedMaterial": {"shader": "Custom/Anything"}}})",
      R"({"type": "Engine.MeshRenderer", "settings": {"sharedMaterial": {"color": [1, 1, 1, 1]}}})",
      R"({"type": "Engine.MeshFilter", "settings": {"mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]}}})",
      R"({"type": "Engine.MeshFilter", "settings": {"mesh": {"vertices": [[0, 0, 0]], "colors": [[1, 1, 1, 1], [1, 1, 1, 1]]}}})",
  };
  for (const char* component : refused) EXPECT_THROW(Build(component), TemplateError) << component;
}

}  // namespace
}  // namespace Engine
