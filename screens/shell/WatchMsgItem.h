#pragma once
// One chat line of the spectators' chat and of a friend conversation: the
// text, the sender's avatar and, on other people's lines, the sender's name.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"

namespace Engine {
class GameObject;
class Image;
class Template;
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

  // A copy of the line template shown under parent, below the lines before
  // it (their height so far in linesHeight, which grows, and so does the
  // parent), and filled from data.
  // Whether a typed line may be sent; else a tip says why (nothing typed, or
  // more than the chat's limit).
  static bool Sendable(const std::string& text);
  static void AddLine(const std::shared_ptr<Engine::Template>& line, Engine::GameObject& parent,
                      const OriPlugin::Data::Json::JObject& data, float& linesHeight);
};

}  // namespace Shell
