/*
 * Instantiates one small template per effect and checks that the component exists and holds the
 * settings written in the text. Each table row pairs a JSON entry with a check that reads the
 * values back from the finished object. The fixture's SetUp registers the effect types first, as
 * the templates find them by name.
 */
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/AnimatorCheckEnd.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/PotSprite.h"
#include "ui/effects/QuadMask.h"
#include "ui/effects/RawImagePot.h"
#include "ui/effects/Rotate.h"
#include "ui/effects/Typewriter.h"
#include "ui/effects/UVMove.h"

namespace {

// Templates carry every effect under its type name with its settings.
TEST_F(EffectsTest, TemplatesCarryEveryEffectWithItsSettings) {
  struct Case {
    // Also printed when a check fails, to tell which row it was.
    const char* component;  // the template's component entry
    std::function<bool(Engine::GameObject&)> applied;
  };
  // The keys match the public field names, except _size and _transparent, which are read back
  // through accessors. Fractions such as 0.8 and 0.05 are compared exactly, so parsing must end at
  // the same float as the literal.
  const Case cases[] = {
      {R"({"type": "OriPlugin.PotSprite", "settings": {"_size": [20, 10], "_transparent": true, "Color": [1, 0, 0, 1]}})",
       [](Engine::GameObject& o) {
         auto* p = o.GetComponent<OriPlugin::PotSprite>();
         return p->Size() == Engine::Vector2{20, 10} && p->Transparent() && p->Color == Engine::Color::Red();
       }},
      {R"({"type": "OriUI.RawImagePot", "settings": {"OriginSize": [64, 32]}})",
       [](Engine::GameObject& o) { return o.GetComponent<OriUI::RawImagePot>()->OriginSize == Engine::Vector2{64, 32}; }},
      {R"({"type": "OriPlugin.QuadMask", "settings": {"Material": {"shader": "Unlit/Color", "color": [0, 0, 0, 0.5]}}})",
       [](Engine::GameObject& o) {
         auto* m = o.GetComponent<OriPlugin::QuadMask>();
         // The pointer is tested first, so an entry that made no material fails the check before
         // the shader is read.
         return m->Material && m->Material->shader->name() == "Unlit/Color" && m->Material->color.a == 0.5f;
       }},
      {R"({"type": "Game.DarkHole", "settings": {"Alpha": 0.8}})",
       [](Engine::GameObject& o) { return o.GetComponent<Game::DarkHole>()->Alpha == 0.8f; }},
      {R"({"type": "OriUI.UVMove", "settings": {"Speed": [0.5, 1], "PropertyName": "_Glow", "SharedMaterial": false}})",
       [](Engine::GameObject& o) {
         auto* m = o.GetComponent<OriUI::UVMove>();
         return m->Speed == Engine::Vector2{0.5f, 1} && m->PropertyName == "_Glow" && !m->SharedMaterial;
       }},
      {R"({"type": "OriUI.Rotate", "settings": {"eulerAngle": [0, 0, 30], "timeScale": false}})",
       [](Engine::GameObject& o) {
         auto* r = o.GetComponent<OriUI::Rotate>();
         return r->eulerAngle == Engine::Vector3{0, 0, 30} && !r->timeScale;
       }},
      {R"({"type": "OriUI.Typewriter", "settings": {"delayBetweenSymbols": 0.05}})",
       [](Engine::GameObject& o) { return o.GetComponent<OriUI::Typewriter>()->delayBetweenSymbols == 0.05f; }},
      {R"({"type": "OriUI.AnimatorCheckEnd"})",
       [](Engine::GameObject& o) { return o.GetComponent<OriUI::AnimatorCheckEnd>() != nullptr; }},
  };
  for (const Case& c : cases) {
    // Each object also gets a text, listed ahead of the effect, so that an effect working on a
    // text beside it has one. The row's entry is pasted in as it stands and must be a complete
    // JSON object.
    const std::string text = std::string(R"({"transform": {"type": "Engine.RectTransform"}, "components": [)") +
                             R"({"type": "Engine.Text"}, )" + c.component + "]}";
    Engine::GameObject* made = Engine::Template::Parse(text)->Instantiate();
    EXPECT_TRUE(c.applied(*made)) << c.component;
  }
}

}  // namespace
