/*
 * Draws one chapter cell and acts on its click. UpdateCell copies the chapter into info, and
 * Refresh and OnClick both go by that copy's GetState. A locked chapter goes through the question,
 * the payment and UnLock before it reaches OpenMap, where an unlocked one goes directly. The steps
 * after the question are static and carry their own copy of the chapter, so they do not depend on
 * the cell.
 */
#include "screens/match/EndGameChapterItem.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/EndGameChapter.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "ui/focus/FocusItem.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void EndGameChapterItem::UpdateCell(Engine::CellViewsHolder&, const std::any& data) {
  // The cast throws when the list holds any other type.
  info = std::any_cast<EndGameChapterInfo>(data);
  Refresh();
}

void EndGameChapterItem::Refresh() {
  if (bg) bg->SetSprite(info.Img);
  if (chapterNameLabel) {
    // Rich text is off so that markup characters in a chapter name appear as written.
    chapterNameLabel->SetSupportRichText(false);
    chapterNameLabel->SetText(info.Name);
  }
  // 0 is locked, 1 in play and 2 done, so at most one of the three marks is shown; the title is
  // hidden only while locked.
  const int state = info.GetState();
  SetShown(lockObj, state == 0);
  SetShown(goingObj, state == 1);
  SetShown(passedObj, state == 2);
  SetShown(title, state != 0);
  // The remote starts on the chapter in play, not on the top panel above.
  if (auto* focus = GetComponent<OriPlugin::Focus::FocusItem>()) focus->FirstFocus = state == 1;
}

void EndGameChapterItem::OnClick() {
  if (info.GetState() != 0) return OpenMap(info);
  // The list is shown again under the question, so the cell may be bound
  // to another chapter when the answer comes.
  const EndGameChapterInfo chapter = info;
  Shell::CommonDialog::Confirm(LocalizedUtil::t("END_GAME_CHAPTER_ITEM_ON_CLICK", Defines::UnlockChapterCost),
                               [chapter] { Unlock(chapter); }, {});
}

void EndGameChapterItem::OpenMap(const EndGameChapterInfo& chapter) {
  EndGameMapBoard::Show(EndGameChapter::Load(chapter.Index), chapter.Name);
}

void EndGameChapterItem::Unlock(const EndGameChapterInfo& chapter) {
  Client* client = Client::Ins();
  if (!client || !client->Player) return;
  PlayerModule* player = client->Player;
  // The answer may come later, so the callback keeps the chapter by value. Nothing is unlocked
  // until it reports the price as paid.
  player->CostCoin(Defines::UnlockChapterCost, [chapter, player](bool paid) {
    if (!paid) {
      // Fetched anew inside the callback, with null allowed. The text shown depends on whether a
      // video is ready: COIN_NOT_ENOUGH if so, No_Video_See if not or without an ads module.
      AdsModule* ads = Client::Ins() ? Client::Ins()->Ads : nullptr;
      Shell::CommonTip::Show(LocalizedUtil::t(ads && ads->IsVideoReady("") ? "COIN_NOT_ENOUGH" : "No_Video_See"));
      return;
    }
    player->AddLocalCoin("unlock");
    // The unlocking comes before the map is opened, so the map is loaded for a chapter that is
    // already open.
    chapter.UnLock();
    if (EndGameChapterBoard::Group) OpenMap(chapter);
  });
}

void EndGameChapterItem::Register() {
  Engine::ComponentFactory::Register<EndGameChapterItem>("Match.EndGameChapterItem")
      .Setting("bg", &EndGameChapterItem::bg)
      .Setting("chapterNameLabel", &EndGameChapterItem::chapterNameLabel)
      .Setting("lockObj", &EndGameChapterItem::lockObj)
      .Setting("goingObj", &EndGameChapterItem::goingObj)
      .Setting("passedObj", &EndGameChapterItem::passedObj)
      .Setting("title", &EndGameChapterItem::title);
}

}  // namespace Match
