/*
 * Runs the screen stack on top of the pool. Overlay adds a group to the top page, while Cover
 * hides that page and puts a new one above it. Both pause what is on top, build the group, attach
 * it and then send its show notices. Back and BackTo detach groups from the top, close them and
 * let Settle show and resume what is uncovered. Notices may call back into the stack, so the steps
 * read the top again after sending them.
 */
#include "ui/stack/UIStack.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace OriUI {

using Engine::GameObject;
using Engine::Ref;

namespace {
// The typed show hook: "OnUIShowArgs" of the behaviour's own class or a base,
// called with the show arguments spread over its parameters.
void CallShowHook(IUIStackBehaviour& behaviour, const UIArgs& args) {
  const auto object = Engine::Reflection::ObjectRef::Of(behaviour);
  if (!object) return;
  // The hook is optional: a behaviour without it is passed over, and only arguments that do not
  // fit raise an error, which makes Enter undo the show.
  const Engine::Reflection::BoundMethod hook = object.FindMethod("OnUIShowArgs");
  if (!hook) return;
  if (auto mismatch = hook.Invoke(args))
    throw UIStackError("OnUIShowArgs of " + object.Class()->Name() + ": " + mismatch->message);
}
}  // namespace

// --- UIItem

UIItem::UIItem(UITemplate templ, GameObject* instance) : template_(std::move(templ)), instance_(instance) {
  for (IUIStackBehaviour* behaviour : instance->GetComponents<IUIStackBehaviour>()) behaviours_.emplace_back(behaviour);
}

template <class Notice>
void UIItem::Send(Notice notice) {
  for (const Ref<IUIStackBehaviour>& behaviour : behaviours_)
    if (behaviour) notice(*behaviour);
}

// The Ref is tested twice because OnUIShow may destroy its own behaviour before the typed hook
// gets its turn.
void UIItem::SendEnterStack(const UIArgs& args) {
  for (const Ref<IUIStackBehaviour>& behaviour : behaviours_) {
    if (behaviour) behaviour->OnUIShow(args);
    if (behaviour) CallShowHook(*behaviour, args);
  }
}

void UIItem::SendLeaveStack() {
  Send([](IUIStackBehaviour& b) { b.OnUIClose(); });
}
void UIItem::SendBeenOverlay() {
  Send([](IUIStackBehaviour& b) { b.OnUIPause(false); });
}
void UIItem::SendDeOverlay() {
  Send([](IUIStackBehaviour& b) { b.OnUIResume(false); });
}
void UIItem::SendBeenCover() {
  Send([](IUIStackBehaviour& b) { b.OnUIPause(true); });
}
void UIItem::SendDeCover() {
  Send([](IUIStackBehaviour& b) { b.OnUIResume(true); });
}

// --- UIGroup

UIGroup::UIGroup(UIStack& stack, const std::vector<UITemplate>& templates) : stack_(&stack) {
  if (stack.CreateGroupObject) {
    GameObject* object = GameObject::Create<Engine::RectTransform>("Group");
    // Parented before any item is built, because the items are placed under this object as they
    // are spawned.
    object->transform()->SetParent(stack.transform(), false);
    static_cast<Engine::RectTransform*>(object->transform())->StretchOverParent();
    object_ = object;
  }
  try {
    for (const UITemplate& templ : templates) items_.push_back(stack.TemplateToUIItem(templ, object_.Get()));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the instances already made are
    // destroyed here, followed by the group object.
    Despawn(true);
    DestroyObject();
    throw;
  }
}

// Destroys no engine objects: dropping the last pointer to a group leaves its screens in place.
// Close, or the failure paths, must despawn them first.
UIGroup::~UIGroup() = default;

void UIGroup::Spawn() {
  UIStack* stack = stack_.Get();
  if (!stack) return;
  for (UIItem& item : items_) {
    GameObject* instance = stack->UIPool::Spawn(item.Template());
    if (GameObject* object = object_.Get()) instance->transform()->SetParent(object->transform(), true);
    item.instance_ = instance;
  }
}

