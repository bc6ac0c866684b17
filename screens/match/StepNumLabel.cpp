/*
 * Writes the replay's position and length into a text, again on each start, move or undo event
 * while the component is enabled.
 */
#include "screens/match/StepNumLabel.h"

#include <string>

#include "core/CChess.h"
#include "engine/ComponentFactory.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/ReplayEvents.h"

namespace Match {

void StepNumLabel::Refresh() {
  if (!text) return;
  const int count = RecordMoveCount();
  const CChess* chess = CChess::Ins();
  if (count <= 0 || !chess) {
    text->SetText("");
    return;
  }
  text->SetText(OriPlugin::Localization::LocalizedUtil::t("STEP_NUM_LABEL_REFRESH") +
                std::to_string(chess->TotalMoves()) + "/" + std::to_string(count));
}

void StepNumLabel::OnEnable() {
  // Events that came while the label was disabled were not heard, so the text is brought up to
  // date before listening resumes.
  Refresh();
  ListenReplay(listeners_, [this] { Refresh(); }, true);
}

void StepNumLabel::OnDisable() { StopListening(listeners_); }

void StepNumLabel::Register() {
  Engine::ComponentFactory::Register<StepNumLabel>("Match.StepNumLabel").Setting("text", &StepNumLabel::text);
}

}  // namespace Match
