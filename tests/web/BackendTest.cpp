// The browser backend's decisions that need no page: the canvas's layout, which client pixel
// each canvas pixel shows, and the keys.
#include <gtest/gtest.h>

#include <cmath>

#include "WebKeys.h"
#include "WebLayout.h"

namespace {

TEST(WebLayout, AsLargeAsTheAreaAllowsInWholeScreenPixelsWhereThatLosesLittle) {
  struct TCase {
    double Ratio, AreaWidth, AreaHeight;
    int PixelsWide, PixelsHigh, Zoom;
    double CssWidth;
    bool Smooth;
  };
  const TCase Cases[] = {
      {1, 634, 448, 634, 448, 1, 634, false},                // exactly the board
      {1, 1280, 918, 634, 448, 2, 1268, false},              // a laptop: twice, whole
      {3, 1280, 994, 634, 448, 6, 1268, false},              // six screen pixels per board pixel
      {1.999, 1280, 994, 634, 448, 4, 2536 / 1.999, false},  // zoom levels are not exact
      {3, 390, 700, 1170, 825, 1, 390, false},               // a phone: the width, in 1.85 pixels
      {2, 1024, 658, 1862, 1316, 1, 931, false},  // a tablet: 2 would leave a third unused
      {1.5, 853, 500, 1059, 750, 1, 706, false},  // zoomed to 150 %
      {1.5, 867, 620, 1266, 894, 1, 844, false},  // twice has no whole CSS size: a little less
      {1, 400, 300, 634, 448, 1, 400, true},      // not even one pixel per pixel: shrunk
      {2, 300, 100, 634, 448, 1, 100 * 634 / 448.0, true},  // ... to the width or the height
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "ratio " << Case.Ratio << " in " << Case.AreaWidth << " x " << Case.AreaHeight);
    const TWebLayout Layout = ChooseLayout(634, 448, Case.Ratio, Case.AreaWidth, Case.AreaHeight);
    EXPECT_EQ(Layout.PixelsWide, Case.PixelsWide);
    EXPECT_EQ(Layout.PixelsHigh, Case.PixelsHigh);
    EXPECT_EQ(Layout.Zoom, Case.Zoom);
    EXPECT_NEAR(Layout.CssWidth, Case.CssWidth, 1e-9);
    if (!Case.Smooth) {  // the board fills its screen pixels
      EXPECT_NEAR(Layout.CssWidth * Case.Ratio, Layout.PixelsWide * Layout.Zoom, 1e-6);
    }
    EXPECT_LE(Layout.CssWidth, Case.AreaWidth + 1e-9);
    EXPECT_LE(Layout.CssHeight, Case.AreaHeight + 1e-9);
    EXPECT_NEAR(Layout.CssHeight * 634 / 448, Layout.CssWidth, 2);  // proportions kept
    // The page draws a canvas unresampled only at a whole size in CSS pixels.
    if (!Case.Smooth && (Case.Ratio == 3 || Case.Ratio == 2 || Case.Ratio == 1.5)) {
      EXPECT_DOUBLE_EQ(Layout.CssWidth, std::round(Layout.CssWidth));
      EXPECT_DOUBLE_EQ(Layout.CssHeight, std::round(Layout.CssHeight));
    }
    EXPECT_EQ(Layout.Smooth, Case.Smooth);
  }
}

TEST(WebLayout, EachCanvasPixelShowsTheClientPixelUnderItsMiddle) {
  struct TCase {
    int Count, Client;
  };
  for (const TCase& Case : {TCase{12, 4}, TCase{13, 5}, TCase{1170, 634}, TCase{5, 5}}) {
    SCOPED_TRACE(testing::Message() << Case.Count << " canvas pixels for " << Case.Client);
    for (int I = 0; I < Case.Count; ++I) {
      const double Middle = (I + 0.5) * Case.Client / Case.Count;
      ASSERT_EQ(ClientAt(I, Case.Count, Case.Client), static_cast<int>(Middle)) << I;
    }
    EXPECT_EQ(ClientAt(-1, Case.Count, Case.Client), -1);
    EXPECT_EQ(ClientAt(Case.Count, Case.Count, Case.Client), Case.Client);
    for (int X = 0; X <= Case.Client; ++X) {
      int First = 0;
      while (First < Case.Count && ClientAt(First, Case.Count, Case.Client) < X) {
        ++First;
      }
      ASSERT_EQ(FirstShowing(X, Case.Count, Case.Client), First) << X;
    }
  }
  // At a whole scale every client pixel is a square of that many canvas pixels.
  for (int I = 0; I < 12; ++I) {
    EXPECT_EQ(ClientAt(I, 12, 4), I / 3);
  }
}

