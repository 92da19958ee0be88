// Pixel-exact checks of what the canvas draws onto a bitmap.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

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

TEST(Canvas, DrawingTheSameBackgroundAgainGivesWhatAFullDrawGives) {
  // A background a little smaller than the board, as a game's board is drawn at (1, 1), with
  // pieces, opaque and transparent, and rectangles drawn over it, and the background itself
  // changing now and then. Reference forgets its pixels before each step, so it always draws
  // in full.
  auto Background = MakeBitmap(3, 2, {kRed, kGreen, kBlue, kGreen, kBlue, kRed});
  auto Wide = SolidBitmap(30, 20, kGreen);
  Wide->Canvas().Draw(4, 4, Background.get());
  auto Opaque = MakeBitmap(2, 2, {kBlue, kRed, kRed, kBlue});
  auto Sprite =
      MakeBitmap(3, 3, {kRed, clWhite, kRed, clWhite, kRed, clWhite, clWhite, kBlue, clWhite});
  Sprite->SetTransparent(true);
  auto Board = SolidBitmap(32, 22, clWhite);
  auto Reference = SolidBitmap(32, 22, clWhite);
  std::mt19937 Random(11);
  auto Any = [&](int Low, int High) {
    return std::uniform_int_distribution<int>(Low, High)(Random);
  };
  for (int Step = 0; Step < 400; ++Step) {
    const int Choice = Any(0, 9);
    const int X = Any(-3, 32), Y = Any(-3, 22), Near = Any(-1, 2);
    for (TBitmap* Target : {Board.get(), Reference.get()}) {
      if (Target == Reference.get()) {
        Reference->Pixels();
      }
      TCanvas& C = Target->Canvas();
      if (Choice < 4) {
        C.Draw(1, 1, Wide.get());
      } else if (Choice == 4) {
        C.Draw(X, Y, Opaque.get());
      } else if (Choice < 7) {
        C.Draw(X, Y, Sprite.get());
      } else if (Choice == 7) {
        C.Brush.Color = kBlue;
        C.Rectangle(X, Y, X + 5, Y + 4);
      } else if (Choice == 8 && Target == Board.get()) {
        Wide->Canvas().Draw(X, Y, Opaque.get());
      } else if (Choice == 9) {
        C.Draw(Near, 1, Wide.get());
      }
    }
    ASSERT_EQ(PixelsOf(*Board), PixelsOf(*Reference)) << "step " << Step << ", choice " << Choice;
  }
}

TEST(Region, KeepsNearbyPartsTogetherAndFarOnesApartAndNeverLosesAPixel) {
  TRegion Region;
  Region.Add({0, 0, 10, 10});
  Region.Add({12, 0, 10, 10});   // close: one box
  Region.Add({200, 200, 5, 5});  // far: a box of its own
  Region.Add({});
  EXPECT_EQ(Region.Rects(), (std::vector<TRect>{{0, 0, 22, 10}, {200, 200, 5, 5}}));

  // Past its limit everything becomes one box around all.
  for (int I = 0; I < 40; ++I) {
    Region.Add({I * 100, 1000, 1, 1});
  }
  EXPECT_EQ(Region.Rects(), (std::vector<TRect>{{0, 0, 3901, 1001}}));
}

}  // namespace
