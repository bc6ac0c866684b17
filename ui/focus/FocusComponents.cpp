/*
 * Binds type names and setting names to the focus and list components, so that a template can
 * create them and fill their fields. Register runs three steps: the root and the basic item, then
 * the kinds of item, then the scrolling parts. With this order the settings of FocusItem are
 * registered before the kinds, and some of the scrolling parts, inherit them.
 */
#include "ui/focus/FocusComponents.h"

#include <string>

#include "engine/ComponentFactory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/focus/FocusListItem.h"
#include "ui/focus/FocusMarkedItems.h"
#include "ui/focus/FocusScrollView.h"
#include "ui/lists/SimpleCellView.h"
#include "ui/lists/SimpleScroller.h"

namespace OriPlugin::Focus {

namespace {

using Engine::ComponentFactory;

// The strings are what templates refer to, apart from the C++ names: renaming a field leaves its
// setting intact, while changing a string breaks the templates that use it.
void RegisterItem() {
  ComponentFactory::Register<FocusRoot>("OriPlugin.Focus.FocusRoot")
      .Setting("PriorityLevel", &FocusRoot::PriorityLevel)
      .Setting("RootLayer", &FocusRoot::RootLayer);
  // Events and the registration state are left out, since they belong to a running item. isActive
  // goes through SetIsActive because the field is private, and as the setter is virtual a kind can
  // act on the template's value.
  ComponentFactory::Register<FocusItem>("OriPlugin.Focus.FocusItem")
      .Setting("ForceFirstFocus", &FocusItem::ForceFirstFocus)
      .Setting("FirstFocus", &FocusItem::FirstFocus)
      .Setting("TraceFirstFocus", &FocusItem::TraceFirstFocus)
      .Setting("Root", &FocusItem::Root)
      .Setting("Target", &FocusItem::Target)
      .Setting("OffsetPos", &FocusItem::OffsetPos)
      .Setting("ForceFocusPos", &FocusItem::ForceFocusPos)
      .Setting("IsShowEffect", &FocusItem::IsShowEffect)
      .Setting("UseLerpEffect", &FocusItem::UseLerpEffect)
      .Setting("IgnoreAlpha", &FocusItem::IgnoreAlpha)
      .Setting("DisWeight", &FocusItem::DisWeight)
      .Setting("AngleWeight", &FocusItem::AngleWeight)
      .Setting("RootWeight", &FocusItem::RootWeight)
      .Setting("Dot", &FocusItem::Dot)
      .Setting("DisableLeft", &FocusItem::DisableLeft)
      .Setting("Left", &FocusItem::Left)
      .Setting("DisableRight", &FocusItem::DisableRight)
      .Setting("Right", &FocusItem::Right)
      .Setting("DisableUp", &FocusItem::DisableUp)
      .Setting("Up", &FocusItem::Up)
      .Setting("DisableDown", &FocusItem::DisableDown)
      .Setting("Down", &FocusItem::Down)
      .Setting<bool>("isActive", [](FocusItem& item, bool on) { item.SetIsActive(on); });
}

// Starts the registration of a kind with the settings of FocusItem inherited, so the caller adds
// only what the kind brings: FocusItemPress names two settings and still takes Left, Dot and the
// others.
template <class T>
ComponentFactory::Registration<T> RegisterKind(const std::string& name) {
  return std::move(ComponentFactory::Register<T>(name).template Inherit<FocusItem>());
}

void RegisterKinds() {
  RegisterKind<FocusGuideItem>("OriPlugin.Focus.FocusGuideItem");
  RegisterKind<FocusInputItem>("OriPlugin.Focus.FocusInputItem").Setting("inputItem", &FocusInputItem::inputItem);
  RegisterKind<FocusItemMulti>("OriPlugin.Focus.FocusItemMulti")
      .Setting("Lefts", &FocusItemMulti::Lefts)
      .Setting("Rights", &FocusItemMulti::Rights)
      .Setting("Ups", &FocusItemMulti::Ups)
      .Setting("Downs", &FocusItemMulti::Downs);
  RegisterKind<FocusItemWithExcept>("OriPlugin.Focus.FocusItemWithExcept")
      .Setting("LeftExcept", &FocusItemWithExcept::LeftExcept)
      .Setting("RightExcept", &FocusItemWithExcept::RightExcept)
      .Setting("UpExcept", &FocusItemWithExcept::UpExcept)
      .Setting("DownExcept", &FocusItemWithExcept::DownExcept);
  // Only the two timings are settings; the isDown, isInvoking and isLoseFocus flags are public
  // too, but they change during a press.
  RegisterKind<FocusItemPress>("OriPlugin.Focus.FocusItemPress")
      .Setting("needWaitforSec", &FocusItemPress::needWaitforSec)
      .Setting("perSec", &FocusItemPress::perSec);
  // The types from here to the end of the function don't go through RegisterKind, so they inherit
  // no FocusItem settings; FocusCancelItem names a Root of its own.
  ComponentFactory::Register<FocusCancelItem>("OriPlugin.Focus.FocusCancelItem").Setting("Root", &FocusCancelItem::Root);
  ComponentFactory::Register<FocusShieldCancelItem>("OriPlugin.Focus.FocusShieldCancelItem");
  ComponentFactory::Register<FocusMenuItem>("OriPlugin.Focus.FocusMenuItem");
  ComponentFactory::Register<FocusHomeItem>("OriPlugin.Focus.FocusHomeItem");
  ComponentFactory::Register<DisableOnFocusable>("OriPlugin.Focus.DisableOnFocusable");
  ComponentFactory::Register<EnableOnFocusable>("OriPlugin.Focus.EnableOnFocusable");
}

void RegisterScrolling() {
  ComponentFactory::Register<FocusScrollViewFix>("OriPlugin.Focus.FocusScrollViewFix")
      .Setting("mRect", &FocusScrollViewFix::mRect);
  ComponentFactory::Register<FocusScrollViewItem>("OriPlugin.Focus.FocusScrollViewItem")
      .Setting("mRect", &FocusScrollViewItem::mRect)
      .Setting("mViewRect", &FocusScrollViewItem::mViewRect)
      .Setting("mView", &FocusScrollViewItem::mView)
      .Setting("mViewFix", &FocusScrollViewItem::mViewFix);
  RegisterKind<FocusScrollViewButton>("OriPlugin.Focus.FocusScrollViewButton")
      .Setting("mItem", &FocusScrollViewButton::mItem);
  // FocusListItem and SimpleCellView go by bare names, without the "OriPlugin.Focus." prefix, and
  // a template must spell them that way.
  RegisterKind<FocusListItem>("FocusListItem");
  // FocusFinger keeps its name and its setting in its own Register, so a new setting for it
  // belongs there.
  FocusFinger::Register();
  SimpleScroller::Register();
  ComponentFactory::Register<SimpleCellView>("SimpleCellView");
}

}  // namespace

void FocusComponents::Register() {
  RegisterItem();
  RegisterKinds();
  RegisterScrolling();
}

}  // namespace OriPlugin::Focus
