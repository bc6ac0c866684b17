/*
 * Builds one point per map slot, gives each the level of its number and moves the map so that the
 * current level comes into view. Show passes the chapter through the screen stack to OnUIShow,
 * which makes the points the first time and only refreshes them later. Awake sets contentScale,
 * which the scroll needs to turn segment positions into positions on the scaled map. The order of
 * the list is the level order, and both refreshing and scrolling rely on it.
 */
#include "screens/match/EndGameMapBoard.h"

#include <algorithm>
#include <any>
#include <cstdlib>

#include "core/EndGameChapter.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/match/EndGameMapPoint.h"
#include "screens/match/GameAreaSize.h"
#include "screens/shell/ModMenu.h"
#include "ui/focus/FocusItem.h"
#include "ui/stack/UIStack.h"

namespace Match {

namespace {
constexpr Engine::Vector3 kPointInSlot{0, 50, 0};
}

void EndGameMapBoard::Show(std::shared_ptr<EndGameChapter> chapter, const std::string& title) {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Cover(UINames, false, {std::move(chapter), title});
}

// "Seg_12" gives 12, and "Seg_" gives 0 because atoi finds no digits.
int EndGameMapBoard::TrailingNumber(const std::string& name) {
  const size_t cut = name.rfind('_');
  return cut == std::string::npos ? 0 : std::atoi(name.c_str() + cut + 1);
}

void EndGameMapBoard::Awake() {
  // A map without width would make the division below fail, so the scale then keeps its previous
  // value. With an area 1080 wide and a map 720 wide the scale is 1.5.
  if (!mapContent || mapContent->rect().width <= 0) return;
  contentScale = GameAreaSize(*transform()).x / mapContent->rect().width;
  mapContent->SetLocalScale({contentScale, contentScale, 1});
}

void EndGameMapBoard::OnUIShow(const OriUI::UIArgs& args) {
  if (args.empty()) throw OriUI::UIStackError("the level map takes its chapter");
  // The cast needs exactly this shared_ptr type in the first argument; any other type throws
  // std::bad_any_cast.
  chapter = std::any_cast<std::shared_ptr<EndGameChapter>>(args[0]);
  if (!chapter || !mapContent) return;
  if (list.empty()) MakePoints();
  else RefreshPoints();
  ScrollToCurLevel();
}

void EndGameMapBoard::OnUIResume(bool) {
  // The current level may have moved on while the map was covered, so flags and scroll are worked
  // out again from the kept chapter.
  if (!chapter || !mapContent) return;
  RefreshPoints();
  ScrollToCurLevel();
}

// Level numbers run from the last segment to the first, slots in order.
void EndGameMapBoard::MakePoints() {
  // With three segments of four slots, the last child holds levels 1 to 4, the middle one 5 to 8
  // and the first 9 to 12.
  for (int s = mapContent->ChildCount() - 1; s >= 0; --s) {
    const Engine::Transform* segment = mapContent->GetChild(s);
    for (int k = 0; k < segment->ChildCount(); ++k) {
      Engine::GameObject* object = mapPoint ? mapPoint->Instantiate(segment->GetChild(k)) : nullptr;
      if (!object) return;
      object->transform()->SetLocalPosition(kPointInSlot);
      object->transform()->SetLocalScale(Engine::Vector3::One());
      object->SetActive(true);
      list.emplace_back(object->GetComponent<EndGameMapPoint>());
    }
  }
  RefreshPoints();
}

void EndGameMapBoard::RefreshPoints() {
  const int cur = chapter->CurrentIndex();
  for (size_t i = 0; i < list.size(); ++i) {
    EndGameMapPoint* point = list[i].Get();
    // A missing point is skipped but keeps its place, so the numbers of the points after it don't
    // shift.
    if (!point) continue;
    point->level = chapter->GetLevel(static_cast<int>(i) + 1);
    // The slot is switched, not just the point, so whatever else stands in the slot hides with it.
    point->transform()->Parent()->gameObject()->SetActive(point->level != nullptr);
    point->RefreshByCurIndex(cur);
  }
}

void EndGameMapBoard::ScrollToCurLevel() {
  // Limits the target to an existing level and point: current 21 in a chapter of 20 scrolls to 20,
  // and anything below 1 leaves the map where it is.
  const int n = std::min({chapter->CurrentIndex(), chapter->MaxIndex(), static_cast<int>(list.size())});
  EndGameMapPoint* point = n >= 1 ? list[static_cast<size_t>(n - 1)].Get() : nullptr;
  if (!point) return;
  Engine::Transform* slot = point->transform()->Parent();
  const auto* segment = dynamic_cast<const Engine::RectTransform*>(slot->Parent());
  if (!segment) return;
  targetY = -(segment->AnchoredPosition().y * contentScale);
  MarkFirstFocus(*slot);
  const int k = slot->GetSiblingIndex();
  const float h = GameAreaSize(*transform()).y;
  if (contentScale > 1.7f) {
    // A segment name without a number gives 0 and so counts as a fourth one. At a height of 1000,
    // slot 3 of another segment moves the target down by 3 * 0.2 * 1000 = 600, slot 4 of a fourth
    // one by 1600.
    const bool fourth = TrailingNumber(segment->gameObject()->Name()) % 4 == 0;
    if (!fourth && k >= 3) targetY -= k * 0.2f * h;
    if (fourth && k >= 4) targetY -= k * 0.4f * h;
  } else if (k > 4 && contentScale > 1.1f) {
    targetY -= 0.5f * h;
  }
  mapContent->SetAnchoredPosition({mapContent->AnchoredPosition().x, targetY});
}

// The remote starts on the current level's slot, and on no other.
void EndGameMapBoard::MarkFirstFocus(const Engine::Transform& slot) {
  using OriPlugin::Focus::FocusItem;
  // The whole list is walked so that the mark of an earlier current level is cleared too.
  for (const auto& point : list)
    if (auto* focus = point ? point->transform()->Parent()->gameObject()->GetComponent<FocusItem>() : nullptr)
      focus->FirstFocus = point->transform()->Parent() == &slot;
}

void EndGameMapBoard::Register() {
  Engine::ComponentFactory::Register<EndGameMapBoard>("Match.EndGameMapBoard")
      .Setting("mapContent", &EndGameMapBoard::mapContent)
      .Setting("mapPoint", &EndGameMapBoard::mapPoint);
}

}  // namespace Match
