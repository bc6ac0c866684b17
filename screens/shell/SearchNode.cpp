/*
 * Runs the friend search tab: the base panel sends the requests and decides what comes next, and
 * the phone and TV panels draw the lists they are handed. Opening the panel clears it and asks for
 * pending requests, then for recommended players when there are none; accepting or refusing starts
 * that round again. A search replaces the list only once its reply has arrived. RefreshReqOrRec
 * itself removes nothing, so old rows have to be cleared before it is called.
 */
#include "screens/shell/SearchNode.h"

#include "framework/localization/LocalizedUtil.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendListItem.h"
#include "screens/shell/SocialReq.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

using OriPlugin::Data::Json::JArray;

void SearchPanel::Awake() {
  // The two panels share the input row: the one shown answers.
  if (searchBtn) searchBtn->onClick.AddListener([self = Engine::Ref<SearchPanel>(this)] {
      if (self && self->gameObject()->ActiveInHierarchy()) self->OnSearchClick();
    });
}

// Tests for the friends screen, not for this panel's own active state, so a hidden panel still
// counts as open while that screen exists.
bool SearchPanel::IsOpen() const { return FriendBoard::Ins() != nullptr; }

void SearchPanel::SetActive(bool active) {
  if (!active) {
    gameObject()->SetActive(false);
    return;
  }
  Clear();
  gameObject()->SetActive(true);
  if (editBox) editBox->SetText("");
  RefreshReqOrRec();
}

// ShowRequests is called for an empty list too, which on TV sets isSearchMode to false before the
// recommended list sets it back to true. A failed first call ends the chain, so no recommendations
// are asked for.
void SearchPanel::RefreshReqOrRec() {
  SocialReq<SearchPanel>(this, "Friend.GetReqList", JObject(), [](SearchPanel& panel, const RPCResp& resp) {
    if (!resp.Success()) return;
    const JArray requests = resp.Ret.OptArray();
    panel.ShowRequests(requests);
    if (requests.Count() > 0) return;
    SocialReq<SearchPanel>(&panel, "Friend.Recommend", Params("type", 1), [](SearchPanel& panel, const RPCResp& resp) {
      if (resp.Success()) panel.ShowRecommended(resp.Ret.OptArray());
    });
  });
}

void SearchPanel::OnSearchClick() {
  const std::string name = editBox ? editBox->text() : "";
  if (name.empty()) return;
  SocialReq<SearchPanel>(this, "User.Find", Params("name", name), [](SearchPanel& panel, const RPCResp& resp) {
    if (!resp.Success()) return;
    StatEvent::好友_查找用户.Trigger();
    panel.Clear();
    // The TV header switches to the results here, even when nothing was found; the phone panel
    // does nothing.
    panel.BeforeResults();
    const JArray found = resp.Ret.OptArray();
    if (found.Count() == 0) return CommonTip::Show(LocalizedUtil::t("SEARCH_NODE_PANEL_ON_SEARCH_CLICK"));
    panel.gameObject()->SetActive(true);
    panel.ShowResults(found);
  });
}

void SearchPanel::OnReqClick(FriendListItem& item) {
  SocialReq<SearchPanel>(this, "Friend.Request", Params("uid", item.data.id), [](SearchPanel&, const RPCResp& resp) {
    if (!resp.Success()) return;
    StatEvent::好友_申请加好友.Trigger();
    CommonTip::Show(LocalizedUtil::t("SEARCH_NODE_PANEL_ON_REQ_CLICK"));
  });
}

void SearchPanel::OnAcceptClick(FriendListItem& item) {
  SocialReq<SearchPanel>(this, "Friend.Accept", Params("uid", item.data.id), [](SearchPanel& panel, const RPCResp& resp) {
    if (!resp.Success()) return;
    StatEvent::好友_同意好友申请.Trigger();
    if (FriendBoard* board = FriendBoard::Ins()) board->RefreshRedPoint();
    panel.Clear();
    panel.RefreshReqOrRec();
  });
}

// Any reply, failed or not, clears and reloads the list, where OnAcceptClick stops on failure and
// keeps its rows.
void SearchPanel::OnRefuseClick(FriendListItem& item) {
  SocialReq<SearchPanel>(this, "Friend.Refuse", Params("uid", item.data.id), [](SearchPanel& panel, const RPCResp&) {
    StatEvent::好友_拒绝好友申请.Trigger();
    panel.Clear();
    panel.RefreshReqOrRec();
  });
}

// Phone panel: rows as children, in the order the sections arrive.

void SearchNode::Clear() {
  if (!content) return;
  Engine::Transform* rows = content->transform();
  // Runs backwards because each detached child shortens the list. Detaching matters because Place
  // adds up every child still under content, so a row merely marked for destruction would push the
  // new ones down.
  for (int i = rows->ChildCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = rows->GetChild(i)->gameObject();
    child->transform()->SetParent(nullptr, false);  // gone from the rows at once
    Engine::Object::Destroy(child);
  }
}

