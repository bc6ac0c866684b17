/*
 * Tells ComponentFactory about the shell's components, so that templates can name them and fill
 * their fields. RegisterShellComponents is the one entry point: it registers the menu, tip and
 * common dialog types itself, runs the grouped helpers, then calls the registrations kept beside
 * their own classes. Each Setting joins a template's string to a member, and the compiler checks
 * the member but not the string. A new field needs its own Setting before a template can fill it
 * this way.
 */
#include "screens/shell/ShellComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/ADDialog.h"
#include "screens/shell/AtlasLoader.h"
#include "screens/shell/AutoSetActive.h"
#include "screens/shell/BatteryIcon.h"
#include "screens/shell/Black.h"
#include "screens/shell/CanvasFit.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/FriendListItem.h"
#include "screens/shell/FullScreen.h"
#include "screens/shell/GuideBtnShow.h"
#include "screens/shell/GuideMobileDialog.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/KBPassUI.h"
#include "screens/shell/KibuAdDialog.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/MainBGManager.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/MenuBackBtn.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/NetworkStateIcon.h"
#include "screens/shell/NotOpenTip.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/PostDialog.h"
#include "screens/shell/ProfileComponents.h"
#include "screens/shell/QRCodeDialog.h"
#include "screens/shell/QuitGameInAndorid.h"
#include "screens/shell/RankDialog.h"
#include "screens/shell/RankListItem.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/RedeemCodeDialog.h"
#include "screens/shell/ReportDialog.h"
#include "screens/shell/ScoreRuleDialog.h"
#include "screens/shell/ScreenFit.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/SettingsComponents.h"
#include "screens/shell/ShellSeats.h"
#include "screens/shell/ShowByFunc.h"
#include "screens/shell/ShowFloatAD.h"
#include "screens/shell/ShowNativeAD.h"
#include "screens/shell/SmallNotice.h"
#include "screens/shell/SmallNoticeItem.h"
#include "screens/shell/StoreBoard.h"
#include "screens/shell/StoreDialog.h"
#include "screens/shell/StoreItem.h"
#include "screens/shell/StoreListItem.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeLabel.h"
#include "screens/shell/TopPanel.h"
#include "screens/shell/TweenOnUIShow.h"
#include "screens/shell/UIFadeIn.h"
#include "screens/shell/WaitTip.h"
#include "screens/shell/WatchAdDialog.h"
#include "ui/focus/FocusComponents.h"
#include "ui/lists/SimpleScroller.h"
#include "ui/tween/TweenComponents.h"
#include "ui/tween/TweenRotation.h"

