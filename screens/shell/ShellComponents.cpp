#include "screens/shell/ShellComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/AutoSetActive.h"
#include "screens/shell/BatteryIcon.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/FriendListItem.h"
#include "screens/shell/FullScreen.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/NetworkStateIcon.h"
#include "screens/shell/NotOpenTip.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/ScreenFit.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/ShellSeats.h"
#include "screens/shell/ShowByFunc.h"
#include "screens/shell/SmallNotice.h"
#include "screens/shell/SmallNoticeItem.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeLabel.h"
#include "screens/shell/TweenOnUIShow.h"
#include "screens/shell/UIFadeIn.h"
#include "screens/shell/WaitTip.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

namespace {

void RegisterWidgets() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<TabBtn>("OriUI.TabBtn")
      .Setting("activeNode", &TabBtn::activeNode)
      .Setting("disactiveNode", &TabBtn::disactiveNode)
      .Setting("contents", &TabBtn::contents)
      .Setting("customArg", &TabBtn::customArg)
      .Setting("toggle", &TabBtn::toggle);
  ComponentFactory::Register<RedPoint>("OriUI.RedPoint").Setting("text", &RedPoint::text);
  ComponentFactory::Register<NetworkStateIcon>("OriUI.NetworkStateIcon").Setting("icons", &NetworkStateIcon::icons);
  ComponentFactory::Register<TimeLabel>("OriUI.TimeLabel");
  ComponentFactory::Register<BatteryIcon>("OriUI.BatteryIcon").Setting("slider", &BatteryIcon::slider);
  ComponentFactory::Register<NotOpenTip>("OriUI.NotOpenTip");
  ComponentFactory::Register<AutoSetActive>("OriUI.AutoSetActive");
  ComponentFactory::Register<ShowByFunc>("OriUI.ShowByFunc")
      .Setting("InvokeTarget", &ShowByFunc::InvokeTarget)
      .Setting("FuncName", &ShowByFunc::FuncName)
      .Setting("Show", &ShowByFunc::Show)
      .Setting("Targets", &ShowByFunc::Targets);
  ComponentFactory::Register<SmallNotice>("OriUI.SmallNotice").Setting("Content", &SmallNotice::Content);
  ComponentFactory::Register<SmallNoticeItem>("OriUI.SmallNoticeItem");
}

void RegisterScreenFit() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<ScreenFit>("OriUI.ScreenFit")
      .Setting("Canvas", &ScreenFit::Canvas)
      .Setting("Tall", &ScreenFit::Tall)
      .Setting("Wide", &ScreenFit::Wide)
      .Setting("BottomMargin", &ScreenFit::BottomMargin)
      .Setting("GameArea", &ScreenFit::GameArea)
      .Setting("SafeArea", &ScreenFit::SafeArea)
      .Setting("LeftEdge", &ScreenFit::LeftEdge)
      .Setting("RightEdge", &ScreenFit::RightEdge)
      .Setting("TopEdge", &ScreenFit::TopEdge)
      .Setting("BottomEdge", &ScreenFit::BottomEdge);
  ComponentFactory::Register<FullScreen>("OriUI.FullScreen")
      .Setting("ExtendToTop", &FullScreen::ExtendToTop)
      .Setting("ExtendToBottom", &FullScreen::ExtendToBottom)
      .Setting("ExtendToLeft", &FullScreen::ExtendToLeft)
      .Setting("ExtendToRight", &FullScreen::ExtendToRight);
}

}  // namespace

void RegisterShellComponents() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<ModMenu>("OriUI.ModMenu");
  ComponentFactory::Register<ModTip>("OriUI.ModTip");
  ComponentFactory::Register<ShellSeats>("OriUI.ShellSeats");
  ComponentFactory::Register<CommonTip>("OriUI.CommonTip").Setting("Content", &CommonTip::Content);
  ComponentFactory::Register<WaitTip>("OriUI.WaitTip");
  ComponentFactory::Register<Black>("OriUI.Black");
  ComponentFactory::Register<CommonDialog>("OriUI.CommonDialog")
      .Setting("TitleText", &CommonDialog::TitleText)
      .Setting("ContentText", &CommonDialog::ContentText)
      .Setting("ConfirmText", &CommonDialog::ConfirmText)
      .Setting("CancelText", &CommonDialog::CancelText)
      .Setting("BtnConfirm", &CommonDialog::BtnConfirm)
      .Setting("BtnCancel", &CommonDialog::BtnCancel);
  ComponentFactory::Register<ConnectDialog>("OriUI.ConnectDialog");
  ComponentFactory::Register<UIFadeIn>("OriUI.UIFadeIn").Setting("onlyOnResume", &UIFadeIn::onlyOnResume);
  ComponentFactory::Register<TweenOnUIShow>("OriUI.TweenOnUIShow");
  ComponentFactory::Register<LoadingItem>("OriUI.LoadingItem").Setting("Text", &LoadingItem::Text);
  RegisterWidgets();
  RegisterScreenFit();
  SimpleScroller::Register();  // the social pages' lists
  FriendBoard::Register();
  FriendListItem::Register();
  RegisterSearchNodes();
  ChatListBoard::Register();
  FriendChatBoard::Register();
  FollowBoard::Register();
  InformDialog::Register();
}

}  // namespace Shell
