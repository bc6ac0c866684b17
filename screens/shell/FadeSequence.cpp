/*
 * Plays fade steps one after another on the target's alpha tween. Run starts the step at next, and
 * Finish advances, runs the step's action and calls Run again. The state is shared with callbacks
 * still pending, and its cut flag tells them the chain was ended.
 */
#include "screens/shell/FadeSequence.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/tween/EventDelegate.h"
#include "ui/tween/TweenCanvasGroupAlpha.h"

namespace Shell {

using OriUI::TweenCanvasGroupAlpha;

// A tween without duration ends without announcing it; a wait needs one.
constexpr float kShortest = 1e-4f;

void FadeSequence::Play(Engine::GameObject* target, std::vector<Step> steps) {
  Kill();
  state_ = std::make_shared<State>(State{target, std::move(steps), 0});
  Run(state_);
}

void FadeSequence::Kill() {
  if (!state_) return;
  if (Engine::GameObject* target = state_->target.Get())
    if (auto* tween = target->GetComponent<TweenCanvasGroupAlpha>()) tween->SetEnabled(false);
  state_->cut = true;  // pending finishes and a running action see it
  state_.reset();
}

void FadeSequence::Run(const std::shared_ptr<State>& state) {
  Engine::GameObject* target = state->target.Get();
  if (!target || state->cut || state->next >= state->steps.size()) return;
  const Step& step = state->steps[state->next];
  // A step with neither wait nor fade needs no tween and finishes within this call.
  if (step.wait <= 0 && step.duration <= 0) {
    if (auto* group = target->GetComponent<Engine::CanvasGroup>()) group->alpha = step.alpha;
    Finish(state);
    return;
  }
  TweenCanvasGroupAlpha* tween = TweenCanvasGroupAlpha::Begin(target, std::max(step.duration, kShortest), step.alpha);
  tween->delay = step.wait;
  tween->onFinished.clear();
  // Held weakly, so a finish left on the tween does not keep a dropped chain alive.
  std::weak_ptr<State> handle = state;
  OriUI::EventDelegate::Add(&tween->onFinished, OriUI::Callback([handle] { Finish(handle); }), true);
}

void FadeSequence::Finish(const std::weak_ptr<State>& handle) {
  const std::shared_ptr<State> state = handle.lock();
  if (!state || state->cut || state->next >= state->steps.size()) return;
  // The index moves on and the action is copied before it runs. The action may call Play or Kill;
  // the local state then stays alive, and Run sees cut and stops.
  const std::function<void()> then = state->steps[state->next++].then;
  if (then) then();
  Run(state);
}

}  // namespace Shell
