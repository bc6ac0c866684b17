#include "screens/match/AutoBtn.h"

#include "core/CChess.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "screens/match/ReplayEvents.h"
#include "screens/match/StepBtn.h"

namespace Match {

void AutoBtn::SetAuto(bool v) {
  if (v == autoPlay) return;
  autoPlay = v;
  ShowFace();
  next_.Cancel();
  if (autoPlay) RunNextMove(0);
  for (const auto& button : buttons)
    if (button) button->setAuto(autoPlay);
}

void AutoBtn::ShowFace() {
  if (play) play->SetActive(!autoPlay);
  if (stop) stop->SetActive(autoPlay);
}

void AutoBtn::RunNextMove(float wait) {
  next_.Cancel();
  next_ = Engine::Steps::WaitRealSeconds(this, wait, [this] { PlayNext(); });
}

void AutoBtn::PlayNext() {
  CChess* chess = CChess::Ins();
  if (chess && chess->TotalMoves() < RecordMoveCount()) chess->NextMove();
  else SetAuto(false);
}

void AutoBtn::OnEnable() {
  onStart_ = CChess::EvtStart.Register([this](const ClientEvent&, const ClientEvent::Args&) { SetAuto(false); });
  onMove_ = CChess::EvtMove.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    if (autoPlay) RunNextMove(kPace);
  });
}

void AutoBtn::OnDisable() {
  CChess::EvtStart.Remove(onStart_);
  CChess::EvtMove.Remove(onMove_);
  onStart_ = onMove_ = 0;
  next_.Cancel();
}

void AutoBtn::Register() {
  Engine::ComponentFactory::Register<AutoBtn>("Match.AutoBtn")
      .Setting("play", &AutoBtn::play)
      .Setting("stop", &AutoBtn::stop)
      .Setting("buttons", &AutoBtn::buttons);
}

}  // namespace Match
