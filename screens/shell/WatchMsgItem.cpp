/*
 * Fills chat lines from JSON, checks typed text before it is sent and stacks new lines in a
 * column. AddLine clones the template, lets SetData fill the clone, then places it using a running
 * height that the caller keeps between calls.
 */
#include "screens/shell/WatchMsgItem.h"

#include "client/Defines.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/Utf8.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/CommonTip.h"

namespace Shell {

using OriPlugin::Data::Json::JToken;

namespace {

// Texts typed by players: no markup.
void SetPlain(Engine::Text& label, const std::string& text) {
  label.SetSupportRichText(false);
  label.SetText(text);
}

}  // namespace

void WatchMsgItem::SetData(const OriPlugin::Data::Json::JObject& data) {
  if (msg) SetPlain(*msg, data["msg"].OptString());
  if (avatar) AvatarManager::SetAvatarForImage(avatar.Get(), JToken(data["avatar"].OptInt(0)), false);
  if (nickname) SetPlain(*nickname, data["user"]["name"].OptString());
}

// The length is counted in UTF-16 units, not bytes or characters: a Chinese character of three
// UTF-8 bytes counts as one, most emoji as two or more. Text exactly at the limit passes.
bool WatchMsgItem::Sendable(const std::string& text) {
  using OriPlugin::Localization::LocalizedUtil;
  if (text.empty()) CommonTip::Show(LocalizedUtil::t("WATCH_CHAT_PANEL_ON_SEND_CLICK"));
  else if (Engine::Utf8::Utf16Length(text) > static_cast<size_t>(Defines::ChatInputLimit))
    CommonTip::Show(LocalizedUtil::t("WATCH_CHAT_PANEL_ON_SEND_CLICK_1"));
  else return true;
  return false;
}

void WatchMsgItem::AddLine(const std::shared_ptr<Engine::Template>& line, Engine::GameObject& parent,
                           const OriPlugin::Data::Json::JObject& data, float& linesHeight) {
  if (!line) return;
  Engine::GameObject* object = line->Instantiate(parent.transform());
  object->SetActive(true);
  if (auto* item = object->GetComponent<WatchMsgItem>()) item->SetData(data);
  auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
  auto* column = dynamic_cast<Engine::RectTransform*>(parent.transform());
  if (!rect || !column) return;
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, -linesHeight});
  linesHeight += rect->SizeDelta().y;
  column->SetSizeDelta({column->SizeDelta().x, linesHeight});
}

}  // namespace Shell
