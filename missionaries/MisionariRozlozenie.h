// Where everything of the missionaries board stands, in board pixels (the board image lies at
// (-1, -1) of the window's client area). The banks and the boat draw from these places, the
// window lays its hotspots over them, the picture generator checks that its landscape fits them,
// and the tests and benchmarks build the game from them. Nothing here needs more of the
// class library than its geometry.
#pragma once

#include <cstdint>

#include "Geometry.h"

namespace MisionariRozlozenie {

// The sizes of the pictures, which the picture generator draws to.
constexpr TSize kDoska{640, 480};
constexpr TSize kMisionar{39, 76};
constexpr TSize kLudozrut{30, 75};
constexpr TSize kLodka{91, 41};

// The banks' mooring points, where the boat stands at each, and the offsets of each bank's
// figures from its point.
constexpr TPoint kLavyBreh{160, 230};
constexpr TPoint kLavyPosun{-80, 50};
constexpr TPoint kPravyBreh{320, 240};
constexpr TPoint kPravyPosun{-40, -140};

// The boat as the game start builds it; the mooring at the left bank replaces the position at
// once. Its capacity is also where a bank stops boarding.
constexpr TPoint kLodkaNaZaciatku{150, 75};
constexpr std::int32_t kKapacita = 2;

// Member k (1, 2, 3) of a bank stands kRozostup * k right of the bank's offset; a cannibal
// stands kLudozrutOdMisionara from the missionary of his number.
constexpr std::int32_t kRozostup = 54;
constexpr TPoint kLudozrutOdMisionara{-20, 42};

constexpr TPoint Misionar(TPoint Breh, TPoint Posun, std::int32_t K) {
  return Breh + Posun + TPoint{kRozostup * K, 0};
}
constexpr TPoint Ludozrut(TPoint Breh, TPoint Posun, std::int32_t K) {
  return Misionar(Breh, Posun, K) + kLudozrutOdMisionara;
}

// The boat's two seats from its point: seat 1 holds the first cannibal aboard, seat 2 the first
// missionary. The hotspot of seat 2 stands a little higher than the figure drawn there.
constexpr TPoint kSedadlo1{12, -48};
constexpr TPoint kSedadlo2{42, -48};
constexpr TPoint kSedadlo2Hotspot{42, -52};

// The history strip: card j (0 to 20) in a kKarticka frame with its top-left corner at
// (kKartickaX + kKartickaKrok * j, board height - kKartickaOdSpodu).
constexpr std::int32_t kKartickaX = 10;
constexpr std::int32_t kKartickaKrok = 25;
constexpr std::int32_t kKartickaOdSpodu = 80;
constexpr TSize kKarticka{20, 40};

constexpr TPoint Karticka(std::int32_t J, std::int32_t VyskaDosky) {
  return {kKartickaX + kKartickaKrok * J, VyskaDosky - kKartickaOdSpodu};
}

}  // namespace MisionariRozlozenie
