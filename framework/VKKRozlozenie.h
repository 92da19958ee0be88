// Where everything of the wolf, goat and cabbage board stands, in board pixels (the board
// image lies at (-1, -1) of the window's client area). The banks and the boat draw from these
// places, the window lays its hotspots over them, the picture generator draws the pieces to the
// frames given here and the crossing writes its outcome at the message's place. Nothing here
// needs more of the class library than its geometry.
#pragma once

#include <array>
#include <cstdint>

#include "Geometry.h"

namespace VKKRozlozenie {

// The boat's picture holds the hull in its lowest kTrup rows, below room for the cargo aboard.
constexpr TSize kLodka{91, 80};
constexpr std::int32_t kTrup = 41;
constexpr std::int32_t kNadTrupom = kLodka.Height - kTrup;

// The mooring points, which put the hull on the water, and the offsets of each bank's cargo
// group from its point: on grass, clear of the boat and of the cargo aboard at either mooring.
constexpr TPoint kLavyBreh{160, 230 - kNadTrupom};
constexpr TPoint kLavyPosun{220, 82 + kNadTrupom};
constexpr TPoint kPravyBreh{320, 240 - kNadTrupom};
constexpr TPoint kPravyPosun{135, -130 + kNadTrupom};

// Where the boat draws its cargo from its position.
constexpr TPoint kNakladVLodke{-8, -12};

// Every piece's picture is kKus large.
constexpr TSize kKus{81, 79};

// For the wolf, the goat and the cabbage, in this order: where each stands in a bank's group,
// and the part of its picture that the figure fills, which its hotspot covers.
struct TMiesto {
  TPoint Posun;
  TRect Obrys;
};
constexpr std::array<TMiesto, 3> kMiesta = {{
    {{0, 0}, {1, 24, 79, 55}},
    {{80, 0}, {0, 0, 81, 79}},
    {{40, 20}, {26, 53, 29, 26}},
}};
constexpr std::size_t kVlk = 0;
constexpr std::size_t kKoza = 1;
constexpr std::size_t kKapusta = 2;

// The outcome of a crossing is written kSpravaX right of the board's left edge, with the top
// of its text kSpravaOdSpodu above the board's bottom edge.
constexpr std::int32_t kSpravaX = 40;
constexpr std::int32_t kSpravaOdSpodu = 36;

constexpr TPoint Sprava(std::int32_t VyskaDosky) {
  return {kSpravaX, VyskaDosky - kSpravaOdSpodu};
}

}  // namespace VKKRozlozenie