TEST(WebLayout, APartGoesToTheCanvasPixelsThatShowItAndNoOthers) {
  TPixels Frame(5, 3);
  for (int Y = 0; Y < 3; ++Y) {
    for (int X = 0; X < 5; ++X) {
      Frame.Row(Y)[X] = static_cast<TPixel>(0x010203 * (Y * 5 + X + 1));
    }
  }
  const TWebLayout Layout = ChooseLayout(5, 3, 1, 9.5, 100);  // 9 x 5: uneven columns and rows
  ASSERT_EQ(Layout.PixelsWide, 9);
  ASSERT_EQ(Layout.PixelsHigh, 5);
  const TRect Part = CanvasPart(Layout, Frame, {1, 1, 3, 5});  // reaching out of the frame
  // The whole canvas's pixels, of which the part's alone change.
  constexpr std::uint32_t Untouched = 0x12345678;
  std::vector<std::uint32_t> Rgba(9 * 5, Untouched);
  CanvasPixels(Layout, Frame, Part, Rgba);
  for (int Y = 0; Y < Layout.PixelsHigh; ++Y) {
    for (int X = 0; X < Layout.PixelsWide; ++X) {
      const int Column = ClientAt(X, 9, 5), Row = ClientAt(Y, 5, 3);
      const bool Shows = Column >= 1 && Column < 4 && Row >= 1;
      const bool Inside =
          X >= Part.X && X < Part.X + Part.Width && Y >= Part.Y && Y < Part.Y + Part.Height;
      ASSERT_EQ(Inside, Shows) << X << ", " << Y;
      const std::uint32_t Got = Rgba[static_cast<std::size_t>(Y * 9 + X)];
      if (Shows) {
        const TPixel P = Frame.Row(Row)[Column];
        EXPECT_EQ(Got, 0xFF000000u | (P & 0xFF) << 16 | (P & 0xFF00) | P >> 16) << X << ", " << Y;
      } else {
        EXPECT_EQ(Got, Untouched) << X << ", " << Y;
      }
    }
  }
}

TEST(WebKeys, NamedKeysDigitsByPlaceAndLettersByLayout) {
  struct TCase {
    const char* Key;
    const char* Code;
    bool Shift, Control;
    TKey Expected;
    char32_t Character;
  };
  const TCase Cases[] = {
      {"Tab", "Tab", true, false, TKey::Tab, 0},
      {"Enter", "NumpadEnter", false, false, TKey::Enter, 0},
      {" ", "Space", false, false, TKey::Space, 0},
      {"Escape", "Escape", false, false, TKey::Escape, 0},
      {"Backspace", "Backspace", false, false, TKey::Backspace, 0},
      {"ArrowLeft", "ArrowLeft", false, false, TKey::Left, 0},
      {"ArrowDown", "ArrowDown", false, false, TKey::Down, 0},
      {"F2", "F2", false, false, TKey::F2, 0},
      {"F1", "F1", false, false, TKey::F1, 0},
      {"F9", "F9", false, false, TKey::F9, 0},
      {"!", "Digit1", true, false, TKey::Character, U'1'},   // Shift+1 on a US layout
      {"+", "Digit1", false, false, TKey::Character, U'1'},  // the same key on a Slovak one
      {"Z", "KeyZ", true, true, TKey::Character, U'z'},
      {"z", "KeyY", false, true, TKey::Character, U'z'},  // Ctrl+Z where Z is marked
      {"ô", "Semicolon", false, false, TKey::Character, U'ô'},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Key << " / " << Case.Code);
    const auto Stroke = KeyStrokeOf(Case.Key, Case.Code, Case.Shift, Case.Control);
    ASSERT_TRUE(Stroke.has_value());
    EXPECT_EQ(Stroke->Key, Case.Expected);
    EXPECT_EQ(Stroke->Character, Case.Character);
    EXPECT_EQ(Stroke->Shift, Case.Shift);
    EXPECT_EQ(Stroke->Control, Case.Control);
  }
  for (const char* Unnamed : {"Shift", "Control", "F5", "Dead", "Unidentified"}) {
    EXPECT_FALSE(KeyStrokeOf(Unnamed, Unnamed, false, false).has_value()) << Unnamed;
  }
}

}  // namespace
