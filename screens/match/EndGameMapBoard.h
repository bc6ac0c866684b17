#pragma once
// The level map of one endgame chapter: segments of slots from the bottom
// up, a point per level, and the map scrolled to the current level. Slots
// beyond the chapter's levels stay hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/stack/UIBehaviour.h"

class EndGameChapter;
namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Match {

class EndGameMapPoint;

class EndGameMapBoard : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/EndGameMapBoard"};
  static inline float contentScale = 1;

  Engine::Ref<Engine::RectTransform> mapContent;
  std::shared_ptr<Engine::Template> mapPoint;
  std::shared_ptr<EndGameChapter> chapter;
  std::vector<Engine::Ref<EndGameMapPoint>> list;  // in level order
  float targetY = 0;

  // The title is not shown on the map.
  static void Show(std::shared_ptr<EndGameChapter> chapter, const std::string& title);
  // The number after the last "_" of a segment's name; 0 without one.
  static int TrailingNumber(const std::string& name);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void ScrollToCurLevel();

  static void Register();  // "Match.EndGameMapBoard"

 protected:
  void Awake() override;

 private:
  void MakePoints();
  void RefreshPoints();
  void MarkFirstFocus(const Engine::Transform& slot);
};

}  // namespace Match
