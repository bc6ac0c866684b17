#pragma once
// The account-centre dialog: log-in, registration, visitor log-in, the
// real-name binding, the password-reset page and (on TV) the licence
// agreement. Whoever opened it hears exactly once per opening: with the
// log-in data, or with null when it closed without one.
#include <regex>
#include <string>
#include <vector>

#include "client/IKibuPass.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class RawImage;
class Text;
}  // namespace Engine

namespace Shell {

class KBPassUI : public OriUI::UIBehaviour {
 public:
  using OnLoginData = IKibuPass::OnLoginData;
  using JObject = OriPlugin::Data::Json::JObject;
  static inline const std::vector<std::string> UINames = {"UI/KBPass"};

  Engine::Ref<Engine::GameObject> goUserAgreement, goLogin, goRegister, goFindPassword, goBindCard;
  Engine::Ref<Engine::GameObject> goFindPasswordButton, goArgeementTip;
  Engine::Ref<Engine::InputField> inpLoginUserName, inpLoginPassword, inpRegisterUserName, inpRegisterPassword,
      inpRegisterCheck, inpCardName, inpCardID;
  Engine::Ref<Engine::RawImage> imgQRCode;
  Engine::Ref<Engine::Text> txtTip;
  // The buttons, bound to the actions below when the dialog shows.
  Engine::Ref<Engine::Button> btnLogin, btnQuickLogin, btnToRegister, btnFindPassword, btnRegister, btnToLogin,
      btnUserAgreement, btnBindCard, btnFindPasswordBack, btnReadAgreement, btnAgree, btnDisagree, btnClose;

  static void Show(const std::string& kibuAppID, OnLoginData onLogin, bool showBindCard);
  // Lets the log-in module and the store open the dialog.
  static void Hook();
  // The patterns of the inputs, kept apart so they can be tried alone.
  static bool IsCardName(const std::string& name);
  static bool IsCardID(const std::string& id);
  static bool IsUserName(const std::string& name);
  static bool IsPassword(const std::string& password);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;

  void ShowLogin();
  void ShowRegister();
  void ShowFindPassword();
  void ShowBindCard();
  void ShowUserAgreement();

  void DoLogin();
  void DoQuickLogin();
  void DoRegister();
  void DoBindCard();
  void DoFindPassword();
  void DoUserAgreement();
  void DoAgreeUserAgreement();
  void DoDisagreeUserAgreement();
  void DoClose();
  void ReqCallback(const JObject& data);

 private:
  void BindButtons();
  void SetData();
  void ShowPage(Engine::GameObject* page);
  // A reply handler that is dropped once the dialog has gone.
  std::function<void(const JObject&)> Replied();

  OnLoginData OnLogin;
  JObject loginData = nullptr;
  bool isShowBindCard = false;
  std::string username, password;
};

}  // namespace Shell
