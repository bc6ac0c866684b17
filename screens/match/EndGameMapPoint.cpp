/*
 * Shows one level's name and flag and opens its puzzle on a click. The map board sets the level
 * first and then calls RefreshByCurIndex, which also decides whether the button reacts; Clickable
 * later reads that state back from the button.
 */
#include "screens/match/EndGameMapPoint.h"

#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/GameBoard.h"
#include "ui/util/UiGrey.h"

namespace Match {

void EndGameMapPoint::Awake() {
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) button->onClick.AddListener([this] { Click(); });
}

// With cur 5, level 4 gets flag2, level 5 gets flag1, and level 6 hides its flag. Without a level
// nothing changes, as the board has hidden the slot.
void EndGameMapPoint::RefreshByCurIndex(int cur) {
  if (!level) return;
  const bool open = level->Index <= cur;
  if (flagSp) {
    flagSp->gameObject()->SetActive(open);
    if (open) flagSp->SetSprite(level->Index < cur ? flag2 : flag1);
  }
  // A level not reached yet is greyed and takes no click.
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) OriUI::UiGrey::SetBtnDisableGrey(button, open);
  if (descLabel) descLabel->SetText(level->DisplayName());
}

bool EndGameMapPoint::Clickable() const {
  const auto* button = gameObject()->GetComponent<Engine::Button>();
  return level && button && button->IsInteractable();
}

// Click can also be called directly, so it checks again instead of relying on the button. The game
// is local and therefore has no desk.
void EndGameMapPoint::Click() {
  if (Clickable()) GameBoard::Show(GameInfo::LocalEndGame(level, false), nullptr);
}

void EndGameMapPoint::Register() {
  Engine::ComponentFactory::Register<EndGameMapPoint>("Match.EndGameMapPoint")
      .Setting("descLabel", &EndGameMapPoint::descLabel)
      .Setting("flagSp", &EndGameMapPoint::flagSp)
      .Setting("flag1", &EndGameMapPoint::flag1)
      .Setting("flag2", &EndGameMapPoint::flag2);
}

}  // namespace Match
