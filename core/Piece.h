#pragma once
// A placed stone by its point. The match controller pairs it with the
// stone's scene object; the entries of a five list carry none.

struct Piece {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Piece&, const Piece&) = default;
};