void UIGroup::Despawn(bool destroy) {
  UIStack* stack = stack_.Get();
  if (!stack) return;
  for (const UIItem& item : items_) stack->Despawn(item.Instance(), destroy);
}

void UIGroup::DestroyObject() {
  if (GameObject* object = object_.Get()) Engine::Object::Destroy(object);
}

template <class Notice>
void UIGroup::Send(Notice notice) {
  for (UIItem& item : items_)
    if (item.Instance()) notice(item);
}

void UIGroup::SendEnterStack(const UIArgs& args) {
  Send([&](UIItem& i) { i.SendEnterStack(args); });
}
void UIGroup::SendLeaveStack() {
  Send([](UIItem& i) { i.SendLeaveStack(); });
}
void UIGroup::SendBeenOverlay() {
  Send([](UIItem& i) { i.SendBeenOverlay(); });
}
void UIGroup::SendDeOverlay() {
  Send([](UIItem& i) { i.SendDeOverlay(); });
}

// --- UIPage

// Page notices skip items whose instance is gone, like group notices: a
// screen destroyed behind the stack's back is never called.
void UIPage::SendBeenCover() {
  // Walks a copy of the list, since a notice may open or close groups on this page. The copied
  // pointers also keep a removed group alive until the loop ends.
  for (const UIGroupPtr& group : std::list<UIGroupPtr>(Groups))
    group->Send([](UIItem& i) { i.SendBeenCover(); });
}

void UIPage::SendDeCover() {
  for (const UIGroupPtr& group : std::list<UIGroupPtr>(Groups))
    group->Send([](UIItem& i) { i.SendDeCover(); });
}

void UIPage::SetActive(bool active) {
  for (const UIGroupPtr& group : Groups)
    for (const UIItem& item : group->Items())
      if (GameObject* instance = item.Instance()) instance->SetActive(active);
}

// --- UIStack
//
// Every operation leaves the stack consistent before it sends a notice, so a
// stack call made from inside a notice runs to its end on a whole stack and
// the outer operation goes on from what it finds. Pause marks (a group laid
// over, a page covered) keep every pause paired with exactly one resume.

UIGroupPtr UIStack::TopGroup() const {
  if (Pages.empty() || Pages.back()->Groups.empty()) return nullptr;
  return Pages.back()->Groups.back();
}

bool UIStack::Contains(const UIGroup& group) const {
  return std::any_of(Pages.begin(), Pages.end(), [&](const std::shared_ptr<UIPage>& page) {
    return std::any_of(page->Groups.begin(), page->Groups.end(),
                       [&](const UIGroupPtr& g) { return g.get() == &group; });
  });
}

UIItem UIStack::TemplateToUIItem(const UITemplate& templ, GameObject* parent) {
  if (!templ) throw UIStackError("a screen template is missing");
  GameObject* instance = UIPool::Spawn(templ);
  if (parent) instance->transform()->SetParent(parent->transform(), true);
  return UIItem(templ, instance);
}

// A group that cannot be built leaves the stack as it was before the call.
UIGroupPtr UIStack::Build(const std::vector<UITemplate>& templates) {
  try {
    auto group = std::make_shared<UIGroup>(*this, templates);
    try {
      // The group is complete here but on no page yet, so TopGroup and Contains do not see it. If
      // the hook throws, its instances have to be destroyed by hand.
      OnUIGroupCreated(*group);
    } catch (...) {
      group->Despawn(true);
      group->DestroyObject();
      throw;
    }
    return group;
  } catch (...) {
    // The caller paused or covered the top before building, and this undoes it.
    Settle();
    throw;
  }
}

// Loops because a pause notice may itself open a group, which then is the top and needs pausing
// too. The mark is set before the notice, so a nested call does not pause the same group twice.
void UIStack::PauseTopGroup() {
  for (UIGroupPtr top = TopGroup(); top && !top->overlaid_; top = TopGroup()) {
    top->overlaid_ = true;
    top->SendBeenOverlay();
  }
}

