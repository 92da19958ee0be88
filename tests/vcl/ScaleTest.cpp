// Whole-pixel scaling of composed frames and the choice of a factor that fits the screen.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Pixels.h"

namespace {

// A Width x Height picture whose every pixel tells its place: 0xYYXX.
TPixels Numbered(int Width, int Height) {
  TPixels Result(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      Result.Row(Y)[X] = static_cast<TPixel>(Y << 8 | X);
    }
  }
  return Result;
}

TEST(ScalePixels, EachPixelBecomesASquareAndNothingOutsideThePartIsTouched) {
  const TPixels Source = Numbered(4, 3);
  constexpr TPixel kUntouched = 0xABCDEF;
  for (int Scale : {1, 2, 3}) {
    SCOPED_TRACE(Scale);
    TPixels Target(4 * Scale, 3 * Scale, kUntouched);
    const TRect Part{1, 1, 2, 2};
    ScalePixels(Source, Part, Scale, Target);
    for (int Y = 0; Y < Target.Height(); ++Y) {
      for (int X = 0; X < Target.Width(); ++X) {
        const bool Inside = X / Scale >= 1 && X / Scale < 3 && Y / Scale >= 1 && Y / Scale < 3;
        ASSERT_EQ(Target.At(X, Y), Inside ? Source.At(X / Scale, Y / Scale) : kUntouched)
            << X << ", " << Y;
      }
    }
  }
}

TEST(ScalePixels, PartsReachingOutOfEitherPictureAreCut) {
  const TPixels Source = Numbered(4, 4);
  TPixels Target(5, 5, 0);  // holds two whole squares a side at scale 2, not three
  ScalePixels(Source, {-3, 1, 40, 40}, 2, Target);
  EXPECT_EQ(Target.At(0, 2), Source.At(0, 1));
  EXPECT_EQ(Target.At(3, 3), Source.At(1, 1));
  EXPECT_EQ(Target.At(4, 4), 0u);  // a square that does not fit whole is left out
  EXPECT_EQ(Target.At(0, 0), 0u);
}

TEST(ScalePixels, IntoMemoryOfAnotherOwnerAtAnyPlace) {
  // A window's surface: rows farther apart than the picture is wide.
  const TPixels Source = Numbered(4, 3);
  constexpr int kStride = 11;
  std::vector<TPixel> Surface(kStride * 7, 0);
  const TPixelView View{Surface.data(), 9, 7, kStride};
  // Row 1, columns 1..3, tripled with its corner at (-1, 2): the first square is cut at the
  // left edge and so left out, like the pixels past the stride.
  ScalePixels(Source, {1, 1, 3, 1}, 3, View, -1, 2);
  for (int Y = 0; Y < 7; ++Y) {
    for (int X = 0; X < kStride; ++X) {
      TPixel Expected = 0;
      if (Y >= 2 && Y < 5 && X >= 2 && X < 8) {
        Expected = Source.At(1 + (X + 1) / 3, 1);
      }
      ASSERT_EQ(Surface[Y * kStride + X], Expected) << X << ", " << Y;
    }
  }
}

TEST(FittingScale, TheWantedFactorOrTheLargestThatFits) {
  struct TCase {
    int Wanted, AreaWidth, AreaHeight, Expected;
  };
  const TCase Cases[] = {
      {1, 1920, 1080, 1}, {2, 1920, 1080, 2}, {3, 1920, 1080, 2}, {2, 1268, 896, 2},
      {2, 1267, 896, 1},  {2, 1268, 895, 1},  {2, 300, 200, 1},   {0, 1920, 1080, 1},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(FittingScale(Case.Wanted, 634, 448, Case.AreaWidth, Case.AreaHeight), Case.Expected)
        << Case.Wanted << " in " << Case.AreaWidth << " x " << Case.AreaHeight;
  }
}

TEST(PixelAt, ScreenPointsRoundDownSoThatPointsBeforeTheEdgeLieOutside) {
  struct TCase {
    int Position, Scale, Expected;
  };
  const TCase Cases[] = {
      {0, 1, 0}, {5, 1, 5},   {-1, 1, -1}, {0, 2, 0},   {1, 2, 0},
      {2, 2, 1}, {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2}, {8, 3, 2},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(PixelAt(Case.Position, Case.Scale), Case.Expected)
        << Case.Position << " at " << Case.Scale;
  }
}

TEST(PixelAt, FractionalPointsRoundDownAndStayInsideIntsRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct TCase {
    double Position;
    int Expected;
  };
  const TCase Cases[] = {
      {0.0, 0},
      {0.999, 0},
      {-0.001, -1},
      {-1.0, -1},
      {633.5, 633},
      {1e300, kMost},
      {-1e300, kLeast},
      {kInfinity, kMost},
      {-kInfinity, kLeast},
      {2147483646.5, 2147483646},
      {std::numeric_limits<double>::quiet_NaN(), -1},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(PixelAt(Case.Position), Case.Expected) << Case.Position;
  }
}

TEST(ScaledRects, UpTheSquaresOfAPartDownThePixelsWhoseSquaresMeetTheScreen) {
  EXPECT_EQ(ScaledUp({1, 2, 3, 4}, 3), (TRect{3, 6, 9, 12}));
  EXPECT_EQ(ScaledUp({1, 2, 3, 4}, 1), (TRect{1, 2, 3, 4}));
  struct TCase {
    TRect Screen;
    int Scale;
    TRect Expected;
  };
  const TCase Cases[] = {
      {{0, 0, 4, 4}, 2, {0, 0, 2, 2}}, {{1, 1, 2, 2}, 2, {0, 0, 2, 2}},
      {{3, 5, 1, 1}, 2, {1, 2, 1, 1}}, {{0, 0, 5, 3}, 3, {0, 0, 2, 1}},
      {{2, 3, 4, 5}, 1, {2, 3, 4, 5}}, {{-3, -1, 2, 2}, 2, {-2, -1, 2, 2}},
  };
  for (const TCase& Case : Cases) {
    const TRect Part = ScaledDown(Case.Screen, Case.Scale);
    EXPECT_EQ(Part, Case.Expected)
        << Case.Screen.X << ", " << Case.Screen.Y << " at " << Case.Scale;
    // What those pixels cover holds the screen rectangle.
    const TRect Covered = ScaledUp(Part, Case.Scale);
    EXPECT_EQ(Union(Covered, Case.Screen), Covered);
  }
}

}  // namespace
