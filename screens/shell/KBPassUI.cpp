/*
 * Runs the account dialog as a set of pages of which ShowPage leaves one active. Show sets the app
 * ID and overlays the dialog; OnUIShow takes the caller's callback, wires the buttons and lets
 * SetData pick the first page. Log-in, quick log-in and registration answer through Replied to
 * ReqCallback, which keeps the log-in data and either closes or goes on to the real-name page. The
 * callback sits in OnLogin until DoClose or OnUIClose takes it out, and whichever comes first
 * makes the one call.
 */
#include "screens/shell/KBPassUI.h"

#include <any>
#include <optional>

#include "client/Client.h"
#include "client/KBPassLogin.h"
#include "client/KBPassService.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/qr/QRGenerator.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/QRCodeDialog.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/StoreItem.h"
#include "screens/shell/WaitTip.h"

namespace Shell {

namespace {

using OriPlugin::Localization::LocalizedUtil;

// The code points of UTF-8 text; none for text that is not well formed.
std::optional<std::u32string> CodePoints(const std::string& text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3 and
    // 11110xxx 4; anything else, such as a stray continuation byte, gives 0 and ends the decoding.
    const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || at + len > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For the bytes E4 B8 AD the value goes 4, 0x138, 0x4E2D.
    char32_t cp = len == 1 ? lead : lead & (0x3F >> (len - 1));
    for (size_t i = 1; i < len; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out += cp;
    at += len;
  }
  return out;
}

bool TVMode() {
  Client* client = Client::Ins();
  return client && client->Config->TVMode();
}

// Release builds for the stores outside China carry neither the agreement
// notice nor the password page.
bool ChineseBuild() {
  Client* client = Client::Ins();
  if (!client) return false;
  const std::string& type = client->Config->TypeName;
  // A type name containing "base" or "google" anywhere counts as a build outside China; the match
  // is case-sensitive.
  return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

// A field that is not set reads as empty, so it ends in the empty-input tips.
std::string TextOf(const Engine::Ref<Engine::InputField>& field) { return field ? field->text() : std::string(); }

void Fill(const Engine::Ref<Engine::InputField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Tip(const std::string& key) { CommonTip::Show(LocalizedUtil::t(key)); }

void OpenPage(const std::string& url) {
  if (Client* client = Client::Ins()) client->Native->OpenNativeView(url);
}

}  // namespace

void KBPassUI::Show(const std::string& kibuAppID, OnLoginData onLogin, bool showBindCard) {
  KBPassLogin::SetAppID(kibuAppID);
  ModMenu* menu = ModMenu::Ins();
  // With no menu to show it, the dialog never opens and OnUIClose cannot answer, so the caller
  // gets its null here.
  if (!menu) {
    if (onLogin) onLogin(nullptr);
    return;
  }
  // OnUIShow reads these by position and exact type: the callback at 1 and the flag at 2.
  menu->Overlay(UINames, {kibuAppID, std::move(onLogin), showBindCard});
}

void KBPassUI::Hook() {
  KBPassService::ShowLoginDialog = [](const std::string& appId, OnLoginData cb, bool realName) {
    Show(appId, std::move(cb), realName);
  };
  StoreItem::OpenRealNameBinding = [] {
    Client* client = Client::Ins();
    Show(client ? client->Config->KibuAppID : std::string(), nullptr, true);
  };
}

// Length is counted in code points, not bytes: a name of two Chinese characters from the ranges
// below is 6 bytes but counts as 2 and passes.
bool KBPassUI::IsCardName(const std::string& name) {
  const auto points = CodePoints(name);
  if (!points || points->size() < 2 || points->size() > 20) return false;
  for (char32_t c : *points)
    if (!((c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D) || c == U'·' || c == U's')) return false;
  return true;
}

// The long form is six area digits, a four-digit year, month, day, three digits and a last digit
// or X in either case. Month 12 and day 31 pass, 13 and 32 do not.
bool KBPassUI::IsCardID(const std::string& id) {
  // The short form is the old card's 15 digits: area, yymmdd and a three-digit sequence.
  static const std::regex regCard(
      R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|)"
      R"(^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)");
  return std::regex_match(id, regCard);
}

bool KBPassUI::IsUserName(const std::string& name) {
  static const std::regex pattern("^[a-zA-Z0-9_]{6,16}$");
  return std::regex_match(name, pattern);
}

bool KBPassUI::IsPassword(const std::string& password) {
  static const std::regex pattern("^[A-Za-z0-9+=-_.,<>?]{6,16}$");
  return std::regex_match(password, pattern);
}

void KBPassUI::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  OnLogin = args.size() > 1 ? std::any_cast<OnLoginData>(args[1]) : OnLoginData();
  // Data from an earlier opening must not reach the new caller.
  loginData = nullptr;
  isShowBindCard = args.size() > 2 && std::any_cast<bool>(args[2]);
  BindButtons();
  SetData();
}

void KBPassUI::OnUIClose() {
  UIBehaviour::OnUIClose();
  if (!OnLogin) return;
  // OnLogin is emptied before the call, so a callback that opens the dialog again does not have
  // its new callback wiped.
  const OnLoginData cb = std::exchange(OnLogin, nullptr);
  cb(nullptr);
}

void KBPassUI::BindButtons() {
  const std::pair<Engine::Ref<Engine::Button>&, void (KBPassUI::*)()> bindings[] = {
      {btnLogin, &KBPassUI::DoLogin},
      {btnQuickLogin, &KBPassUI::DoQuickLogin},
      {btnToRegister, &KBPassUI::ShowRegister},
      {btnFindPassword, &KBPassUI::DoFindPassword},
      {btnRegister, &KBPassUI::DoRegister},
      {btnToLogin, &KBPassUI::ShowLogin},
      {btnUserAgreement, &KBPassUI::DoUserAgreement},
      {btnBindCard, &KBPassUI::DoBindCard},
      {btnFindPasswordBack, &KBPassUI::ShowLogin},
      {btnReadAgreement, &KBPassUI::DoUserAgreement},
      {btnAgree, &KBPassUI::DoAgreeUserAgreement},
      {btnDisagree, &KBPassUI::DoDisagreeUserAgreement},
      {btnClose, &KBPassUI::DoClose},
  };
  for (const auto& [button, action] : bindings) OnClick(button.Get(), [this, action] { (this->*action)(); });
}

void KBPassUI::SetData() {
  // goBindCard is left out here; the ShowPage call that ends each branch below sets it.
  for (auto* page : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword}) SetActive(*page, false);
  Client* client = Client::Ins();
  SetActive(goFindPasswordButton, client && client->Config->SupportQRCode && ChineseBuild());
  if (txtTip) {
    txtTip->gameObject()->SetActive(TVMode());
    txtTip->SetText(KBPassLogin::LoginTip);
  }
  username = KBPassLogin::Username();
  password = KBPassLogin::Password();
  Fill(inpLoginUserName, username);
  Fill(inpLoginPassword, password);
  // The requested binding page wins; otherwise the agreement comes first only on a TV where it has
  // not been accepted.
  if (isShowBindCard) ShowBindCard();
  else if (KBPassLogin::UserAgree() || !TVMode()) ShowLogin();
  else ShowUserAgreement();
}

