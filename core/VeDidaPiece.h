#pragma once
// The marker component the stone templates carry; it has no state or behaviour.
#include "engine/Component.h"

class VeDidaPiece : public Engine::Component {};
