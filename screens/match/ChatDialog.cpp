/*
 * Opens the preset lines over a background and builds their rows on the first show. Each row
 * receives its index in Defines::ChatPreset as its id, which ChatItem sends on a click, so the
 * order of that table matters.
 */
#include "screens/match/ChatDialog.h"

#include "client/Defines.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/ChatItem.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
constexpr int kColumns = 2;
constexpr float kGap = 20;
}  // namespace

void ChatDialog::Show() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu) {
    Engine::Log::Warning("No stack for the preset chat");
    return;
  }
  menu->Overlay({"UI/AlphaBG", "UI/ChatDialog"}, {});
}

void ChatDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  if (BtnClose) {
    BtnClose->onClick.RemoveAllListeners();
    BtnClose->onClick.AddListener([self = Engine::Ref<ChatDialog>(this)] {
      if (self) self->OnCloseClick();
    });
  }
  if (!inited) Build();
}

void ChatDialog::OnCloseClick() {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
}

// Rows fill the container's width in columns, top down.
void ChatDialog::Build() {
  if (!rowTemplate || !container) return;
  const auto* area = static_cast<const Engine::RectTransform*>(container->transform());
  // One gap lies between two columns: a container 620 wide gives (620 - 20) / 2 = 300 for each
  // row.
  const float width = (area->rect().width - kGap * (kColumns - 1)) / kColumns;
  for (int i = 0; i < static_cast<int>(Defines::ChatPreset.size()); ++i) {
    Engine::GameObject* row = rowTemplate->Instantiate(container->transform());
    auto* rect = static_cast<Engine::RectTransform*>(row->transform());
    const float height = rect->SizeDelta().y;
    // Anchors and pivot all sit at the top left corner, so the position below is a plain offset
    // from it, with y negative going down.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({width, height});
    // For i = 3, width 300 and height 60, column 1 and row 1 give (320, -80). The division must
    // stay in integers to yield whole rows.
    rect->SetAnchoredPosition({(i % kColumns) * (width + kGap), -(i / kColumns) * (height + kGap)});
    row->SetActive(true);
    if (auto* item = row->GetComponent<ChatItem>())
      item->Set(i, OriPlugin::Localization::LocalizedUtil::t(Defines::ChatPreset[i]));
  }
  // Not reached when the template or container is missing, so a later show tries again.
  inited = true;
}

}  // namespace Match
