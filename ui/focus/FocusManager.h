#pragma once
// The one focus manager of the process: the registered items by root, the
// focused item, the re-pick after every change of the lists, and the
// remote's keys. Created on first use of Ins on an object of its own that
// survives scene loads, together with the key poller.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusDirType.h"
#include "ui/focus/FocusItem.h"

namespace OriPlugin::Focus {

class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

class FocusManager : public Engine::Component {
 public:
  static FocusManager* Ins();
  // The manager when one exists; never creates one.
  static FocusManager* Existing() { return instance_.Get(); }

  std::function<void()> OnLoseFocus = [] {};
  std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
  std::vector<Engine::Ref<FocusCancelItem>> CancelItems;
  std::vector<Engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
  std::vector<Engine::Ref<FocusMenuItem>> MenuItems;
  std::vector<Engine::Ref<FocusHomeItem>> HomeItems;
  std::vector<std::string> FirstFocusItems;
  std::vector<FocusContainer> Containers;
  Engine::Ref<FocusItem> CurrentFocusItem;
  bool needUpdate = false;

  bool Enable() const { return enable_; }
  // Off to on switches the layer on.
  void SetEnable(bool enable);
  bool ClickEnable() const { return clickEnable_; }
  bool CanUpdate() const { return canUpdate; }
  void SetCanUpdate(bool canUpdate) { this->canUpdate = canUpdate; }

  void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
  void UnRegister(FocusRoot* root, FocusItem* item);
  void Focus(FocusItem* item);

  void AddFirstFocus(const std::string& key);
  void RemoveFirstFocus(const std::string& key);
  bool ContainsFirstFocus(const std::string& key) const;

  // Rebuilt at every read.
  std::optional<FocusItemList> CurrentFocusItems() const;
  FocusContainer* LastFocusContainer();
  std::optional<FocusItemList> LastFocusItems();

  void OnUpdateList() { needUpdate = CanUpdate(); }

 protected:
  void LateUpdate() override;

 private:
  void SwitchOn();
  void AttachKeys();
  void StartListRefresh();
  void Repick();
  FocusItem* Choose(const FocusItemList& list) const;
  FocusItemList ItemsOfLayer(int layer) const;
  FocusItemList ItemsOfRoot(const FocusRoot* root) const;

  void OnArrow(FocusDirType dir);
  void OnOkDown();
  void OnOkUp();
  // The cancel item Back acts on now, or none.
  FocusCancelItem* BackTarget();
  void OnBackDown();
  void OnBackUp();
  void OnMenu();
  void OnHome();

  bool enable_ = false;
  bool clickEnable_ = false;
  bool canUpdate = false;
  bool keysAttached_ = false;
  static inline Engine::Ref<FocusManager> instance_;
};

}  // namespace OriPlugin::Focus
