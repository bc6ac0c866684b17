/*
 * Checks templates, JSON descriptions from which object trees are built. The fixture registers a
 * few component types with their settings, since a template may name only registered types and
 * declared settings. Errors fall into two stages: Parse refuses bad structure, unknown names and
 * dangling ids, while Instantiate reports values that do not fit a setting. A failed Instantiate
 * must leave the World as it was, whatever the exception. The last tests load templates from files
 * and as the value of a setting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ComponentFactory.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace Engine;

namespace Game {

// Base of BigLabel and the target of the references in Link.
struct Label : Component {
  std::string text;
  int size = 0;
  Color color;
  // Awake may run before or after the settings are applied; this flag keeps what it saw, as the
  // text alone would look the same afterwards.
  bool textAtAwake = false;
  void Awake() override { textAtAwake = !text.empty(); }
};

// Adds one setting to those of Label, so it tests inherited settings and also a derived component
// put where a Label is expected.
struct BigLabel : Label {
  float scale = 1;
};

// Covers the forms a reference setting can take: a Ref to an object, a plain component pointer and
// a list of Refs.
struct Link : Component {
  Ref<GameObject> target;
  Label* label = nullptr;
  std::vector<Ref<Label>> labels;
  Vector3 offset;
};

// Fails with errors that are not template errors: a setting that throws and
// an Awake that throws.
struct Fragile : Component {
  bool failAwake = false;
  void Awake() override {
    // Throws a logic_error while the "fail" setting throws a runtime_error, so a test can tell
    // which of the two came through.
    if (failAwake) throw std::logic_error("Awake failed");
  }
};

// Derives from Transform, so a template names it under "transform" and not in the "components"
// list.
struct Box : Transform {
  Vector2 size;
};

struct List : Component {
  // Given in JSON as a resource path; the setting loads the template and stores it here.
  std::shared_ptr<Template> cell;
  std::vector<Vector2> keys;  // a structured setting: [{"time": t, "value": v}, ...]
};

}  // namespace Game

namespace {

class TemplateTest : public EngineTest {
 protected:
  // Runs before each test's Parse, which already looks up type and setting names.
  void SetUp() override {
    EngineTest::SetUp();
    ComponentFactory::Register<Game::Label>("Game.Label")
        .Setting("text", &Game::Label::text)
        .Setting("size", &Game::Label::size)
        .Setting<Color>("color", [](Game::Label& l, Color c) { l.color = c; });
    // Inherit makes text, size and color of Label usable on BigLabel; without it "text" would be
    // an undeclared setting.
    ComponentFactory::Register<Game::BigLabel>("Game.BigLabel").Inherit<Game::Label>().Setting("scale",
                                                                                             &Game::BigLabel::scale);
    ComponentFactory::Register<Game::Link>("Game.Link")
        .Setting("target", &Game::Link::target)
        .Setting("label", &Game::Link::label)
        .Setting("labels", &Game::Link::labels)
        .Setting("offset", &Game::Link::offset);
    // "fail" has no field behind it; its setter throws whatever number it is given.
    ComponentFactory::Register<Game::Fragile>("Game.Fragile")
        .Setting("failAwake", &Game::Fragile::failAwake)
        .Setting<int>("fail", [](Game::Fragile&, int) -> void { throw std::runtime_error("setting failed"); });
    ComponentFactory::Register<Game::Box>("Game.Box").Setting("size", &Game::Box::size);
    // "cell" goes straight into a field. "keys" receives the raw JSON value instead and walks it
    // by itself, storing time as x and value as y.
    ComponentFactory::Register<Game::List>("Game.List")
        .Setting("cell", &Game::List::cell)
        .Setting<SettingSource>("keys", [](Game::List& l, const SettingSource& keys) {
          for (size_t i = 0; i < keys.Count(); ++i)
            l.keys.emplace_back(keys.At(i).Field("time").ReadFloat(), keys.At(i).Field("value").ReadFloat());
        });
  }
};

using ::testing::HasSubstr;

// The TemplateError text an action raises, or "accepted" when it raises none.
template <class Action>
std::string ErrorOf(const Action& action) {
  // Catches TemplateError alone; another kind of exception leaves the helper and fails the test,
  // so it is not mistaken for the expected message.
  try {
    action();
  } catch (const TemplateError& e) {
    return e.what();
  }
  return "accepted";
}

std::string InstantiateError(const char* text) {
  // Parse stands outside ErrorOf on purpose: texts passed here must parse and fail only when
  // instantiated.
  auto tmpl = Template::Parse(text, "bad");
  return ErrorOf([&] { tmpl->Instantiate(); });
}

// The root's Link refers to ids declared further down, so references can be resolved only once the
// whole tree is known. The okLabel component is a BigLabel in a list of Labels, and the null must
// keep its place in that list. Only Buttons is marked inactive, while Ok below it is not.
constexpr const char* kDialog = R"({
  "name": "Dialog", "id": "root", "layer": 5, "position": [1, 2, 3], "rotation": [0, 0, 90],
  "components": [
    {"type": "Game.Link", "settings": {
       "target": {"object": "title"}, "label": {"component": "titleLabel"},
       "labels": [{"component": "titleLabel"}, {"component": "okLabel"}, null], "offset": [4, 5]}}
  ],
  "children": [
    {"name": "Title", "id": "title", "components": [
       {"type": "Game.Label", "id": "titleLabel", "settings": {"text": "Hello", "size": 24, "color": [1, 0, 0]}}]},
    {"name": "Buttons", "active": false, "children": [
       {"name": "Ok", "components": [{"type": "Game.BigLabel", "id": "okLabel", "enabled": false,
                                      "settings": {"text": "OK", "scale": 2}}]}]}
  ]
})";

}  // namespace

TEST_F(TemplateTest, InstanceKeepsNamesFlagsAndInternalReferences) {
  auto tmpl = Template::Parse(kDialog, "Dialog");
  // Two instances of one template show that the ids are resolved afresh for each and do not leak
  // from one to the other.
  GameObject* first = tmpl->Instantiate();
  GameObject* second = tmpl->Instantiate();

  for (GameObject* dialog : {first, second}) {
    auto* link = dialog->GetComponent<Game::Link>();
    Transform* title = dialog->transform()->Find("Title");
    Transform* ok = dialog->transform()->Find("Buttons/Ok");
    ASSERT_TRUE(link && title && ok);
    EXPECT_EQ(dialog->Layer(), 5);
    EXPECT_EQ(link->target.Get(), title->gameObject());  // its own instance's object
    EXPECT_EQ(link->label, title->GetComponent<Game::Label>());
    // The null entry counts: three entries in JSON give three in the list, the last one an empty
    // Ref.
    ASSERT_EQ(link->labels.size(), 3u);
    EXPECT_EQ(link->labels[1].Get(), ok->GetComponent<Game::BigLabel>());
    EXPECT_FALSE(link->labels[2]);
    // Two numbers are enough for a Vector3: [4, 5] sets x and y and leaves z at 0.
    EXPECT_EQ(link->offset, Vector3(4, 5, 0));
    // Ok is inactive only through its parent Buttons, whereas its component is disabled by its own
    // flag.
    EXPECT_FALSE(ok->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(ok->GetComponent<Game::BigLabel>()->Enabled());
    EXPECT_EQ(ok->GetComponent<Game::BigLabel>()->scale, 2.0f);
    EXPECT_EQ(ok->GetComponent<Game::BigLabel>()->text, "OK");  // inherited setting
    EXPECT_EQ(title->GetComponent<Game::Label>()->color, Color::Red());
  }
  // Compares the two instances with each other, which the loop above cannot do.
  EXPECT_NE(first->GetComponent<Game::Link>()->label, second->GetComponent<Game::Link>()->label);
}

TEST_F(TemplateTest, SettingsAreInPlaceWhenAwakeRuns) {
  auto tmpl = Template::Parse(R"({"components": [{"type": "Game.Label", "settings": {"text": "x"}}]})");
  // Awake could not have seen the text if the component had been woken on creation and filled in
  // afterwards.
  EXPECT_TRUE(tmpl->Instantiate()->GetComponent<Game::Label>()->textAtAwake);
}

TEST_F(TemplateTest, UnderAParentKeepsLocalPlacementOrTakesAWorldOne) {
  auto tmpl = Template::Parse(kDialog, "Dialog");
  GameObject* parent = GameObject::Create("parent");
  // Position and scale both differ from the defaults, so a mix-up of local and world placement
  // shows in the numbers.
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});

  // Without a placement, the template's own position and rotation are taken as local to the
  // parent, so (1, 2, 3) stays unchanged.
  GameObject* local = tmpl->Instantiate(parent->transform());
  EXPECT_EQ(local->transform()->Parent(), parent->transform());
  EXPECT_EQ(local->transform()->LocalPosition(), Vector3(1, 2, 3));
  // Compared with a tolerance because the angle passes through a quaternion.
  EXPECT_NEAR(local->transform()->LocalEulerAngles().z, 90.0f, 1e-3f);

  // Position and rotation given here are in world space and replace those of the template.
  GameObject* placed = tmpl->Instantiate({0, 4, 0}, Quaternion::Euler(0, 0, 45), parent->transform());
  EXPECT_EQ(placed->transform()->Parent(), parent->transform());
  EXPECT_NEAR(placed->transform()->Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(placed->transform()->Position().y, 4.0f, 1e-4f);
  EXPECT_NEAR(placed->transform()->EulerAngles().z, 45.0f, 1e-3f);
  // The world position taken back into the parent's space: (0 - 10) / 2 = -5 and 4 / 2 = 2.
  EXPECT_EQ(placed->transform()->LocalPosition(), Vector3(-5, 2, 0));
}

TEST_F(TemplateTest, RegisteredTransformKindBecomesTheObjectsTransform) {
  auto tmpl = Template::Parse(R"({"position": [1, 1, 0],
    "transform": {"type": "Game.Box", "id": "box", "settings": {"size": [100, 50]}},
    "components": [{"type": "Game.Link", "settings": {"label": null}}],
    "children": [{"name": "c"}]})");
  GameObject* o = tmpl->Instantiate();
  // The object owns a Box in place of a plain Transform; position and children still apply to it
  // as to any other.
  auto* box = dynamic_cast<Game::Box*>(o->transform());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, Vector2(100, 50));
  EXPECT_EQ(box->LocalPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(box->GetChild(0)->Name(), "c");
}

// All of these fail in Parse, before a single object exists. Unknown keys are refused, not
// skipped, so a misspelt key cannot pass unnoticed. An id that refers to nothing is found here
// too; whether the id is of the right kind is known only on instantiating.
TEST_F(TemplateTest, RefusesWhatIsNotRegisteredOrDeclared) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"components": [{"type": "Game.Shell"}]})", "the component type \"Game.Shell\" is not registered"},
      {R"({"components": [{"type": "Game.Label", "settings": {"command": "rm"}}]})",
       "the setting \"command\" is not declared"},
      {R"({"name": "a", "script": "x"})", "unknown key \"script\""},
      {R"({"components": [{"type": "Game.Label", "method": "Quit"}]})", "unknown key \"method\""},
      {R"({"components": [{"type": "Game.Link", "settings": {"target": {"object": "nowhere"}}}]})",
       "refers to no object of this template: \"nowhere\""},
      {R"({"id": "a", "children": [{"id": "a"}]})", "the id \"a\" is used twice"},
      {R"({"layer": 40})", "\"layer\" must be from 0 to 31"},
      {R"({"components": {"type": "Game.Label"}})", "\"components\" must be a list"},
      {R"({"name": )", "not valid JSON"},
      {R"([1, 2])", "expected a JSON object"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { Template::Parse(c.text, "bad"); });
    EXPECT_THAT(error, HasSubstr(c.message)) << c.text;
    // Each message carries the name given to Parse, which is how an author finds the template at
    // fault.
    EXPECT_THAT(error, HasSubstr("template \"bad\"")) << c.text;
  }
}

// These texts have a valid structure; the mistake shows only when a value is read for the type its
// setting takes. In the third case the first child is valid, so the check for leftovers covers
// more than the component that failed. In the fourth, "k" exists but is a Link where a Label is
// needed.
TEST_F(TemplateTest, WrongValueKindFailsTheInstanceAndLeavesNothingBehind) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"components": [{"type": "Game.Label", "settings": {"size": "big"}}]})", "expected a whole number"},
      {R"({"components": [{"type": "Game.Label", "settings": {"color": [1]}}]})", "expected a list of 3 or 4 numbers"},
      {R"({"children": [{"components": [{"type": "Game.Label", "id": "l"}]},
                        {"components": [{"type": "Game.Link", "settings": {"target": {"component": "l"}}}]}]})",
       "expected {\"object\": id} or null"},
      {R"({"components": [{"type": "Game.Link", "id": "k", "settings": {"label": {"component": "k"}}}]})",
       "is not of the kind this setting takes"},
      {R"({"transform": {"type": "Game.Label"}})", "is not a kind of Transform"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(InstantiateError(c.text), HasSubstr(c.message)) << c.text;
    // Counted without running a frame in between, so the removal must be immediate and not wait
    // for a frame's end.
    EXPECT_EQ(World::ObjectCount(), 0u) << c.text;
  }
}

TEST_F(TemplateTest, AnyOtherErrorAlsoRollsTheWholeInstanceBackAndPassesThrough) {
  // The first text fails while a setting is applied, the second in an Awake two levels down. Both
  // put a sound child before the failing one, so there is something to roll back.
  const char* texts[] = {
      R"({"children": [{"components": [{"type": "Game.Label"}]},
                       {"components": [{"type": "Game.Fragile", "settings": {"fail": 1}}]}]})",
      R"({"children": [{"components": [{"type": "Game.Label"}]},
                       {"children": [{"components": [{"type": "Game.Fragile", "settings": {"failAwake": true}}]}]}]})",
  };
  GameObject* parent = GameObject::Create("Parent");
  for (const char* text : texts) {
    auto tmpl = Template::Parse(text, "fragile");
    EXPECT_ANY_THROW(tmpl->Instantiate(parent->transform())) << text;
    // The same failure without a parent, where a leftover would show up as an extra root.
    EXPECT_THROW(tmpl->Instantiate(), std::exception) << text;
    // The one object is Parent itself, created before the loop.
    EXPECT_EQ(World::ObjectCount(), 1u) << text;
    // Checked apart from the count, as the parent could still list a child that has been removed.
    EXPECT_EQ(parent->transform()->ChildCount(), 0) << text;
  }
  // The original exception type must arrive, not a wrapper: runtime_error from the setting,
  // logic_error from the Awake.
  EXPECT_THROW(Template::Parse(texts[0])->Instantiate(), std::runtime_error);
  EXPECT_THROW(Template::Parse(texts[1])->Instantiate(), std::logic_error);
}

TEST_F(TemplateTest, LoadsByResourcePath) {
  Gomoku::Test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "UI");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir.Path() / "UI" / "Dialog.prefab") << kDialog;
  std::ofstream(dir.Path() / "UI" / "Broken.prefab") << R"({"components": [{"type": "Nope"}]})";
  // Makes the temporary directory the root against which resource paths such as "UI/Dialog" are
  // resolved.
  DataFolders::SetBuiltInResources(dir.Path());

  auto tmpl = Template::Load("UI/Dialog");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->Name(), "Dialog");
  EXPECT_EQ(tmpl->Instantiate()->Name(), "Dialog");
  // A path that leads to no file gives null, while a file that exists but does not parse throws,
  // so a caller can treat absence as normal.
  EXPECT_EQ(Template::Load("UI/Missing"), nullptr);
  EXPECT_EQ(Template::Load("UI/dialog"), nullptr);  // case-sensitive
  EXPECT_THROW(Template::Load("UI/Broken"), ResourceError);
  // The folder setting is process-wide and points at this test's temporary directory, so it must
  // not outlast the test.
  DataFolders::Reset();
}

TEST_F(TemplateTest, AssetSettingsLoadByResourcePathAndStructuredOnesReadTheirFields) {
  Gomoku::Test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "UI");
  std::ofstream(dir.Path() / "UI" / "Cell.prefab") << R"({"name": "Cell"})";
  DataFolders::SetBuiltInResources(dir.Path());

  auto list = Template::Parse(R"({"components": [{"type": "Game.List", "settings": {
      "cell": "UI/Cell", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}]}}]})")
                  ->Instantiate()
                  ->GetComponent<Game::List>();
  ASSERT_NE(list->cell, nullptr);
  // The setting holds a template and not an instance; Cell enters the World only through this
  // call.
  EXPECT_EQ(list->cell->Instantiate()->Name(), "Cell");
  // Each entry becomes (time, value), in the order of the JSON list.
  EXPECT_EQ(list->keys, (std::vector<Vector2>{{0, 1}, {0.5f, 2}}));

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"components": [{"type": "Game.List", "settings": {"cell": "UI/Nothing"}}]})",
       "no resource of this kind at \"UI/Nothing\""},
      {R"({"components": [{"type": "Game.List", "settings": {"keys": [{"time": 0}]}}]})",
       "expected a JSON object with \"value\""},
  };
  // For an asset setting a missing file is an error, unlike the null that Template::Load returns.
  // The second text omits "value", which the reader reports when it asks for that field.
  for (const auto& c : cases) EXPECT_THAT(InstantiateError(c.text), HasSubstr(c.message)) << c.text;
  DataFolders::Reset();
}
