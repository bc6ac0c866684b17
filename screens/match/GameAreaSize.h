#pragma once
// The size of the game area the screens are fitted to: the screen fit's
// game area, else the whole canvas the object stands on.
#include "engine/Vector.h"

namespace Engine {
class Transform;
}

namespace Match {

Engine::Vector2 GameAreaSize(const Engine::Transform& onCanvas);

}  // namespace Match
