#pragma once
// One chat line of the spectators' chat and of a friend conversation: the
// text, the sender's avatar and, on other people's lines, the sender's name.
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class WatchMsgItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> avatar;   // absent on time and system lines
  Engine::Ref<Engine::Text> msg;
  Engine::Ref<Engine::Text> nickname;  // absent on the own lines

  // "msg", "avatar" (an avatar number) and "user"."name".
  void SetData(const OriPlugin::Data::Json::JObject& data);
};

}  // namespace Shell
