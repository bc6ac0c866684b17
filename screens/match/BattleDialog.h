#pragma once
// Another player's invitation to a match at his desk. A stranger's is
// refused at once while strangers are not allowed; otherwise the dialog
// shows the inviter and lets the player join the desk or refuse, with a box
// that refuses strangers from now on.
#include <string>

#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace Engine
namespace Shell {
class PlayerIconItem;
}  // namespace Shell

namespace Match {

class BattleDialog : public OriUI::UIBehaviour {
 public:
  static constexpr float kGrowSeconds = 0.3f;

  Engine::Ref<Engine::RectTransform> mask;  // grows to its template height when shown
  Engine::Ref<Shell::PlayerIconItem> player;  // the inviter
  Engine::Ref<Engine::GameObject> strangerNode, friendNode;
  Engine::Ref<Engine::Toggle> strangerSetting;  // ticked: refuse strangers
  Engine::Ref<Engine::GameObject> strangerMark;  // the box's tick
  Engine::Ref<Engine::Button> acceptBtn, rejectBtn;
  float targetHeight = 0;

  // The invitation: "friend" (bool), "user" (the inviter, with "id"), "desk".
  static void Show(const OriPlugin::Data::Json::JObject& pInfo);
  // Whether strangers' invitations are shown (the setting "AllowStranger").
  static bool AllowStranger();

  bool IsOpen() const { return open_; }

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override { open_ = false; }

  void OnAcceptClick();
  void OnRejectClick();
  void OnRefuseStrangerCheck(Engine::Toggle* target);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnUIShowArgs(const OriPlugin::Data::Json::JObject& pInfo);
  void Bind();
  void SetHeight(float height);
  void ShowMark();

  OriPlugin::Data::Json::JObject pInfo = nullptr;
  bool isFriend_ = false;
  int inviter_ = 0;
  float _timer = 0;
  bool open_ = false;
};

}  // namespace Match
