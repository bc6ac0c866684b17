/*
 * Drives a player's card at a desk: who sits there, the ready and offline marks, the chat bubble
 * and the clocks of a running game. SetPlayer or SetDeskPlayer fills the card, the start event
 * ties it to one of the two sides, and Update redraws the clocks from that side's timer. The
 * bubble and the ready countdown run as tasks whose handles are cancelled before a new run or a
 * new player. Configure has to come before SetPlayer, which reads its flags.
 */
#include "screens/match/PlayerInfoItem.h"

#include <algorithm>

#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessPlayer.h"
#include "core/DeskPlayerInfo.h"
#include "core/TimeOption.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/TurnTimer.h"
#include "screens/shell/AudioManager.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool ChineseVoice() {
  using OriPlugin::Localization::LanguageEnum;
  const LanguageEnum lang = OriPlugin::Localization::Localization::Language();
  return lang == LanguageEnum::zh || lang == LanguageEnum::zht;
}
}  // namespace

void PlayerInfoItem::Awake() {
  // Without a deskParts template the card keeps the nodes it already has.
  if (deskParts.empty()) return;
  Engine::Transform* parent = content ? content->transform() : transform();
  Engine::GameObject* parts = Engine::Template::Load(deskParts)->Instantiate(parent);
  parts->transform()->SetAsFirstSibling();  // the turn ring lies under the card's stone
  if (const auto* found = parts->GetComponent<PlayerDeskParts>()) TakeDeskParts(*found);
  ResetMarks();
}

void PlayerInfoItem::TakeDeskParts(const PlayerDeskParts& parts) {
  timerNode = parts.timerNode;
  offlineNode = parts.offlineNode;
  readyNode = parts.readyNode;
  readyTimerNode = parts.readyTimerNode;
  totalTimeRemain = parts.totalTimeRemain;
  stepTimeRemain = parts.stepTimeRemain;
  readyTimerText = parts.readyTimerText;
  finalCDText = parts.finalCDText;
  turnTimer = parts.turnTimer;
}

void PlayerInfoItem::OnEnable() {
  // The listener captures this as a raw pointer, so OnDisable has to remove it before the card
  // goes away.
  startListener_ = CChess::EvtStart.Register([this](const ClientEvent&, const ClientEvent::Args&) { OnStart(); });
}

void PlayerInfoItem::OnDisable() {
  CChess::EvtStart.Remove(startListener_);
  startListener_ = 0;
}

void PlayerInfoItem::Configure(bool showMine, bool clickable, bool forMe) {
  showMineInfo = showMine;
  canClick = clickable;
  ForMe = forMe;
}

void PlayerInfoItem::SetPlayer(const std::shared_ptr<::PlayerInfo>& player) {
  SetShown(finalCDText ? finalCDText->gameObject() : nullptr, false);
  StopBubble();
  readyCountdown_.Cancel();
  // A card for the own side is hidden unless it shows the own info; any other card needs just a
  // player.
  const bool shown = player && (!ForMe || showMineInfo);
  SetShown(content.Get(), shown);
  SetDataBasic(nullptr);
  if (!shown) return;
  SetData(player);
  ResetMarks();
}

void PlayerInfoItem::SetDeskPlayer(const std::shared_ptr<DeskPlayerInfo>& deskPlayer) {
  readyCountdown_.Cancel();
  SetShown(finalCDText ? finalCDText->gameObject() : nullptr, false);
  StopBubble();
  SetShown(content.Get(), true);
  // Must come before the ready mark is set below, or it would switch that mark off again.
  ResetMarks();
  IsLeave = false;
  if (deskPlayer) {
    SetData(deskPlayer);
    Robot = deskPlayer->Robot;
    SetShown(readyNode.Get(), deskPlayer->Ready);
    return;
  }
  auto empty = std::make_shared<::PlayerInfo>();
  // Id -1 marks an empty seat: a click opens no profile, and OnlineGamePanel starts no ready
  // countdown for it.
  empty->id = -1;
  empty->name = LocalizedUtil::ToLocalized("PLAYER_INFO_ITEM_SET_DESK_PLAYER");
  empty->avatar = 0;
  SetData(empty);
  Robot = false;
}

// Clocks, offline mark and ready mark off.
void PlayerInfoItem::ResetMarks() {
  SetShown(timerNode.Get(), false);
  SetShown(offlineNode.Get(), false);
  SetShown(readyNode.Get(), false);
}

// The node's active state is the record of readiness; without a node the card reads as not ready.
bool PlayerInfoItem::Ready() const { return readyNode && readyNode->ActiveSelf(); }

void PlayerInfoItem::SetReady(bool ready) {
  SetShown(readyNode.Get(), ready);
  if (ready) readyCountdown_.Cancel();
}

void PlayerInfoItem::SetReadyTimer(bool start) {
  SetShown(readyTimerNode.Get(), start);
  // Cancelled first so that two countdowns never write to the same text.
  readyCountdown_.Cancel();
  if (start) CountDown(Defines::ReadyCountDownFrom);
}

