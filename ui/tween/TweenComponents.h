#pragma once
// Makes the tween components known to templates (each under "OriUI.<name>"
// with its settings) and to the engine's lookup by name, which is all that
// template callbacks (EventDelegate) can reach: the play operations of every
// tween, the value operations of each kind, and the readable tweenFactor and
// value. Idempotent.
namespace OriUI {

void RegisterTweenComponents();

}  // namespace OriUI
