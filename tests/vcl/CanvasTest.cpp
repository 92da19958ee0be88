// Pixel-exact checks of what the canvas draws onto a bitmap.
#include <gtest/gtest.h>

#include <climits>

#include "Graphics.h"
#include "TestBitmaps.h"
#include "TestText.h"

namespace {

constexpr TColor kBlue = RGB(0, 0, 255);
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kRed = RGB(255, 0, 0);

// Every pixel of a bitmap, row by row from the top.
std::vector<TColor> PixelsOf(TBitmap& Bitmap) {
  std::vector<TColor> Result;
  for (int Y = 0; Y < Bitmap.Height(); ++Y) {
    for (int X = 0; X < Bitmap.Width(); ++X) {
      Result.push_back(Bitmap.Canvas().Pixel(X, Y));
    }
  }
  return Result;
}

TEST(Canvas, TransparentGraphicLeavesOutTheColourOfItsBottomLeftPixel) {
  // The key colour is green (bottom-left); green elsewhere in the picture is left out too.
  auto Sprite = MakeBitmap(3, 2,
                           {kRed, kGreen, kRed,  //
                            kGreen, kRed, clWhite});
  auto Target = SolidBitmap(3, 2, kBlue);
  Sprite->SetTransparent(true);
  Target->Canvas().Draw(0, 0, Sprite.get());
  EXPECT_EQ(PixelsOf(*Target), (std::vector<TColor>{kRed, kBlue, kRed, kBlue, kRed, clWhite}));

  Sprite->SetTransparent(false);
  Target->Canvas().Draw(0, 0, Sprite.get());
  EXPECT_EQ(PixelsOf(*Target), PixelsOf(*Sprite));
}

TEST(Canvas, TransparencyFollowsTheBottomLeftPixelAfterTheBitmapChanges) {
  auto Sprite = MakeBitmap(2, 1, {kRed, kGreen});
  Sprite->SetTransparent(true);
  Sprite->Canvas().Pen.Color = kGreen;
  Sprite->Canvas().Rectangle(0, 0, 1, 1);  // the bottom-left pixel turns green
  auto Target = SolidBitmap(2, 1, kBlue);
  Target->Canvas().Draw(0, 0, Sprite.get());
  EXPECT_EQ(PixelsOf(*Target), (std::vector<TColor>{kBlue, kBlue}));
}

TEST(Canvas, RectangleLeavesOutItsRightColumnAndBottomRow) {
  auto Target = SolidBitmap(6, 5, kBlue);
  TCanvas& Canvas = Target->Canvas();
  Canvas.Brush.Color = kRed;
  Canvas.Rectangle(1, 1, 5, 4);
  constexpr TColor B = kBlue, K = clBlack, R = kRed;
  EXPECT_EQ(PixelsOf(*Target), (std::vector<TColor>{B, B, B, B, B, B,  //
                                                    B, K, K, K, K, B,  //
                                                    B, K, R, R, K, B,  //
                                                    B, K, K, K, K, B,  //
                                                    B, B, B, B, B, B}));
}

TEST(Canvas, RectangleDefaultsToABlackPenAndAWhiteBrushAndAClearBrushFillsNothing) {
  auto Target = SolidBitmap(4, 4, kBlue);
  Target->Canvas().Rectangle(0, 0, 4, 4);
  EXPECT_EQ(Target->Canvas().Pixel(0, 0), clBlack);
  EXPECT_EQ(Target->Canvas().Pixel(1, 1), clWhite);

  auto Clear = SolidBitmap(4, 4, kBlue);
  Clear->Canvas().Brush.Style = bsClear;
  Clear->Canvas().Rectangle(0, 0, 4, 4);
  EXPECT_EQ(Clear->Canvas().Pixel(0, 3), clBlack);
  EXPECT_EQ(Clear->Canvas().Pixel(2, 2), kBlue);
}

TEST(Canvas, DrawClipsAtEveryEdge) {
  auto Sprite = MakeBitmap(2, 2,
                           {kRed, kGreen,  //
                            clWhite, clBlack});
  struct Case {
    int X, Y;
    std::vector<TColor> Expected;
  };
  constexpr TColor B = kBlue;
  const Case Cases[] = {
      {-1, -1, {clBlack, B, B, B, B, B, B, B, B}},  // only the bottom-right pixel lands
      {2, 2, {B, B, B, B, B, B, B, B, kRed}},       // only the top-left pixel lands
      {-2, 0, {B, B, B, B, B, B, B, B, B}},         // wholly off the left edge
      {1000, 1000, {B, B, B, B, B, B, B, B, B}},
      {INT_MIN / 2, INT_MAX / 2, {B, B, B, B, B, B, B, B, B}},
  };
  for (const Case& C : Cases) {
    auto Target = SolidBitmap(3, 3, kBlue);
    Target->Canvas().Draw(C.X, C.Y, Sprite.get());
    EXPECT_EQ(PixelsOf(*Target), C.Expected) << "at " << C.X << ", " << C.Y;
  }
}

TEST(Canvas, RectangleClipsAndFarCornersDoNotOverflow) {
  auto Target = SolidBitmap(3, 3, kBlue);
  Target->Canvas().Brush.Color = kRed;
  Target->Canvas().Rectangle(-100, -100, 1000, 1000);
  EXPECT_EQ(PixelsOf(*Target), std::vector<TColor>(9, kRed));  // the outline lies off the bitmap

  Target->Canvas().Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  Target->Canvas().Rectangle(2, 2, 50, 50);
  EXPECT_EQ(Target->Canvas().Pixel(2, 2), clBlack);
  EXPECT_EQ(Target->Canvas().Pixel(1, 1), kRed);
}

TEST(Canvas, TextWithAClearBrushIsRedAndHasNoBox) {
  SKIP_WITHOUT_TEXT();
  auto Target = SolidBitmap(200, 60, kBlue);
  TCanvas& Canvas = Target->Canvas();
  Canvas.Brush.Style = bsClear;
  Canvas.Font.Color = clRed;
  Canvas.Font.Height = 24;
  Canvas.TextOut(10, 20, "KOZA ZOŽRALA");
  int PureRed = 0;
  for (int Y = 0; Y < 60; ++Y) {
    for (int X = 0; X < 200; ++X) {
      TColor C = Canvas.Pixel(X, Y);
      // Glyph edges blend red into the blue below; nothing else may appear.
      ASSERT_EQ(C >> 8 & 0xFF, 0u) << "green in pixel " << X << ", " << Y;
      ASSERT_EQ((C & 0xFF) + (C >> 16 & 0xFF) >= 250, true) << X << ", " << Y;
      PureRed += C == kRed;
      if (Y < 20 || Y >= 44 || X < 10) {
        ASSERT_EQ(C, kBlue) << "outside the text's cell at " << X << ", " << Y;
      }
    }
  }
  EXPECT_GT(PureRed, 100);
}

TEST(Canvas, TextWithASolidBrushFillsItsBoxAndCharacterHeightsAreSmallerThanCells) {
  SKIP_WITHOUT_TEXT();
  auto Measure = [](std::int32_t Height) {
    auto Target = SolidBitmap(300, 80, kBlue);
    Target->Canvas().Font.Height = Height;
    Target->Canvas().TextOut(0, 0, " Žg");  // the space keeps column 0 free of ink
    int Bottom = 0;
    for (int Y = 0; Y < 80; ++Y) {
      if (Target->Canvas().Pixel(0, Y) == clWhite) {
        Bottom = Y + 1;
      }
    }
    return Bottom;  // the white box is as tall as the text's cell
  };
  EXPECT_EQ(Measure(24), 24);
  EXPECT_GT(Measure(-24), 24);
}

TEST(Canvas, NewBitmapIsWhiteAndPixelsOffItReadAsNone) {
  TBitmap Bitmap;
  Bitmap.SetSize(2, 2);
  EXPECT_EQ(Bitmap.Canvas().Pixel(1, 1), clWhite);
  EXPECT_EQ(Bitmap.Canvas().Pixel(2, 0), clNone);
  EXPECT_EQ(Bitmap.Canvas().Pixel(-1, 0), clNone);
}

}  // namespace