// Rows stack down from the top of the content, each below the last.
void SearchNode::Place(Engine::GameObject* row) {
  // The row must already be the last child of content, as all its siblings count as above it.
  // After a header 60 high and a row 100 high, y is 60 + 12 + 100 + 12 = 184 and the row goes to
  // -184.
  auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform());
  if (!rect) return;
  float y = 0;
  Engine::Transform* rows = content->transform();
  for (int i = 0; i < rows->ChildCount(); ++i)
    if (auto* above = dynamic_cast<Engine::RectTransform*>(rows->GetChild(i)); above && above != rect)
      y += above->SizeDelta().y + kRowSpacing;
  // Anchors and pivot at the top centre make the position a plain distance down from the content's
  // top edge.
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, -y});
}

void SearchNode::AddSection(const std::string& key, const std::shared_ptr<Engine::Template>& row, const JArray& list) {
  if (!content || list.Count() == 0) return;
  if (header) {
    Engine::GameObject* title = header->Instantiate(content->transform());
    Place(title);
    title->SetActive(true);
    if (auto* text = title->GetComponentInChildren<Engine::Text>(true)) text->SetText(LocalizedUtil::t(key));
  }
  if (!row) return;
  for (int i = 0; i < list.Count(); ++i) {
    Engine::GameObject* cell = row->Instantiate(content->transform());
    Place(cell);
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<FriendListItem>()) item->Fill(list[i].OptObject());
  }
}

void SearchNode::ShowRequests(const JArray& list) { AddSection(req, reqItem, list); }
void SearchNode::ShowRecommended(const JArray& list) { AddSection(recommend, searchItem, list); }

void SearchNode::ShowResults(const JArray& list) {
  AddSection(searchResult, searchItem, list);
  // Nothing is cleared in between, so the requests or recommendations land below the results.
  RefreshReqOrRec();
}

// TV panel: one section in the list, its header above it.

void SearchNode_TV::Clear() {
  if (scroller) scroller->ClearActive();
}

void SearchNode_TV::ShowHeader(Engine::GameObject* shown) {
  for (Engine::GameObject* node : {searchResult.Get(), req.Get(), recommend.Get()})
    if (node) node->SetActive(node == shown);
}

void SearchNode_TV::SetSearchResultActive() { ShowHeader(searchResult.Get()); }
void SearchNode_TV::SetReqResultActive() { ShowHeader(req.Get()); }
void SearchNode_TV::SetRecomResultActive() { ShowHeader(recommend.Get()); }

void SearchNode_TV::Bind(const JArray& list) {
  if (scroller) scroller->SetDatas(AsDataList(list));
}

void SearchNode_TV::ShowRequests(const JArray& list) {
  // The flag is static and set before Bind, so it already matches the list when the scroller
  // receives it. With an empty list the header stays as it was.
  isSearchMode = false;
  if (list.Count() == 0) return;
  SetReqResultActive();
  Bind(list);
}

void SearchNode_TV::ShowRecommended(const JArray& list) {
  isSearchMode = true;
  if (list.Count() == 0) return;
  SetRecomResultActive();
  Bind(list);
}

void SearchNode_TV::ShowResults(const JArray& list) {
  isSearchMode = true;
  // No check for an empty list: OnSearchClick calls this with at least one player, after
  // BeforeResults has set the header.
  Bind(list);
}

namespace {

// The settings both panels hold.
template <class Panel>
Engine::ComponentFactory::Registration<Panel> RegisterPanel(const char* name) {
  // Lambdas rather than member pointers: editBox and searchBtn belong to SearchPanel, so
  // &Panel::editBox would have the type of a SearchPanel member, not of a Panel one.
  return Engine::ComponentFactory::Register<Panel>(name)
                       .template Setting<Engine::Ref<Engine::InputField>>(
                           "editBox", [](Panel& p, Engine::Ref<Engine::InputField> v) { p.editBox = v; })
                       .template Setting<Engine::Ref<Engine::Button>>(
                           "searchBtn", [](Panel& p, Engine::Ref<Engine::Button> v) { p.searchBtn = v; });
}

}  // namespace

void RegisterSearchNodes() {
  RegisterPanel<SearchNode>("OriUI.SearchNode")
      .Setting("content", &SearchNode::content)
      .Setting("reqItem", &SearchNode::reqItem)
      .Setting("searchItem", &SearchNode::searchItem)
      .Setting("header", &SearchNode::header)
      .Setting("searchResult", &SearchNode::searchResult)
      .Setting("req", &SearchNode::req)
      .Setting("recommend", &SearchNode::recommend);
  // Here searchResult, req and recommend are header objects, whereas SearchNode takes text keys
  // under the same names.
  RegisterPanel<SearchNode_TV>("OriUI.SearchNode_TV")
      .Setting("scroller", &SearchNode_TV::scroller)
      .Setting("searchResult", &SearchNode_TV::searchResult)
      .Setting("req", &SearchNode_TV::req)
      .Setting("recommend", &SearchNode_TV::recommend);
}

}  // namespace Shell
