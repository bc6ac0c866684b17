/*
 * Loads the player's conversations and shows them as cells that open or remove a chat. Showing and
 * resuming the board both lead to Refresh, whose reply replaces dataList and hands it to the
 * scroller, which fills the cells through UpdateCell. The board holds the edit mode and the cells
 * read it through the singleton, so a change of mode becomes visible only when the data is set
 * again. A successful removal comes back to Refresh.
 */
#include "screens/shell/ChatListBoard.h"

#include <memory>

#include "client/Defines.h"
#include "framework/localization/LocalizedUtil.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/SocialReq.h"
#include "screens/shell/SocialScreens.h"
#include "screens/shell/TimeUtil.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

namespace {

// The handler is called through a Ref that is tested at click time, so a click that comes after
// the owner has gone does nothing.
template <class T>
void OnClickOf(Engine::Button* button, T* owner, void (T::*handler)()) {
  if (button) button->onClick.AddListener([self = Engine::Ref<T>(owner), handler] {
      if (self) (self.Get()->*handler)();
    });
}

}  // namespace

void ChatListBoard::Show() { SocialScreens::Cover("UI/ChatListBoard"); }

void ChatListBoard::Awake() {
  if (editBtn) OnClickOf(editBtn->GetComponent<Engine::Button>(), this, &ChatListBoard::OnEditClick);
}

void ChatListBoard::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  open_ = true;
  Refresh();
}

void ChatListBoard::OnUIClose() {
  open_ = false;
  SingleUiBehaviour::OnUIClose();
}

void ChatListBoard::OnUIResume(bool) { Refresh(); }

// Starts from a clean state before asking: edit mode off, its label back, the loading text shown.
// A refresh during editing therefore ends the editing.
void ChatListBoard::Refresh() {
  // Hidden until a list with at least one entry arrives. After a failed request it stays hidden
  // and the loading text stays too.
  if (editBtn) editBtn->SetActive(false);
  editMode = false;
  if (editLabel) editLabel->SetText(LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_1"));
  if (loading) loading->SetText(LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_2"));
  SocialReq<ChatListBoard>(this, "Friend.GetChatList", JObject(), [](ChatListBoard& board, const RPCResp& resp) {
    if (!resp.Success()) return;
    // Written only on success, so a failed load does not move the stamp past messages the player
    // has not been shown.
    Engine::Settings::Store().SetString(Defines::SettingLastChatQuery, std::to_string(TimeUtil::Timestamp()));
    board.dataList = AsDataList(resp.Ret.OptArray());
    if (board.dataList->empty()) {
      if (board.loading) board.loading->SetText(LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_3"));
      // The empty list is handed over too, or the cells of the previous list would stay on screen.
      if (board.msgScroll) board.msgScroll->SetDatas(board.dataList);
      return;
    }
    if (board.editBtn) board.editBtn->SetActive(true);
    if (board.loading) board.loading->SetText(std::nullopt);
    if (board.msgScroll) board.msgScroll->SetDatas(board.dataList);
  });
}

void ChatListBoard::OnEditClick() {
  editMode = !editMode;
  if (editLabel) editLabel->SetText(LocalizedUtil::t(editMode ? "CHAT_LIST_BOARD_REFRESH" : "CHAT_LIST_BOARD_REFRESH_1"));
  // The same data is set again just to run UpdateCell on the cells, where the remove buttons
  // follow editMode. No request is sent.
  if (msgScroll) msgScroll->SetDatas(dataList);
}

void ChatListItem::Awake() {
  OnClickOf(openBtn.Get(), this, &ChatListItem::OnClick);
  if (removeBtn) OnClickOf(removeBtn->GetComponent<Engine::Button>(), this, &ChatListItem::OnRemoveClick);
}

// Answers for the board, not for the cell: true as long as a ChatListBoard instance exists.
bool ChatListItem::IsOpen() const { return ChatListBoard::Ins() != nullptr; }

// Fills the cell from one conversation object, which holds the other player's fields at its top
// level and the last message under "msg". An item of another type leaves the cell as it was.
void ChatListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& item) {
  const auto* json = std::any_cast<JObject>(&item);
  if (!json) return;
  dataJson = *json;
  playerInfo = PlayerInfo(dataJson);
  const JObject msg = dataJson["msg"].OptObject();
  if (player) player->SetDataBasic(std::make_shared<PlayerInfo>(playerInfo));
  if (msgLabel) {
    msgLabel->SetSupportRichText(false);  // typed by another player
    msgLabel->SetText(msg["msg"].OptString());
  }
  if (timeLabel) timeLabel->SetText(TimeUtil::TimeSpan(msg["time"].OptLong(0)));
  const ChatListBoard* board = ChatListBoard::Ins();
  // Set on each update, since a cell may have been filled earlier under the other mode. Without a
  // board the button is hidden.
  if (removeBtn) removeBtn->SetActive(board && board->editMode);
}

void ChatListItem::OnClick() { FriendChatBoard::Show(playerInfo); }

void ChatListItem::OnRemoveClick() {
  // The uid is read at the click, from the player the cell shows at that moment.
  SocialReq<ChatListItem>(this, "Friend.CloseChat", Params("uid", playerInfo.id), [](ChatListItem& cell, const RPCResp& resp) {
    if (!resp.Success()) return;
    // Hidden at once, because the refreshed list arrives only with a later reply.
    cell.gameObject()->SetActive(false);
    if (ChatListBoard* board = ChatListBoard::Ins()) board->Refresh();
  });
}

// Binds the setting names to the fields of both types; ChatListItem has no Register of its own.
// The strings are separate from the C++ names, so renaming a field leaves its setting name
// unchanged.
void ChatListBoard::Register() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<ChatListBoard>("OriUI.ChatListBoard")
      .Setting("loading", &ChatListBoard::loading)
      .Setting("editBtn", &ChatListBoard::editBtn)
      .Setting("editLabel", &ChatListBoard::editLabel)
      .Setting("msgScroll", &ChatListBoard::msgScroll);
  ComponentFactory::Register<ChatListItem>("OriUI.ChatListItem")
      .Setting("player", &ChatListItem::player)
      .Setting("timeLabel", &ChatListItem::timeLabel)
      .Setting("msgLabel", &ChatListItem::msgLabel)
      .Setting("removeBtn", &ChatListItem::removeBtn)
      .Setting("openBtn", &ChatListItem::openBtn);
}

}  // namespace Shell