// One number a second of real time; 0 stays shown when it ends.
void PlayerInfoItem::CountDown(int from) {
  if (readyTimerText) readyTimerText->SetText(std::to_string(from));
  // From 3 the text runs 3, 2, 1, 0; at 0 no further step is scheduled.
  if (from <= 0) return;
  readyCountdown_ = Engine::Steps::WaitRealSeconds(this, 1, [this, from] { CountDown(from - 1); });
}

void PlayerInfoItem::SetOffline(bool offline) { SetShown(offlineNode.Get(), offline); }

void PlayerInfoItem::ShowChatById(int id) {
  // The id comes from the server: one outside the table shows and plays nothing.
  if (id < 0 || id >= static_cast<int>(Defines::ChatPreset.size()) || !chatMsgNode) return;
  // Ends an earlier bubble's wait or fade, which would otherwise hide the new message.
  StopBubble();
  auto* group = chatMsgNode->GetComponent<Engine::CanvasGroup>();
  if (group) group->alpha = 1;
  chatMsgNode->SetActive(true);
  if (chatText) chatText->SetText(LocalizedUtil::ToLocalized(Defines::ChatPreset[id]));
  Shell::AudioManager* audio = Shell::AudioManager::Ins();
  if (ChineseVoice() && audio && audio->VoicePlayer) audio->VoicePlayer->Play("ChatVoice/Chat_" + std::to_string(id));
  bubble_ = Engine::Steps::WaitSeconds(this, kBubbleSeconds, [this] {
    float faded = 0;
    // The same handle passes from the wait to the fade, so StopBubble can cancel either phase.
    bubble_ = Engine::FrameTasks::Start(this, [this, faded]() mutable {
      faded += Engine::Time::DeltaTime();
      auto* group = chatMsgNode ? chatMsgNode->GetComponent<Engine::CanvasGroup>() : nullptr;
      // Alpha falls in a straight line: half of kBubbleFade gives 0.5. The max keeps the last
      // frame from going below 0.
      if (group) group->alpha = std::max(0.0f, 1 - faded / kBubbleFade);
      if (faded < kBubbleFade) return false;
      StopBubble();
      return true;
    });
  });
}

void PlayerInfoItem::StopBubble() {
  bubble_.Cancel();
  SetShown(chatMsgNode.Get(), false);
}

void PlayerInfoItem::OnStart() {
  CChess* chess = CChess::Ins();
  // With fewer than two players there is no opponent to bind, so Player stays as it was.
  if (!chess || chess->Players.size() < 2) return;
  CChessPlayer& me = chess->MyPlayer();
  Player = ForMe ? &me : &me.Opponent();
  SetShown(timerNode.Get(), Player->Timer.Option() != nullptr);
}

void PlayerInfoItem::Update() {
  CChess* chess = CChess::Ins();
  const bool running = chess && chess->State == GameState::Playing && Info() && Player && Player->Timer.Option();
  if (!running) {
    SetShown(finalCDText ? finalCDText->gameObject() : nullptr, false);
    SetShown(turnTimer ? turnTimer->gameObject() : nullptr, false);
    return;
  }
  ShowTimers();
  const CChessTimer& timer = Player->Timer;
  const bool toMove = &chess->NowPlayer() == Player;
  // A StepLimit below 1 shows no ring, which also keeps the division by limit away from zero.
  const bool ring = toMove && timer.StepLimit >= 1;
  SetShown(turnTimer ? turnTimer->gameObject() : nullptr, ring);
  if (!ring || !turnTimer) return;
  const double limit = static_cast<double>(timer.StepLimit);
  // With a limit of 60 and 45000 ms used, 15 seconds are left and the ring stands at 0.25.
  const double left = limit - static_cast<double>(timer.StepTimeUsedMs()) / 1000.0;
  turnTimer->Set(static_cast<float>(left / limit), left <= Defines::ShowCDLimit);
}

// The last seconds of a move show as one big number in place of the clocks.
void PlayerInfoItem::ShowTimers() {
  // Player and its timer option must be set, as Update checks before the call.
  const CChessTimer& timer = Player->Timer;
  // With a StepTime of 60 and 300 seconds in total, the big number appears once the step is down
  // to ShowCDLimit. With 40 in total the second test fails, and only IsCountDown can bring it up.
  const bool finalCD = timer.IsCountDown() || (timer.TotalTimeRemain() > timer.Option()->StepTime &&
                                               timer.StepTimeRemain() <= Defines::ShowCDLimit);
  SetShown(timerNode.Get(), !finalCD);
  SetShown(finalCDText ? finalCDText->gameObject() : nullptr, finalCD);
  if (finalCD) {
    if (finalCDText) finalCDText->SetText(std::to_string(timer.StepTimeRemain()));
    return;
  }
  if (totalTimeRemain)
    totalTimeRemain->SetText(LocalizedUtil::t("WatchBoard_Top_Top_PlayerInfo2_Timer_TotalTime") + timer.TimeRemainStr());
  if (stepTimeRemain)
    stepTimeRemain->SetText(LocalizedUtil::t("WatchBoard_Top_Top_PlayerInfo2_Timer_StepTime") +
                            timer.StepTimeRemainStr());
}

}  // namespace Match
