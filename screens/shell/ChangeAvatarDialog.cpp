/*
 * Builds a grid of selectable avatars and sends the marked one to the server. The first showing
 * creates the cells and marks the player's current avatar; taps move currentSelect, and only
 * confirming makes a request. The local profile changes after the server has accepted, so a failed
 * request leaves both it and the dialog as they were.
 */
#include "screens/shell/ChangeAvatarDialog.h"

#include "client/Client.h"
#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/Avatar.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

std::shared_ptr<PlayerInfo> Me() {
  IClient* client = IClient::Ins();
  return client ? client->Player().Me() : nullptr;
}

}  // namespace

void ChangeAvatarDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

void ChangeAvatarDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  OnClick(BtnConfirm.Get(), [this] { OnConfirmClick(); });
  BindBack(BtnClose.Get());
  // The cells are built once and then kept, so a later showing starts from the selection last
  // made.
  if (inited) return;
  const auto me = Me();
  // Falls back to 0 without player info. If no cell has this number, nothing is marked and
  // currentSelect stays empty.
  currentID = me ? me->avatar.OptInt(0) : 0;
  const Defines::Range range = Defines::AvatarRange;
  for (int i = 0; i < range.Length; ++i) {
    Avatar* cell = AddCell(i, range.Start + i);
    if (!cell) break;
    if (cell->avatarId == currentID) currentSelect = cell;
    cell->SetChecked(cell->avatarId == currentID);
  }
  inited = true;
}

Avatar* ChangeAvatarDialog::AddCell(int index, int avatarId) {
  const auto found = Engine::Template::Load(cellTemplate);
  if (!found || !content) return nullptr;
  Engine::GameObject* object = found->Instantiate(content.Get());
  auto* cell = object->GetComponent<Avatar>();
  if (!cell) return nullptr;
  // Rounds up to whole rows and centres the grid on the content's anchor. With 12 avatars there
  // are (12 + 4) / 5 = 3 rows: index 0 lands at (-360, 180), and index 7, in column 2 of row 1, at
  // (0, 0).
  const int rows = (Defines::AvatarRange.Length + kColumns - 1) / kColumns;
  const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f) * kCellSpacing;
  const float y = ((rows - 1) / 2.0f - static_cast<float>(index / kColumns)) * kCellSpacing;
  if (auto* rect = object->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
  cell->avatarId = avatarId;
  AvatarManager::SetAvatarForImage(cell->image.Get(), avatarId, false);
  OnClick(cell->button.Get(), [this, ref = Engine::Ref<Avatar>(cell)] {
    if (ref) OnAvatarClick(ref.Get());
  });
  cells_.emplace_back(cell);
  return cell;
}

void ChangeAvatarDialog::OnAvatarClick(Avatar* avatar) {
  // Tapping the marked cell again changes nothing, so a selection once made cannot be cleared.
  if (!avatar || (currentSelect && currentSelect->avatarId == avatar->avatarId)) return;
  if (currentSelect) currentSelect->SetChecked(false);
  currentSelect = avatar;
  avatar->SetChecked(true);
}

void ChangeAvatarDialog::OnConfirmClick() {
  IClient* client = IClient::Ins();
  if (!currentSelect || !client) return;
  // Copied now because another cell may be tapped before the reply arrives; the reply must store
  // the number that was sent.
  const int chosen = currentSelect->avatarId;
  OriPlugin::Data::Json::JObject param;
  param.Add("avatar", chosen);
  client->Network().Req("User.ChangeAvatar", param, true,
                        [self = Engine::Ref<ChangeAvatarDialog>(this), chosen](const OriPlugin::RPC::RPCResp& resp) {
                          if (!resp.Success()) return;
                          // The player is looked up afresh, as it may have gone since the request.
                          // The new avatar is set before SaveMyInfo so that the save comes after
                          // the change. None of this depends on the dialog still existing.
                          if (const auto me = Me()) me->avatar = chosen;
                          if (Client* running = Client::Ins(); running && running->Player) running->Player->SaveMyInfo();
                          StatEvent::改头像.Trigger();
                          // Only going back needs the dialog: if it was destroyed meanwhile, Back
                          // would act on some other screen.
                          if (ModMenu* menu = ModMenu::Ins(); self && menu) menu->Back(true);
                        });
}

}  // namespace Shell
