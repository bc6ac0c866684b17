#pragma once
// A placed stone: its point and its scene object. The entries of a five
// list carry no object.
#include "engine/GameObject.h"
#include "engine/Object.h"

struct Piece {
  Piece(int x, int y, Engine::GameObject* qiZi = nullptr) : X(x), Y(y), QiZi(qiZi) {}  // NOLINT: {x, y} reads as a point

  void DestroySelf() { Engine::Object::Destroy(QiZi.Get()); }

  int X;
  int Y;
  Engine::Ref<Engine::GameObject> QiZi;

  friend bool operator==(const Piece&, const Piece&) = default;
};
