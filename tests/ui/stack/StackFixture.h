/*
 * Gives the stack tests a common log that shows the order of events. Screens and the menu append
 * strings to one global list, and a test opens or closes groups, then takes the list and compares
 * it whole. A global hook runs after each screen notice, so a test can call the stack or throw
 * from inside one. SetUp resets the engine before it registers types and creates the menu, and
 * TearDown removes the hook and the loader, since both would otherwise outlive the test.
 */
#pragma once
// Screens that write every notice they receive, templates built from text,
// and a menu stack to open them on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/stack/UIMod.h"

namespace StackTest {

using Notices = std::vector<std::string>;

// Inline, so all test sources linked together share one list. It survives from test to test and
// has to be cleared in SetUp.
inline Notices notices;
// Called on every notice, to let a screen call the stack from inside one.
inline std::function<void(const std::string& label, const std::string& notice)> onNotice;

class Screen : public OriUI::UIBehaviour {
 public:
  std::string label;
  int awakened = 0;

  void Awake() override { ++awakened; }
  void OnUISpawned() override { Note("Spawned"); }
  void OnUIDespawn() override { Note("Despawn"); }
  // The notice goes out before the arguments are stored. A hook that throws on "Show" therefore
  // leaves lastArgs as it was.
  void OnUIShow(const OriUI::UIArgs& args) override {
    Note("Show");
    lastArgs = args;
  }
  void OnUIClose() override { Note("Close"); }
  void OnUIPause(bool cover) override { Note(cover ? "Pause(true)" : "Pause(false)"); }
  void OnUIResume(bool fromCover) override { Note(fromCover ? "Resume(true)" : "Resume(false)"); }

  OriUI::UIArgs lastArgs;

 protected:
  // Records first and calls the hook second. Notices from a nested stack call then follow the one
  // that caused them, and a throwing hook still leaves its notice in the list.
  void Note(const std::string& what) {
    notices.push_back(label + ":" + what);
    if (onNotice) onNotice(label, what);
  }
};

class TestMenu : public OriUI::UIMod<TestMenu> {
 public:
  // Logs the item count and whether every item is active in the hierarchy, such as
  // "created:2:active". The failure is raised after logging, so the notice appears even in a test
  // that makes this throw.
  void OnUIGroupCreated(OriUI::UIGroup& group) override {
    bool allActive = true;
    for (const OriUI::UIItem& item : group.Items()) allActive = allActive && item.Instance()->ActiveInHierarchy();
    notices.push_back("created:" + std::to_string(group.Items().size()) + (allActive ? ":active" : ":inactive"));
    if (failGroupCreated) throw std::runtime_error("no focus scope");
  }
  bool failGroupCreated = false;
};

inline void RegisterScreens() {
  Engine::ComponentFactory::Register<Screen>("Test.Screen").Setting("label", &Screen::label);
}

class StackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    RegisterScreens();
    notices.clear();
    onNotice = nullptr;
    menu = Engine::GameObject::Create<Engine::RectTransform>("ModMenu")->AddComponent<TestMenu>();
    // Looks names up at call time, so templates a test adds later are found too. An unknown name
    // gives null. The lambda holds this fixture's pointer, which is why TearDown must take the
    // loader away.
    OriUI::UIMod<>::SetTemplateLoader([this](std::string_view name) -> OriUI::UITemplate {
      auto found = templates.find(std::string(name));
      return found == templates.end() ? nullptr : found->second;
    });
    for (const char* label : {"top", "menu", "bg", "dlg", "game", "result", "store"}) Define(label);
  }

  void TearDown() override {
    onNotice = nullptr;
    OriUI::UIMod<>::SetTemplateLoader(nullptr);
    Engine::Runtime::Reset();
  }

  // A template "UI/<label>" whose root carries one screen of that label, and
  // optionally more components.
  void Define(const std::string& label, const std::string& moreComponents = "") {
    // Define("dlg") yields {"name": "dlg", "components": [{"type": "Test.Screen", "settings":
    // {"label": "dlg"}}]}. Text in moreComponents goes right after the first component and must
    // begin with a comma.
    const std::string text = R"({"name": ")" + label + R"(", "components": [{"type": "Test.Screen", "settings": {"label": ")" +
                             label + R"("}})" + moreComponents + "]}";
    templates["UI/" + label] = Engine::Template::Parse(text, label);
  }

  static Screen* ScreenOf(const OriUI::UIGroupPtr& group, size_t item) {
    return group->Items().at(item).Instance()->GetComponent<Screen>();
  }

  // Swapping leaves the global list empty, so the next Take returns just what happened since this
  // one.
  Notices Take() {
    Notices taken;
    taken.swap(notices);
    return taken;
  }

  TestMenu* menu = nullptr;
  std::map<std::string, OriUI::UITemplate> templates;
};

}  // namespace StackTest
