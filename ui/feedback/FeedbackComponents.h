#pragma once
// Makes the button-feedback components and SliderColors known to templates
// (each under "OriUI.<name>" with its settings), and lets template callbacks
// reach SliderColors.OnValueChanged. Idempotent.
namespace OriUI {

void RegisterFeedbackComponents();

}  // namespace OriUI
