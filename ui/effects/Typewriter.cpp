#include "ui/effects/Typewriter.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Utf8.h"

namespace OriUI {

void Typewriter::OnEnable() {
  if (!_textComponent) _textComponent = GetComponent<Engine::Text>();
  PlayTypewriter();
}

void Typewriter::PlayTypewriter() {
  reveal_.Cancel();
  if (!_textComponent) return;
  _timer = 0;
  _textComponent->SetVisibleCharacterLimit(0);
  startFrame_ = Engine::Time::FrameCount();
  reveal_ = Engine::FrameTasks::Start(this, [this] { return RevealStep(); }, Engine::EndWhen::Deactivated);
}

// A delay of 0 or less, or one so short that the count leaves the int
// range, puts the whole text due at once.
int Typewriter::Due(int length) const {
  const float due = _timer / delayBetweenSymbols;
  if (!(delayBetweenSymbols > 0) || !(due < static_cast<float>(std::numeric_limits<int>::max() / 2))) return length + 1;
  return static_cast<int>(due);
}

bool Typewriter::RevealStep() {
  if (!_textComponent) return true;
  if (Engine::Time::FrameCount() == startFrame_) return false;  // started by an update: wait for the next frame
  const int length = static_cast<int>(Engine::Utf8::Count(_textComponent->text()));
  if (length < Count()) {
    _textComponent->SetVisibleCharacterLimit(length);
    return true;
  }
  _timer += Engine::Time::DeltaTime();
  const int shown = Due(length);
  if (!typeSoundEffects.empty() && audioSourceForTypeEffect && Count() != shown) {
    const int pick = Engine::Random::Shared().Range(0, static_cast<int>(typeSoundEffects.size()));
    audioSourceForTypeEffect->PlayOneShot(typeSoundEffects[static_cast<size_t>(pick)]);
  }
  _textComponent->SetVisibleCharacterLimit(shown);
  return false;
}

}  // namespace OriUI