void KBPassUI::ShowPage(Engine::GameObject* page) {
  for (auto* each : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword, &goBindCard})
    SetActive(*each, each->Get() == page);
}

void KBPassUI::ShowLogin() { ShowPage(goLogin.Get()); }
void KBPassUI::ShowFindPassword() { ShowPage(goFindPassword.Get()); }
void KBPassUI::ShowBindCard() { ShowPage(goBindCard.Get()); }
void KBPassUI::ShowUserAgreement() { ShowPage(goUserAgreement.Get()); }

void KBPassUI::ShowRegister() {
  ShowPage(goRegister.Get());
  SetActive(goArgeementTip, ChineseBuild());
}

std::function<void(const KBPassUI::JObject&)> KBPassUI::Replied() {
  // The wait tip is hidden even when the dialog has gone, since ReqCallback will not run to do it.
  return [self = Engine::Ref<KBPassUI>(this)](const JObject& data) {
    if (self) self->ReqCallback(data);
    else WaitTip::Hide();
  };
}

void KBPassUI::DoLogin() {
  username = TextOf(inpLoginUserName);
  password = TextOf(inpLoginPassword);
  if (username.empty() || password.empty()) {
    Tip(username.empty() ? "UI_KBPASSUI_DOLOGIN" : "UI_KBPASSUI_DOLOGIN_1");
    ShowLogin();
    return;
  }
  WaitTip::Show();
  KBPassLogin::Login(username, password, Replied());
}

