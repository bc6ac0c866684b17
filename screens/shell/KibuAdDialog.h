#pragma once
// The TV's house advert: its picture and the QR code of its link, and the
// button that claims its reward once. The close button appears after 3 s.
#include <functional>
#include <memory>

#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

class KibuAdInfo;
namespace Engine {
class Button;
class GameObject;
class RawImage;
}  // namespace Engine

namespace Shell {

class KibuAdDialog : public OriUI::UIBehaviour {
 public:
  using OnReward = std::function<void(bool)>;
  static constexpr float kBackDelay = 3;

  Engine::Ref<Engine::RawImage> img, QRCode;
  Engine::Ref<Engine::GameObject> goInstall, goView;
  Engine::Ref<Engine::Button> btnBack, btnReward;
  std::shared_ptr<KibuAdInfo> info;
  OnReward onReward;

  // Nothing without a current house advert.
  static void Show(OnReward onReward);
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void GetReward();
  void OnCloseClick();
  void ShowBackBtn();

 private:
  void ShowPictures();
  Engine::TaskHandle backStep_;
};

}  // namespace Shell
