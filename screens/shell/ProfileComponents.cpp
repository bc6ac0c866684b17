/*
 * Registers the profile's component classes with the factory, each under a type name and with its
 * fields as named settings. The strings are the names a template has to use, so renaming a C++
 * member is harmless, while changing a string breaks the templates that carry it.
 * RegisterProfileComponents is the entry point; it starts with the effects components and ends
 * with the user dialog, whose long field list has a helper of its own.
 */
#include "screens/shell/ProfileComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/Avatar.h"
#include "screens/shell/ChangeAvatarDialog.h"
#include "screens/shell/ChangeNickDialog.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/UserInfoDialog.h"
#include "ui/effects/EffectsComponents.h"

namespace Shell {

using Engine::ComponentFactory;

namespace {

void RegisterUserInfoDialog() {
  using D = UserInfoDialog;
  // The registration is kept in a variable because the fields are added in two passes, first the
  // chain and then the loop over the buttons.
  auto reg = ComponentFactory::Register<D>("UI.UserInfoDialog");
  reg.Setting("changeNick", &D::changeNick).Setting("meBtn", &D::meBtn).Setting("redPoint", &D::redPoint)
      .Setting("goReport", &D::goReport).Setting("goCenter", &D::goCenter).Setting("goCdkey", &D::goCdkey)
      .Setting("coinLabel", &D::coinLabel).Setting("otherBtn", &D::otherBtn).Setting("addFriendBtn", &D::addFriendBtn)
      .Setting("removeFriendBtn", &D::removeFriendBtn).Setting("followBtn", &D::followBtn)
      .Setting("unFollowBtn", &D::unFollowBtn).Setting("informBtn", &D::informBtn)
      .Setting("statusLabel", &D::statusLabel).Setting("nameLabel", &D::nameLabel)
      .Setting("gameStatusLabel", &D::gameStatusLabel).Setting("escapeRateLabel", &D::escapeRateLabel)
      .Setting("winRateLabel", &D::winRateLabel).Setting("rankLabel", &D::rankLabel).Setting("fansLabel", &D::fansLabel)
      .Setting("endGameLabel", &D::endGameLabel).Setting("rScoreLabel", &D::rScoreLabel)
      .Setting("nScoreLabel", &D::nScoreLabel).Setting("labels", &D::labels).Setting("avatar", &D::avatar);
  // The buttons share one field type, so a table of names and member pointers can hold them. A
  // button added to the dialog needs an entry here before a template can set it.
  const std::pair<const char*, Engine::Ref<Engine::Button> D::*> buttons[] = {
      {"BtnClose", &D::BtnClose},   {"BtnAvatar", &D::BtnAvatar},     {"BtnChangeNick", &D::BtnChangeNick},
      {"BtnLogout", &D::BtnLogout}, {"BtnCenter", &D::BtnCenter},     {"BtnCdkey", &D::BtnCdkey},
      {"BtnReport", &D::BtnReport}, {"BtnAddFriend", &D::BtnAddFriend}, {"BtnRemoveFriend", &D::BtnRemoveFriend},
      {"BtnFollow", &D::BtnFollow}, {"BtnUnFollow", &D::BtnUnFollow}, {"BtnChat", &D::BtnChat},
      {"BtnBattle", &D::BtnBattle}, {"BtnHistory", &D::BtnHistory},   {"BtnInform", &D::BtnInform},
      {"BtnRank", &D::BtnRank},     {"BtnScore", &D::BtnScore},
  };
  // Each entry binds a member pointer, not a button, so no dialog has to exist yet.
  for (const auto& [name, field] : buttons) reg.Setting(name, field);
}

}  // namespace

void RegisterProfileComponents() {
  OriUI::RegisterEffectsComponents();  // the round avatars
  ComponentFactory::Register<Avatar>("UI.Avatar")
      .Setting("iCheck", &Avatar::iCheck)
      .Setting("image", &Avatar::image)
      .Setting("button", &Avatar::button);
  // IsLeave is not offered as a setting: it is state of a running game, so a template sets only
  // the references and the two tap switches.
  ComponentFactory::Register<PlayerIconItem>("UI.PlayerIconItem")
      .Setting("nickname", &PlayerIconItem::nickname)
      .Setting("rankName", &PlayerIconItem::rankName)
      .Setting("statusLabel", &PlayerIconItem::statusLabel)
      .Setting("avatar", &PlayerIconItem::avatar)
      .Setting("canClick", &PlayerIconItem::canClick)
      .Setting("showMineInfo", &PlayerIconItem::showMineInfo);
  ComponentFactory::Register<ChangeAvatarDialog>("UI.ChangeAvatarDialog")
      .Setting("content", &ChangeAvatarDialog::content)
      .Setting("cellTemplate", &ChangeAvatarDialog::cellTemplate)
      .Setting("BtnConfirm", &ChangeAvatarDialog::BtnConfirm)
      .Setting("BtnClose", &ChangeAvatarDialog::BtnClose);
  ComponentFactory::Register<ChangeNickDialog>("UI.ChangeNickDialog")
      .Setting("editBox", &ChangeNickDialog::editBox)
      .Setting("txtPlace", &ChangeNickDialog::txtPlace)
      .Setting("BtnConfirm", &ChangeNickDialog::BtnConfirm)
      .Setting("BtnClose", &ChangeNickDialog::BtnClose);
  RegisterUserInfoDialog();
}

}  // namespace Shell
