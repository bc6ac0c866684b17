/*
 * Builds a list of names and thresholds from one of two tables in Defines. Show passes the kind as
 * the overlay's argument, OnUIShow picks the texts and the table by it, and AddRow places one
 * template copy per entry.
 */
#include "screens/shell/ScoreRuleDialog.h"

#include <any>

#include "client/Defines.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

using OriPlugin::Localization::LocalizedUtil;

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void ScoreRuleDialog::Show(int type) {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {type});
}

void ScoreRuleDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  BindBack(btnClose.Get());
  // The argument has to be exactly an int, as Show passes it, or any_cast throws; with no argument
  // the score rules are shown.
  const int type = args.empty() ? Score : std::any_cast<int>(args[0]);
  const bool ranks = type == Rank;
  SetText(contentLabel, LocalizedUtil::t(ranks ? Defines::RankRule : Defines::ScoreRule));
  SetText(titleLabel, LocalizedUtil::t(ranks ? "SCORE_RULE_DIALOG_ON_UI_SHOW" : "SCORE_RULE_DIALOG_ON_UI_SHOW_1"));
  const Defines::NameTable& table = ranks ? Defines::RankName : Defines::ScoreName;
  for (size_t i = 0; i < table.size(); ++i) {
    // The last score name is for everything above its threshold.
    const char* sign = !ranks && i + 1 == table.size() ? ">" : ">=";
    AddRow(i, table.size(), LocalizedUtil::t(table[i].second), sign + std::to_string(table[i].first));
  }
}

void ScoreRuleDialog::AddRow(size_t index, size_t count, const std::string& name, const std::string& threshold) {
  if (!content || rowTemplate.empty()) return;
  Engine::GameObject* row = Engine::Template::Load(rowTemplate)->Instantiate(content.Get());
  row->SetActive(true);
  auto* at = static_cast<Engine::RectTransform*>(row->transform());
  // Two columns, the first one down, then the second, so both presets hold every row.
  const size_t perColumn = (count + 1) / 2;
  const Engine::Vector2 size = at->SizeDelta();
  // perColumn rounds up, so the first column takes the odd row: 9 rows make 5 and 4, and index 6
  // lands in the second column at 6 % 5 = 1, one row down.
  const float column = index < perColumn ? -0.5f : 0.5f;
  // Each column is shifted by half a row's width plus half the gap: a width of 300 gives -170 and
  // 170, which leaves 40 between them.
  at->SetAnchoredPosition({column * (size.x + kColumnGap), -static_cast<float>(index % perColumn) * size.y});
  for (int child = 0; child < 2 && child < at->ChildCount(); ++child)
    if (auto* label = at->GetChild(child)->gameObject()->GetComponent<Engine::Text>())
      label->SetText(child == 0 ? name : threshold);
}

}  // namespace Shell
