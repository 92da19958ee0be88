// Points and sizes in board pixels, the terms in which each game's layout header places the
// banks, the boat, the figures and the hotspots. Nothing here needs the class library, so that
// the picture generator can read the layouts too.
#pragma once

#include <cstdint>

struct TBod {
  std::int32_t X;
  std::int32_t Y;
};

constexpr TBod operator+(TBod A, TBod B) {
  return {A.X + B.X, A.Y + B.Y};
}

struct TVelkost {
  std::int32_t Sirka;
  std::int32_t Vyska;
};

// A rectangle: its top-left corner and its size.
struct TObdlznik {
  TBod Roh;
  TVelkost Velkost;
};