namespace Shell {

namespace {

// Components without a Setting, such as TimeLabel and NotOpenTip, are registered by name alone and
// take no values here.
void RegisterWidgets() {
  using Engine::ComponentFactory;
  // The string keeps the field's spelling, disactiveNode; a template has to use the same one.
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
  // Canvas, GameArea and the four edges are required: ScreenFit's Check keeps returning false
  // while one is unset, and Update makes no fit. SafeArea may be left out, which skips only the
  // safe-area step. Tall and Wide replace the defaults 1125 x 2436 and 3 x 4, and Tall's height to
  // width must not fall below Wide's; by default that is 2.17 against 1.33.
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

// The first three calls set up what the menu needs before its own types are registered. They are
// prerequisites, not menu parts, so moving MainBoard or TopPanel elsewhere means taking them
// along.
void RegisterMenu() {
  using Engine::ComponentFactory;
  OriUI::RegisterTweenComponents();  // the free-coins entry turns with a tween
  OriPlugin::Focus::FocusComponents::Register();  // the entries take the remote's focus
  AtlasLoader::Init();  // the top panel's stone comes from a late-bound atlas
  // A template supplies the buttons only; which screen a name leads to is decided in the table of
  // ScreenRoutes and by its Register.
  ComponentFactory::Register<MainBoard>("OriUI.MainBoard")
      .Setting("newMsg", &MainBoard::newMsg)
      .Setting("goGuide", &MainBoard::goGuide)
      .Setting("goStoreAD", &MainBoard::goStoreAD)
      .Setting("Tip", &MainBoard::Tip)
      .Setting("txtADTime", &MainBoard::txtADTime)
      .Setting("tweenRotation", &MainBoard::tweenRotation)
      .Setting("btnOnline", &MainBoard::btnOnline)
      .Setting("btnFriend", &MainBoard::btnFriend)
      .Setting("btnFollow", &MainBoard::btnFollow)
      .Setting("btnBook", &MainBoard::btnBook)
      .Setting("btnLocalGame", &MainBoard::btnLocalGame)
      .Setting("btnEndGame", &MainBoard::btnEndGame)
      .Setting("btnSetting", &MainBoard::btnSetting)
      .Setting("btnStore", &MainBoard::btnStore)
      .Setting("btnGuideMobile", &MainBoard::btnGuideMobile)
      .Setting("btnStoreAD", &MainBoard::btnStoreAD)
      .Setting("btnAD", &MainBoard::btnAD);
  ComponentFactory::Register<MainBGManager>("OriUI.MainBGManager")
      .Setting("flower", &MainBGManager::flower)
      .Setting("word", &MainBGManager::word)
      .Setting("hide", &MainBGManager::hide);
  ComponentFactory::Register<GuideBtnShow>("OriUI.GuideBtnShow").Setting("childObj", &GuideBtnShow::childObj);
  // ScreenRoutes opens this dialog by the route name GuideMobileDialog. That name is separate from
  // the component name registered here, and changing one does not change the other.
  ComponentFactory::Register<GuideMobileDialog>("OriUI.GuideMobileDialog")
      .Setting("imgQRCode", &GuideMobileDialog::imgQRCode);
  ComponentFactory::Register<TopPanel>("OriUI.TopPanel")
      .Setting("player", &TopPanel::player)
      .Setting("coinCountText", &TopPanel::coinCountText)
      .Setting("bambooCountText", &TopPanel::bambooCountText)
      .Setting("coinNode", &TopPanel::coinNode)
      .Setting("redPoint", &TopPanel::redPoint)
      .Setting("btnAddBeans", &TopPanel::btnAddBeans);
  ComponentFactory::Register<MenuBackBtn>("OriUI.MenuBackBtn")
      .Setting("destroy", &MenuBackBtn::destroy)
      .Setting("dontRespondToEscapeKey", &MenuBackBtn::dontRespondToEscapeKey);
  // Class and string share the spelling Andorid. The string is what a template has to carry, so
  // changing it here alone would part the two.
  ComponentFactory::Register<QuitGameInAndorid>("OriUI.QuitGameInAndorid");
  ComponentFactory::Register<CanvasFit>("OriUI.CanvasFit");
}

// StoreItem and StoreListItem are separate types with different setting names: goFirstCharge and
// txtMoney in one, firstPayObj and goodsMoney in the other. A template made for one cannot serve
// the other by swapping the component name alone.
void RegisterStore() {
  using Engine::ComponentFactory;
  // Needed beyond the store as well: SearchNode_TV holds a SimpleScroller, and RegisterSearchNodes
  // does not register that type itself.
  SimpleScroller::Register();
  ComponentFactory::Register<StoreDialog>("OriUI.StoreDialog")
      .Setting("Scroller", &StoreDialog::Scroller)
      .Setting("BtnClose", &StoreDialog::BtnClose);
  ComponentFactory::Register<StoreBoard>("OriUI.StoreBoard")
      .Setting("Scroller", &StoreBoard::Scroller)
      .Setting("txtCoins", &StoreBoard::txtCoins)
      .Setting("BtnClose", &StoreBoard::BtnClose);
  ComponentFactory::Register<StoreItem>("OriUI.StoreItem")
      .Setting("goFirstCharge", &StoreItem::goFirstCharge)
      .Setting("goPlay", &StoreItem::goPlay)
      .Setting("txtGoodName", &StoreItem::txtGoodName)
      .Setting("txtDaily", &StoreItem::txtDaily)
      .Setting("txtMoney", &StoreItem::txtMoney)
      .Setting("imgGood", &StoreItem::imgGood)
      .Setting("btnBuy", &StoreItem::btnBuy);
  ComponentFactory::Register<StoreListItem>("OriUI.StoreListItem")
      .Setting("goodsName", &StoreListItem::goodsName)
      .Setting("goodsDes", &StoreListItem::goodsDes)
      .Setting("goodsMoney", &StoreListItem::goodsMoney)
      .Setting("flagText", &StoreListItem::flagText)
      .Setting("goodsSprite", &StoreListItem::goodsSprite)
      .Setting("firstPayObj", &StoreListItem::firstPayObj)
      .Setting("firstPayFlag", &StoreListItem::firstPayFlag)
      .Setting("btnBuy", &StoreListItem::btnBuy);
  ComponentFactory::Register<RedeemCodeDialog>("OriUI.RedeemCodeDialog")
      .Setting("editBox", &RedeemCodeDialog::editBox)
      .Setting("BtnConfirm", &RedeemCodeDialog::BtnConfirm)
      .Setting("BtnClose", &RedeemCodeDialog::BtnClose);
}

void RegisterAdverts() {
  using Engine::ComponentFactory;
  // Both components name their field rectAD, yet each Setting binds to its own class's member, so
  // the two are set independently.
  ComponentFactory::Register<ShowFloatAD>("OriUI.ShowFloatAD").Setting("rectAD", &ShowFloatAD::rectAD);
  ComponentFactory::Register<ShowNativeAD>("OriUI.ShowNativeAD").Setting("rectAD", &ShowNativeAD::rectAD);
  // SmallNotice is a field of the dialog here, not the OriUI.SmallNotice component that
  // RegisterWidgets registers.
  ComponentFactory::Register<ADDialog>("OriUI.ADDialog")
      .Setting("SmallNotice", &ADDialog::SmallNotice)
      .Setting("BtnClose", &ADDialog::BtnClose);
  ComponentFactory::Register<KibuAdDialog>("OriUI.KibuAdDialog")
      .Setting("img", &KibuAdDialog::img)
      .Setting("QRCode", &KibuAdDialog::QRCode)
      .Setting("goInstall", &KibuAdDialog::goInstall)
      .Setting("goView", &KibuAdDialog::goView)
      .Setting("btnBack", &KibuAdDialog::btnBack)
      .Setting("btnReward", &KibuAdDialog::btnReward);
  // Has the same setting names as CommonDialog except TitleText, which is missing here. The two
  // lists are separate, so a setting added to one does not reach the other.
  ComponentFactory::Register<WatchAdDialog>("OriUI.WatchAdDialog")
      .Setting("ContentText", &WatchAdDialog::ContentText)
      .Setting("ConfirmText", &WatchAdDialog::ConfirmText)
      .Setting("CancelText", &WatchAdDialog::CancelText)
      .Setting("BtnConfirm", &WatchAdDialog::BtnConfirm)
      .Setting("BtnCancel", &WatchAdDialog::BtnCancel);
}

// All four dialogs take a BtnClose, but only ReportDialog and InformDialog also take a BtnConfirm.
void RegisterReports() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<QRCodeDialog>("OriUI.QRCodeDialog")
      .Setting("imgQRCode", &QRCodeDialog::imgQRCode)
      .Setting("BtnClose", &QRCodeDialog::BtnClose);
  ComponentFactory::Register<ReportDialog>("OriUI.ReportDialog")
      .Setting("editBox", &ReportDialog::editBox)
      .Setting("BtnConfirm", &ReportDialog::BtnConfirm)
      .Setting("BtnClose", &ReportDialog::BtnClose);
  ComponentFactory::Register<PostDialog>("OriUI.PostDialog")
      .Setting("postContentLabel", &PostDialog::postContentLabel)
      .Setting("BtnClose", &PostDialog::BtnClose);
  ComponentFactory::Register<InformDialog>("OriUI.InformDialog")
      .Setting("toggleGroup", &InformDialog::toggleGroup)
      .Setting("BtnConfirm", &InformDialog::BtnConfirm)
      .Setting("BtnClose", &InformDialog::BtnClose);
}

// Registers the many fields of KBPassUI in loops, grouped by field type. A pointer to member
// carries the type of its field, so one list can hold only fields of a single type; a field of
// another type placed in it does not compile.
void RegisterAccount() {
  using Engine::ComponentFactory;
  // Kept in a variable so that the loops and the last chain add their settings to the same
  // registration.
  auto dialog = ComponentFactory::Register<KBPassUI>("OriUI.KBPassUI");
  // Only the first entry is written as std::pair: it fixes the element type of the list, and the
  // plain braces after it are converted to that type. Whichever entry comes first has to be
  // spelled out if the order changes. goFindPasswordButton belongs in this list despite its name,
  // as it has the type of the other go fields.
  for (auto [name, field] : {std::pair{"goUserAgreement", &KBPassUI::goUserAgreement}, {"goLogin", &KBPassUI::goLogin},
                             {"goRegister", &KBPassUI::goRegister}, {"goFindPassword", &KBPassUI::goFindPassword},
                             {"goBindCard", &KBPassUI::goBindCard},
                             {"goFindPasswordButton", &KBPassUI::goFindPasswordButton},
                             {"goArgeementTip", &KBPassUI::goArgeementTip}})
    dialog.Setting(name, field);
  // String and member stand side by side but are not checked against each other: pairing
  // "inpRegisterCheck" with &KBPassUI::inpRegisterPassword would still compile, since both members
  // have the same type.
  for (auto [name, field] :
       {std::pair{"inpLoginUserName", &KBPassUI::inpLoginUserName}, {"inpLoginPassword", &KBPassUI::inpLoginPassword},
        {"inpRegisterUserName", &KBPassUI::inpRegisterUserName},
        {"inpRegisterPassword", &KBPassUI::inpRegisterPassword}, {"inpRegisterCheck", &KBPassUI::inpRegisterCheck},
        {"inpCardName", &KBPassUI::inpCardName}, {"inpCardID", &KBPassUI::inpCardID}})
    dialog.Setting(name, field);
  // A button added to KBPassUI goes into this list as one more pair; without it the template's
  // value has no setting to arrive through.
  for (auto [name, field] :
       {std::pair{"btnLogin", &KBPassUI::btnLogin}, {"btnQuickLogin", &KBPassUI::btnQuickLogin},
        {"btnToRegister", &KBPassUI::btnToRegister}, {"btnFindPassword", &KBPassUI::btnFindPassword},
        {"btnRegister", &KBPassUI::btnRegister}, {"btnToLogin", &KBPassUI::btnToLogin},
        {"btnUserAgreement", &KBPassUI::btnUserAgreement}, {"btnBindCard", &KBPassUI::btnBindCard},
        {"btnFindPasswordBack", &KBPassUI::btnFindPasswordBack}, {"btnReadAgreement", &KBPassUI::btnReadAgreement},
        {"btnAgree", &KBPassUI::btnAgree}, {"btnDisagree", &KBPassUI::btnDisagree}, {"btnClose", &KBPassUI::btnClose}})
    dialog.Setting(name, field);
  dialog.Setting("imgQRCode", &KBPassUI::imgQRCode).Setting("txtTip", &KBPassUI::txtTip);
  // Runs last, when KBPassUI and all the settings above are registered.
  KBPassUI::Hook();
}

void RegisterRankings() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<RankDialog>("OriUI.RankDialog")
      .Setting("scroll", &RankDialog::scroll)
      .Setting("loading", &RankDialog::loading)
      .Setting("tabBtns", &RankDialog::tabBtns)
      .Setting("myRankListItem", &RankDialog::myRankListItem)
      .Setting("btnClose", &RankDialog::btnClose);
  // The setting player exists in TopPanel too: setting names need to be unique only within one
  // component.
  ComponentFactory::Register<RankListItem>("OriUI.RankListItem")
      .Setting("spriteFrames", &RankListItem::spriteFrames)
      .Setting("crown", &RankListItem::crown)
      .Setting("notCrownNode", &RankListItem::notCrownNode)
      .Setting("noRank", &RankListItem::noRank)
      .Setting("rankNumLabel", &RankListItem::rankNumLabel)
      .Setting("player", &RankListItem::player)
      .Setting("rateLabel", &RankListItem::rateLabel)
      .Setting("scoreLabel", &RankListItem::scoreLabel)
      .Setting("button", &RankListItem::button);
  ComponentFactory::Register<ScoreRuleDialog>("OriUI.ScoreRuleDialog")
      .Setting("rowTemplate", &ScoreRuleDialog::rowTemplate)
      .Setting("content", &ScoreRuleDialog::content)
      .Setting("contentLabel", &ScoreRuleDialog::contentLabel)
      .Setting("titleLabel", &ScoreRuleDialog::titleLabel)
      .Setting("btnClose", &ScoreRuleDialog::btnClose);
}

}  // namespace

