// The one geometry's rule: a rectangle holds the units from its corner up to, not including,
// its corner plus its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Geometry.h"

namespace {

TEST(Geometry, RectanglesSideBySideShareNothingAndOverlapsAreWhatBothHold) {
  const struct {
    TRect A, B, Both, Around;
  } Cases[] = {
      // Touching at the right edge: the edge belongs to the second one only.
      {{0, 0, 10, 10}, {10, 0, 5, 5}, {}, {0, 0, 15, 10}},
      // Touching at the bottom edge.
      {{0, 0, 10, 10}, {0, 10, 5, 5}, {}, {0, 0, 10, 15}},
      // One column in common.
      {{0, 0, 10, 10}, {9, 2, 5, 5}, {9, 2, 1, 5}, {0, 0, 14, 10}},
      // One inside the other.
      {{-5, -5, 20, 20}, {0, 0, 3, 4}, {0, 0, 3, 4}, {-5, -5, 20, 20}},
      // An empty one meets nothing and adds nothing, wherever it stands.
      {{0, 0, 10, 10}, {50, 50, 0, 7}, {}, {0, 0, 10, 10}},
      {{3, 4, 0, 0}, {1, 1, 2, 2}, {}, {1, 1, 2, 2}},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Intersection(C.A, C.B), C.Both) << C.A.X << "," << C.B.X;
    EXPECT_EQ(Intersection(C.B, C.A), C.Both) << C.A.X << "," << C.B.X;
    EXPECT_EQ(Union(C.A, C.B), C.Around) << C.A.X << "," << C.B.X;
    EXPECT_EQ(Union(C.B, C.A), C.Around) << C.A.X << "," << C.B.X;
  }
}

TEST(Geometry, ClippingFarOffRectanglesDoesNotOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const TRect Clip{0, 0, 10, 10};
  EXPECT_EQ(Clipped(Clip, kMax - 1, 0, kMax, 5), TRect{});
  EXPECT_EQ(Clipped(Clip, std::int64_t{-1} << 40, 2, std::int64_t{1} << 41, 3),
            (TRect{0, 2, 10, 3}));
  EXPECT_EQ(Intersection({kMax - 5, kMax - 5, 10, 10}, {kMax - 8, kMax - 8, 5, 5}),
            (TRect{kMax - 5, kMax - 5, 2, 2}));
}

}  // namespace
