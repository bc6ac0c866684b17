#pragma once
// The rules of the two scores: the rank names with their rank-score
// thresholds, or the score names with their normal-score thresholds.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Shell {

class ScoreRuleDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/ScoreRuleDialog"};
  enum RuleType { Rank = 1, Score = 2 };

  // The row's template: child 0 the name, child 1 the threshold.
  std::string rowTemplate;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Text> contentLabel, titleLabel;
  Engine::Ref<Engine::Button> btnClose;

  // 1 the rank rules, any other value the score rules.
  static void Show(int type);
  void OnUIShow(const OriUI::UIArgs& args) override;

 private:
  static constexpr float kColumnGap = 40;
  void AddRow(size_t index, size_t count, const std::string& name, const std::string& threshold);
};

}  // namespace Shell
