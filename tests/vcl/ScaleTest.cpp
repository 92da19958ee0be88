// Whole-pixel scaling of composed frames and the choice of a factor that fits the screen.
#include <gtest/gtest.h>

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

}  // namespace
