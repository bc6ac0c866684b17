#pragma once
// A control that the remote can focus: where it stands, which neighbour an
// arrow key reaches from it (explicit neighbours, per-direction blocks, or
// the scoring search over the focus list), and what focus and OK do to it.
// It registers itself with the manager two frames after it is enabled and
// leaves at once when it is disabled.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/focus/FocusDirType.h"
#include "ui/focus/FocusRoot.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace OriPlugin::Focus {

class FocusItem;
using FocusItemList = std::vector<FocusItem*>;

class FocusItem : public Engine::Component {
 public:
  bool ForceFirstFocus = false;  // a re-pick takes it before any other
  bool FirstFocus = false;       // preferred by a re-pick; set by a click, cleared by an arrow away
  bool TraceFirstFocus = false;  // remember the preference under the item's key too
  Engine::Ref<FocusRoot> Root;
  Engine::Ref<Engine::RectTransform> Target;
  Engine::Vector2 OffsetPos;
  Engine::Ref<Engine::RectTransform> ForceFocusPos;
  bool IsShowEffect = true;   // OK clicks it only when set
  bool UseLerpEffect = true;  // the highlight glides to it; false makes it jump once
  bool IgnoreAlpha = false;
  float DisWeight = 1;
  float AngleWeight = 1;
  float RootWeight = 0;
  float Dot = 0.2f;
  bool DisableLeft = false;
  Engine::Ref<FocusItem> Left;
  bool DisableRight = false;
  Engine::Ref<FocusItem> Right;
  bool DisableUp = false;
  Engine::Ref<FocusItem> Up;
  bool DisableDown = false;
  Engine::Ref<FocusItem> Down;
  Engine::Event<> OnLoseFocus;
  Engine::Event<> OnGetFocus;

  // Whether it can take the focus now.
  virtual bool IsActive() const;
  virtual void SetIsActive(bool active) { isActive = active; }

  // The item an arrow key reaches from here; itself when none.
  virtual FocusItem* Get(FocusDirType dir, const std::optional<FocusItemList>& list);
  // The best-scored candidate along dir, or none.
  virtual FocusItem* Search(Engine::Vector3 dir, const FocusItemList& list);
  virtual void OnFocused();
  virtual void OnLostFocuse();
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() { DoPointerClick(); }
  // Clicks the control as a tap would and makes it the preferred focus.
  virtual void DoPointerClick();
  virtual void FindRoot();
  // The centre of its rectangle (or of ForceFocusPos, unless ignorePos) plus OffsetPos.
  virtual Engine::Vector3 GetFocusPos(bool ignorePos) const;

  void HoldFirst();
  void ReleaseFirst();
  // The names of the hierarchy's root, the grandparent, the parent and the object.
  std::string EncodeString() const;

  // A click by the handler name "OnPointerClick" to every component of the
  // object that has one; none is required.
  static void SendClick(Engine::GameObject* target);
  static Engine::Vector3 DirVector(FocusDirType dir);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Steps of Get that the kinds change.
  virtual bool ReleasesOnNeighbour() const { return true; }
  // A neighbour from a per-direction list; none to go on with the search.
  virtual FocusItem* Listed(FocusDirType) { return nullptr; }
  // The candidates the search may reach along dir.
  virtual FocusItemList Reachable(FocusDirType, const FocusItemList& list) const { return list; }
  // Steps of Search that the kinds change.
  virtual float SearchThreshold() const { return Dot; }
  virtual float StraightBonus(const FocusItem& candidate, float d, float inv) const;

  bool IsSiblingOrChild(const FocusItem& candidate) const;

 private:
  bool Blocked(FocusDirType dir) const;
  FocusItem* Neighbour(FocusDirType dir) const;
  void StartRegistration();
  void CancelRegistration();

  bool isActive = true;
  Engine::TaskHandle registration_;
  uint64_t sceneLoaded_ = 0;
};

}  // namespace OriPlugin::Focus