void UIStack::CoverTopPage() {
  while (!Pages.empty() && !Pages.back()->covered_) {
    std::shared_ptr<UIPage> page = Pages.back();
    page->covered_ = true;
    // Sent while the page is still active; hiding it comes after.
    page->SendBeenCover();
    page->SetActive(false);
  }
}

UIGroupPtr UIStack::Overlay(const std::vector<UITemplate>& templates, const UIArgs& args) {
  PauseTopGroup();
  UIGroupPtr group = Build(templates);
  if (Pages.empty()) Pages.push_back(std::make_shared<UIPage>());
  // Building runs spawn notices and the creation hook, which may have changed the top since the
  // first pause. If nothing changed, the mark is already set and this does nothing.
  PauseTopGroup();
  Pages.back()->Groups.push_back(group);
  Enter(group, args);
  return group;
}

UIGroupPtr UIStack::Cover(const std::vector<UITemplate>& templates, bool, const UIArgs& args) {
  CoverTopPage();
  UIGroupPtr group = Build(templates);
  // Repeated for pages that appeared during the build, so that the new page goes above a covered
  // one.
  CoverTopPage();
  auto page = std::make_shared<UIPage>();
  page->Groups.push_back(group);
  Pages.push_back(page);
  Enter(group, args);
  return group;
}

// A group whose show fails is closed again and the stack resumes as before.
void UIStack::Enter(const UIGroupPtr& group, const UIArgs& args) {
  try {
    group->SendEnterStack(args);
  } catch (...) {
    // Searches every page, because notices sent during the show may have put other groups or pages
    // above this one.
    for (const std::shared_ptr<UIPage>& page : Pages) page->Groups.remove(group);
    std::erase_if(Pages, [](const std::shared_ptr<UIPage>& page) { return page->Groups.empty(); });
    // Closed only once it is off the stack. Every item with a live instance gets OnUIClose, even
    // one the failed show never reached.
    Close(group, true);
    Settle();
    throw;
  }
}

UIGroupPtr UIStack::DetachTopGroup() {
  while (!Pages.empty() && Pages.back()->Groups.empty()) Pages.pop_back();
  if (Pages.empty()) return nullptr;
  std::shared_ptr<UIPage> page = Pages.back();
  UIGroupPtr group = page->Groups.back();
  page->Groups.pop_back();
  // An emptied page goes at once, so the back of Pages is the page to uncover next.
  if (page->Groups.empty()) Pages.pop_back();
  return group;
}

// The order matters: screens hear OnUIClose while still in place, and Despawn moves kept instances
// under the pool's object before the group object is destroyed, which would otherwise take them
// with it.
void UIStack::Close(const UIGroupPtr& group, bool destroy) {
  if (!group) return;
  group->SendLeaveStack();
  group->Despawn(destroy);
  group->DestroyObject();
}

// Shows and resumes whatever is on top now.
void UIStack::Settle() {
  if (Pages.empty()) return;
  std::shared_ptr<UIPage> page = Pages.back();
  if (page->covered_) {
    page->covered_ = false;
    page->SetActive(true);
    // Reaches all groups of the page, including those still overlaid. With A and B overlaid on one
    // page and C covering it, closing C sends OnUIResume(true) to A and B; A gets its
    // OnUIResume(false) only when B closes.
    page->SendDeCover();
  }
  // The resume notice may have changed the stack. If another page is on top now, the call that put
  // it there has dealt with it.
  if (Pages.empty() || Pages.back() != page) return;
  UIGroupPtr top = TopGroup();
  if (top && top->overlaid_) {
    top->overlaid_ = false;
    top->SendDeOverlay();
  }
}

void UIStack::Back(bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("没有任何界面可以回退");
    return;
  }
  Close(DetachTopGroup(), destroy);
  Settle();
}

// Closes groups from the top until the given one is on top, and resumes only once at the end, so
// groups closed on the way are never resumed. A null group, or one not on the stack, closes
// everything.
void UIStack::BackTo(const UIGroupPtr& group, bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("fail");
    return;
  }
  while (!Pages.empty() && TopGroup() != group) Close(DetachTopGroup(), destroy);
  Settle();
}

}  // namespace OriUI
