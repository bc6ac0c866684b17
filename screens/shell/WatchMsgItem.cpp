#include "screens/shell/WatchMsgItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shell/AvatarManager.h"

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

}  // namespace Shell
