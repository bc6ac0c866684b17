#pragma once
// The search tab's panels: look a player up by name and send a request,
// answer the pending requests, or, with none, send requests to recommended
// players. The phone panel builds its rows as children of its content; the
// TV and pad panel shows one section at a time in a list the remote can
// move through.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/json/JArray.h"

class SimpleScroller;
namespace Engine {
class Button;
class GameObject;
class InputField;
class Template;
class Transform;
}  // namespace Engine

namespace Shell {

class FriendListItem;

// What both panels share: the input, the buttons and the calls.
class SearchPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::InputField> editBox;
  Engine::Ref<Engine::Button> searchBtn;

  // false hides the panel; true shows it empty, with an empty input, and loads it.
  void SetActive(bool active);
  virtual void Clear() = 0;
  void RefreshReqOrRec();
  void OnSearchClick();
  void OnReqClick(FriendListItem& item);
  void OnAcceptClick(FriendListItem& item);
  void OnRefuseClick(FriendListItem& item);

  // Replies reach the panel while its friends screen is open.
  bool IsOpen() const;

 protected:
  void Awake() override;
  virtual void ShowRequests(const OriPlugin::Data::Json::JArray& list) = 0;
  virtual void ShowRecommended(const OriPlugin::Data::Json::JArray& list) = 0;
  virtual void ShowResults(const OriPlugin::Data::Json::JArray& list) = 0;
  virtual void BeforeResults() {}
};

class SearchNode : public SearchPanel {
 public:
  Engine::Ref<Engine::GameObject> content;
  // The row templates: a pending request (accept, refuse), a player to ask.
  std::shared_ptr<Engine::Template> reqItem, searchItem;
  // The section header's template and its three texts' keys.
  std::shared_ptr<Engine::Template> header;
  std::string searchResult, req, recommend;

  void Clear() override;

 protected:
  void ShowRequests(const OriPlugin::Data::Json::JArray& list) override;
  void ShowRecommended(const OriPlugin::Data::Json::JArray& list) override;
  void ShowResults(const OriPlugin::Data::Json::JArray& list) override;

 private:
  static constexpr float kRowSpacing = 12;
  void Place(Engine::GameObject* row);
  void AddSection(const std::string& key, const std::shared_ptr<Engine::Template>& row,
                  const OriPlugin::Data::Json::JArray& list);
};

class SearchNode_TV : public SearchPanel {
 public:
  // Whether the list shows players to ask (results, recommended) or requests.
  static inline bool isSearchMode = false;

  Engine::Ref<SimpleScroller> scroller;
  Engine::Ref<Engine::GameObject> searchResult, req, recommend;

  void Clear() override;
  void SetSearchResultActive();
  void SetReqResultActive();
  void SetRecomResultActive();

 protected:
  void ShowRequests(const OriPlugin::Data::Json::JArray& list) override;
  void ShowRecommended(const OriPlugin::Data::Json::JArray& list) override;
  void ShowResults(const OriPlugin::Data::Json::JArray& list) override;
  void BeforeResults() override { SetSearchResultActive(); }

 private:
  void ShowHeader(Engine::GameObject* shown);
  void Bind(const OriPlugin::Data::Json::JArray& list);
};

void RegisterSearchNodes();

}  // namespace Shell
