#pragma once
// The recorded games of one player, opened from a profile or a follower row.
#include <memory>

#include "engine/Object.h"
#include "framework/json/JArray.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
}
class FullPlayerInfo;
class SimpleScroller;

namespace Match {

class HistoryDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<SimpleScroller> scroll;
  Engine::Ref<Engine::Button> closeBtn;
  // The last fetched history, kept between the fetch and the dialog's opening.
  static inline OriPlugin::Data::Json::JArray data = nullptr;

  // Fetches the player's history, then opens the dialog on it.
  static void Show(std::shared_ptr<FullPlayerInfo> playerInfo);

  void OnUIShow(const OriUI::UIArgs& args) override;

 private:
  void OnUIShowArgs(const std::shared_ptr<FullPlayerInfo>& playerInfo);
};

}  // namespace Match