// Has to run before a template that names one of these components is built, as a name is tied to
// its class only by the Register call. Every component name given in this file begins with
// "OriUI.", and a template has to carry it with that prefix.
void RegisterShellComponents() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<ModMenu>("OriUI.ModMenu");
  ComponentFactory::Register<ModTip>("OriUI.ModTip");
  ComponentFactory::Register<ShellSeats>("OriUI.ShellSeats");
  // ScreenRoutes answers with this tip for a screen that has no opener, and the search panel uses
  // it for its messages.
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
  // The eight calls from here to RegisterRankings go to the helpers in the unnamed namespace
  // above; a new helper takes effect only once it is called here.
  RegisterWidgets();
  RegisterScreenFit();
  RegisterMenu();
  RegisterStore();
  RegisterAdverts();
  RegisterReports();
  RegisterAccount();
  RegisterRankings();
  // Brings in the sound root and its players too, not just the settings dialogs, so dropping this
  // call would also leave AudioManager unregistered here.
  RegisterSettingsComponents();
  // FriendBoard and the calls after it keep their setting lists with their own classes, so a field
  // added to one of them is registered there and not in this function.
  FriendBoard::Register();
  FriendListItem::Register();
  RegisterSearchNodes();
  ChatListBoard::Register();
  FriendChatBoard::Register();
  FollowBoard::Register();
  RegisterProfileComponents();
}

}  // namespace Shell
