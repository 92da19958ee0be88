// Where everything of the missionaries board stands, in board pixels (the board image lies at
// (-1, -1) of the window's client area). The banks and the boat draw from these places, the
// window lays its hotspots over them, the picture generator checks that its landscape fits them,
// and the tests and benchmarks build the game from them. Nothing here needs the class library.
#pragma once

#include <cstdint>

#include "Rozlozenie.h"

namespace MisionariRozlozenie {

// The sizes of the pictures, which the picture generator draws to.
constexpr TVelkost kDoska{640, 480};
constexpr TVelkost kMisionar{39, 76};
constexpr TVelkost kLudozrut{30, 75};
constexpr TVelkost kLodka{91, 41};

// The banks' mooring points, where the boat stands at each, and the offsets of each bank's
// figures from its point.
constexpr TBod kLavyBreh{160, 230};
constexpr TBod kLavyPosun{-80, 50};
constexpr TBod kPravyBreh{320, 240};
constexpr TBod kPravyPosun{-40, -140};

// The boat as the game start builds it; the mooring at the left bank replaces the position at
// once.
constexpr TBod kLodkaNaZaciatku{150, 75};
constexpr std::int32_t kKapacita = 2;

// Member k (1, 2, 3) of a bank stands kRozostup * k right of the bank's offset; a cannibal
// stands kLudozrutOdMisionara from the missionary of his number.
constexpr std::int32_t kRozostup = 54;
constexpr TBod kLudozrutOdMisionara{-20, 42};

constexpr TBod Misionar(TBod Breh, TBod Posun, std::int32_t K) {
  return Breh + Posun + TBod{kRozostup * K, 0};
}
constexpr TBod Ludozrut(TBod Breh, TBod Posun, std::int32_t K) {
  return Misionar(Breh, Posun, K) + kLudozrutOdMisionara;
}

// The boat's two seats from its point: seat 1 holds the first cannibal aboard, seat 2 the first
// missionary. The hotspot of seat 2 stands a little higher than the figure drawn there.
constexpr TBod kSedadlo1{12, -48};
constexpr TBod kSedadlo2{42, -48};
constexpr TBod kSedadlo2Hotspot{42, -52};

// The history strip: card j (0 to 20) in a kKarticka frame with its top-left corner at
// (kKartickaX + kKartickaKrok * j, board height - kKartickaOdSpodu).
constexpr std::int32_t kKartickaX = 10;
constexpr std::int32_t kKartickaKrok = 25;
constexpr std::int32_t kKartickaOdSpodu = 80;
constexpr TVelkost kKarticka{20, 40};

constexpr TBod Karticka(std::int32_t J, std::int32_t VyskaDosky) {
  return {kKartickaX + kKartickaKrok * J, VyskaDosky - kKartickaOdSpodu};
}

}  // namespace MisionariRozlozenie