void KBPassUI::DoQuickLogin() {
  WaitTip::Show();
  KBPassLogin::QuickLogin(Replied());
}

void KBPassUI::DoRegister() {
  const std::string name = TextOf(inpRegisterUserName), pass = TextOf(inpRegisterPassword),
                    check = TextOf(inpRegisterCheck);
  // Rows are in order of priority and the first failure is the one shown: with the name "ab" and
  // an empty password the player hears of the password, as the empty checks come before the
  // patterns.
  const std::pair<bool, const char*> checks[] = {
      {name.empty(), "UI_KBPASSUI_DOLOGIN"},
      {pass.empty(), "UI_KBPASSUI_DOLOGIN_1"},
      {check.empty(), "UI_KBPASSUI_DOREGISTER"},
      {!IsUserName(name), "UI_KBPASSUI_DOREGISTER_1"},
      {!IsPassword(pass), "UI_KBPASSUI_DOREGISTER_2"},
      {pass != check, "UI_KBPASSUI_DOREGISTER_3"},
  };
  for (const auto& [failed, key] : checks)
    if (failed) return Tip(key);
  username = name;
  password = pass;
  WaitTip::Show();
  KBPassLogin::Register(name, pass, Replied());
}

void KBPassUI::ReqCallback(const JObject& data) {
  WaitTip::Hide();
  // A null reply leaves the page as it is for another try.
  if (!data) return;
  // Stored before the branch because DoClose hands it over, also when the player closes the
  // binding page without binding.
  loginData = data;
  if (KBPassLogin::isBindCard) DoClose();
  else ShowBindCard();
}

void KBPassUI::DoBindCard() {
  const std::string name = TextOf(inpCardName), id = TextOf(inpCardID);
  const std::pair<bool, const char*> checks[] = {
      {name.empty(), "请输入姓名"},
      {!IsCardName(name), "您输入的姓名不正确"},
      {id.empty(), "请输入身份证号"},
      {!IsCardID(id), "您输入的身份证号不正确"},
  };
  for (const auto& [failed, text] : checks)
    if (failed) return CommonTip::Show(text);
  KBPassLogin::BindCard(name, id, [self = Engine::Ref<KBPassUI>(this)](bool bound) {
    if (!bound || !self) return;
    CommonTip::Show("实名注册成功");
    self->DoClose();
  });
}

void KBPassUI::DoFindPassword() {
  if (!TVMode()) return OpenPage(KBPassLogin::FindPassword());
  ShowFindPassword();
  if (!imgQRCode) return;
  // The page is already showing, so a failure to make the code is logged and leaves it open
  // without a new one.
  try {
    imgQRCode->SetTexture(OriPlugin::QR::QRGenerator::EncodeString(
        KBPassLogin::FindPassword(), {0, 0, 0, 255}, {255, 255, 255, 255}, OriPlugin::QR::ErrorCorrectionLevel::L));
  } catch (const std::runtime_error& e) {
    Engine::Log::Error(std::string("KBPassUI: ") + e.what());
  }
}

void KBPassUI::DoUserAgreement() {
  if (TVMode()) QRCodeDialog::Show(KBPassLogin::UserAgreement());
  else OpenPage(KBPassLogin::UserAgreement());
}

void KBPassUI::DoAgreeUserAgreement() {
  KBPassLogin::SetUserAgree(true);
  ShowLogin();
}

void KBPassUI::DoDisagreeUserAgreement() { Engine::Application::Quit(); }

// Taking the callback out first keeps an OnUIClose run by Back from answering null; the local
// copies stay good if the callback opens the dialog again.
void KBPassUI::DoClose() {
  // The dialog goes first, so the caller may open the next screen at once.
  const OnLoginData cb = std::exchange(OnLogin, nullptr);
  const JObject data = loginData;
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
  if (cb) cb(data);
}

}  // namespace Shell
