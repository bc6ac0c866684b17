/*
 * Carries an invitation from its arrival to the player's answer. Show filters it and puts it on
 * the UI stack, OnUIShow unpacks the same JSON and fills the widgets, and the two buttons send the
 * answer. The JSON is kept whole in pInfo, so the desk is read from it when the answer goes out.
 * The stored stranger setting links the filter in Show, the tick box and the reject button.
 */
#include "screens/match/BattleDialog.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/Defines.h"
#include "client/FriendModule.h"
#include "client/NetworkModule.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/match/MatchNet.h"
#include "screens/shell/Black.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/PlayerIconItem.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::RPC::RPCResp;
using OriPlugin::Security::EncryptedPrefs;

constexpr float kFade = 0.2f;

// The inviter's id; none when the invitation has no whole-number "user"."id".
std::optional<int> InviterOf(const JObject& pInfo) {
  const auto user = pInfo["user"];
  return user.IsObject() ? user["id"].GetInt() : std::nullopt;
}

// Serves both the automatic refusal in Show and the reject button. An invitation without a desk is
// still refused, with desk 0.
void RefuseBattle(int uid, const JObject& pInfo) {
  JObject param;
  param.Add("uid", uid);
  param.Add("desk", pInfo["desk"].OptInt(0));
  Req("Friend.RefuseBattle", param, true, nullptr);
}
}  // namespace

// The default is true, so strangers get through until the setting is first written.
bool BattleDialog::AllowStranger() { return EncryptedPrefs::GetBool(Defines::SettingAllowStranger, true); }

// Both "friend" and the inviter's id must be readable, since a refusal could not be addressed
// without the id. With strangers off, {"friend": false, "user": {"id": 7}, "desk": 3} sends a
// refusal with uid 7 and desk 3 and opens nothing. A missing desk passes here and is noticed on
// accepting.
void BattleDialog::Show(const JObject& pInfo) {
  const auto isFriend = pInfo["friend"].GetBool();
  const auto uid = InviterOf(pInfo);
  if (!isFriend || !uid) {
    Engine::Log::Warning("An invitation without its inviter: " + pInfo.ToString());
    return;
  }
  if (!*isFriend && !AllowStranger()) {
    RefuseBattle(*uid, pInfo);
    return;
  }
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Overlay({"UI/AlphaBGBlock", "UI/BattleDialog"}, {pInfo});
  else Engine::Log::Warning("No stack for the invitation");
}

void BattleDialog::Awake() {
  UIBehaviour::Awake();
  // Must be read before OnUIShowArgs sets the height to 0, or Update would have no height to grow
  // to.
  if (mask) targetHeight = mask->SizeDelta().y;
}

void BattleDialog::OnUIShow(const OriUI::UIArgs& args) {
  if (args.size() != 1) throw OriUI::UIStackError("the invitation takes one show argument");
  OnUIShowArgs(std::any_cast<JObject>(args[0]));
}

void BattleDialog::OnUIShowArgs(const JObject& info) {
  pInfo = info;
  isFriend_ = info["friend"].OptBool(false);
  inviter_ = InviterOf(info).value_or(0);
  open_ = true;
  _timer = 0;
  SetHeight(0);
  if (strangerNode) strangerNode->SetActive(!isFriend_);
  if (friendNode) friendNode->SetActive(isFriend_);
  if (player) player->SetData(std::make_shared<PlayerInfo>(info["user"].OptObject()));
  // Set without notifying, so that filling the box does not write the setting back through
  // OnRefuseStrangerCheck. The tick is therefore drawn by the explicit ShowMark call.
  if (strangerSetting) strangerSetting->SetIsOnWithoutNotify(!AllowStranger());
  ShowMark();
  Bind();
  if (Client::Ins() && Client::Ins()->Ads) Client::Ins()->Ads->HideNative();
}

// Clears the old listeners first, so a repeated show does not make one click answer twice.
void BattleDialog::Bind() {
  const Engine::Ref<BattleDialog> self(this);
  if (acceptBtn) {
    acceptBtn->onClick.RemoveAllListeners();
    acceptBtn->onClick.AddListener([self] {
      if (self) self->OnAcceptClick();
    });
  }
  if (rejectBtn) {
    rejectBtn->onClick.RemoveAllListeners();
    rejectBtn->onClick.AddListener([self] {
      if (self) self->OnRejectClick();
    });
  }
  if (strangerSetting) {
    strangerSetting->onValueChanged.RemoveAllListeners();
    strangerSetting->onValueChanged.AddListener([self](bool) {
      if (self) self->OnRefuseStrangerCheck(self->strangerSetting.Get());
    });
  }
}

void BattleDialog::Update() {
  if (!open_ || !mask) return;
  _timer += Engine::Time::DeltaTime();
  // With a target of 400, 0.15 s gives a height of 200; from 0.3 s on the clamp holds it at 400.
  SetHeight(targetHeight * std::clamp(_timer / kGrowSeconds, 0.0f, 1.0f));
}

void BattleDialog::ShowMark() {
  if (strangerMark) strangerMark->SetActive(strangerSetting && strangerSetting->IsOn());
}

void BattleDialog::SetHeight(float height) {
  if (mask) mask->SetSizeDelta({mask->SizeDelta().x, height});
}

void BattleDialog::OnAcceptClick() {
  StatEvent::好友_同意约战请求.Trigger({{"是否好友", isFriend_}});
  const auto desk = pInfo["desk"].GetInt();
  if (!desk) {
    Engine::Log::Warning("An invitation without its desk: " + pInfo.ToString());
    return;
  }
  JObject param;
  param.Add("id", *desk);
  ReqFor<BattleDialog>(this, "Desk.JoinDesk", param, [id = *desk](BattleDialog&, const RPCResp& resp) {
    if (!resp.Success()) return;  // kept open: the link has told why
    std::shared_ptr<DeskInfo> info;
    try {
      // Building the desk from the reply can throw; the catch leaves the dialog open, and no
      // screen has changed yet.
      info = std::make_shared<DeskInfo>(resp.Ret.AsObject());
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("A desk the invitation cannot seat: ") + e.what());
      return;
    }
    if (Client::Ins() && Client::Ins()->Friend) Client::Ins()->Friend->InviteBattleRooms[id] = true;
    // The callback holds the desk info but not the dialog, which may be gone once the stack goes
    // back. The return to the menu comes first, so the game screen opens after the old pages are
    // left.
    Shell::Black::FadeOutIn(
        kFade,
        [info] {
          if (NetworkModule::screens.BackToMenu) NetworkModule::screens.BackToMenu();
          else if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
          auto game = GameInfo::OnlineBattle();
          game->deskInfo = info;
          OpenGameScreen(game, info);
        },
        nullptr);
  });
}

void BattleDialog::OnRejectClick() {
  StatEvent::好友_拒绝约战请求.Trigger({{"是否好友", isFriend_}});
  RefuseBattle(inviter_, pInfo);
  // Only a ticked box writes here; an unticked one leaves the stored setting alone.
  if (strangerSetting && strangerSetting->IsOn()) EncryptedPrefs::SetBool(Defines::SettingAllowStranger, false);
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
}

// The box says "refuse strangers": the setting stores its opposite.
void BattleDialog::OnRefuseStrangerCheck(Engine::Toggle* target) {
  if (target) EncryptedPrefs::SetBool(Defines::SettingAllowStranger, !target->IsOn());
  ShowMark();
}

}  // namespace Match
