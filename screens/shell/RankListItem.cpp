/*
 * Turns one leader-board record into a drawn row, both for the scroller through UpdateCell and for
 * the player's own row, which RankDialog passes straight to Fill. The rank picks the crown, the
 * number or the no-rank mark, and RankDialog::Type picks the score.
 */
#include "screens/shell/RankListItem.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/RankDialog.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

using OriPlugin::Data::Json::JObject;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string ScoreText(const std::optional<int>& score) { return score ? std::to_string(*score) : std::string(); }

}  // namespace

RankItemData::RankItemData(const JObject& json) : FullPlayerInfo(json), index(json["index"].OptInt(0)) {}

void RankListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& datum) {
  // The pointer form of any_cast gives null for another type, so such a datum leaves the cell as
  // it was instead of throwing.
  if (const auto* row = std::any_cast<JObject>(&datum)) Fill(RankItemData(*row));
}

void RankListItem::Fill(const RankItemData& data) {
  const int rank = data.index;
  const bool crowned = rank >= 1 && rank <= 3;
  // Rank 0 shows noRank and notCrownNode, rank 2 the crown alone, and rank 7 notCrownNode with the
  // number.
  SetActive(noRank, rank < 1);
  SetActive(notCrownNode, !crowned);
  if (crown) {
    crown->gameObject()->SetActive(crowned);
    if (crowned && static_cast<size_t>(rank) <= spriteFrames.size()) crown->SetColor(spriteFrames[rank - 1]);
  }
  if (rankNumLabel) {
    rankNumLabel->gameObject()->SetActive(rank > 3);
    rankNumLabel->SetText(rank > 3 ? std::to_string(rank) : std::string());
  }
  // The card keeps its pointer after this call, so it gets a copy of its own.
  if (player) player->SetData(std::make_shared<FullPlayerInfo>(data));
  // The cast cuts off a fraction: 66.7 prints as 66%.
  SetText(rateLabel, OriPlugin::Localization::LocalizedUtil::t("RANK_LIST_ITEM_UPDATE_VIEW") + " " +
                         std::to_string(static_cast<int>(data.WinRate())) + "%");
  switch (RankDialog::Type) {
    case RankDialog::RankType::ChessPower: SetText(scoreLabel, ScoreText(data.rScore)); break;
    case RankDialog::RankType::Score: SetText(scoreLabel, ScoreText(data.nScore)); break;
    case RankDialog::RankType::Fans: SetText(scoreLabel, std::to_string(data.fans)); break;
    default: break;
  }
  // The qualifier is needed: inside the class the plain name finds the member OnClick, which takes
  // no arguments.
  Shell::OnClick(button.Get(), [this] { OnClick(); });
}

void RankListItem::OnClick() {
  Engine::PointerEventData tap;
  if (player) player->OnPointerClick(tap);
}

}  // namespace Shell
