#pragma once
// The screen stack: pages fill the display, a page holds groups from bottom
// to top, a group holds the items one open call made, and an item is one
// template instance taken from the stack's own pool.
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIPool.h"

namespace OriUI {

class UIStack;

// A group that cannot be built (a template that loads nothing) or shown
// (show arguments that do not fit a screen's typed hook).
class UIStackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UIItem {
 public:
  UIItem(UITemplate templ, Engine::GameObject* instance);

  const UITemplate& Template() const { return template_; }
  Engine::GameObject* Instance() const { return instance_.Get(); }
  // The stack behaviours of the instance's root object when the item was made.
  const std::vector<Engine::Ref<IUIStackBehaviour>>& UiStackBehaviours() const { return behaviours_; }

  // OnUIShow, then the typed hook, behaviour by behaviour.
  void SendEnterStack(const UIArgs& args);
  void SendLeaveStack();
  void SendBeenOverlay();
  void SendDeOverlay();
  void SendBeenCover();
  void SendDeCover();

 private:
  friend class UIGroup;
  template <class Notice>
  void Send(Notice notice);

  UITemplate template_;
  Engine::Ref<Engine::GameObject> instance_;
  std::vector<Engine::Ref<IUIStackBehaviour>> behaviours_;
};

class UIGroup {
 public:
  UIGroup(UIStack& stack, const std::vector<UITemplate>& templates);
  ~UIGroup();
  UIGroup(const UIGroup&) = delete;
  UIGroup& operator=(const UIGroup&) = delete;

  UIStack* Stack() const { return stack_.Get(); }
  // The group's own object "Group", or none when the stack makes none.
  Engine::GameObject* gameObject() const { return object_.Get(); }
  const std::vector<UIItem>& Items() const { return items_; }

  void Spawn();
  void Despawn(bool destroy);
  void SendEnterStack(const UIArgs& args);
  void SendLeaveStack();
  void SendBeenOverlay();
  void SendDeOverlay();

 private:
  friend class UIStack;
  friend class UIPage;
  template <class Notice>
  void Send(Notice notice);
  void DestroyObject();

  Engine::Ref<UIStack> stack_;
  Engine::Ref<Engine::GameObject> object_;
  std::vector<UIItem> items_;
  bool overlaid_ = false;  // paused by a group laid over it
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

class UIPage {
 public:
  std::list<UIGroupPtr> Groups;  // bottom to top

  void SendBeenCover();
  void SendDeCover();
  void SetActive(bool active);

 private:
  friend class UIStack;
  bool covered_ = false;  // paused and hidden by a page above it
};

class UIStack : public UIPool {
 public:
  bool CreateGroupObject = true;
  std::vector<std::shared_ptr<UIPage>> Pages;  // the last one is the top

  UIGroupPtr Overlay(const std::vector<UITemplate>& templates, const UIArgs& args);
  UIGroupPtr Cover(const std::vector<UITemplate>& templates, bool destroyBefore, const UIArgs& args);
  void Back(bool destroy);
  void BackTo(const UIGroupPtr& group, bool destroy);

  UIItem TemplateToUIItem(const UITemplate& templ, Engine::GameObject* parent);
  virtual void OnUIGroupCreated(UIGroup&) {}

  // The topmost group of the top page, or none.
  UIGroupPtr TopGroup() const;
  bool Contains(const UIGroup& group) const;

 private:
  UIGroupPtr Build(const std::vector<UITemplate>& templates);
  void PauseTopGroup();
  void CoverTopPage();
  void Enter(const UIGroupPtr& group, const UIArgs& args);
  UIGroupPtr DetachTopGroup();
  void Close(const UIGroupPtr& group, bool destroy);
  void Settle();
};

}  // namespace OriUI
