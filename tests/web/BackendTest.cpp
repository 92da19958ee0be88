// The browser backend's decisions that need no page: the canvas's layout and the keys.
#include <gtest/gtest.h>

#include "WebKeys.h"
#include "WebLayout.h"

namespace {

TEST(WebLayout, WholeScreenPixelsPerClientPixelWhereTheyFitElseShrunkSmoothly) {
  struct TCase {
    double Ratio, AreaWidth, AreaHeight;
    int Scale;
    double CssWidth;
    bool Smooth;
  };
  const TCase Cases[] = {
      {1, 1280, 994, 1, 634, false},                  // the desktop's size
      {2, 1280, 994, 2, 634, false},                  // the same size in the page, twice the pixels
      {1.5, 1280, 994, 1, 634 / 1.5, false},          // a ratio's whole part: still one per pixel
      {1.999, 1280, 994, 2, 634 * 2 / 1.999, false},  // zoom levels are not exact
      {3, 1280, 994, 3, 634, false},
      {3, 500, 400, 2, 634 * 2 / 3.0, false},  // the largest whole factor that fits
      {2, 420, 640, 1, 317, false},
      {1, 400, 300, 1, 400, true},  // not even one pixel per pixel: shrunk to the width
      {2, 300, 100, 2, 100 * 634 / 448.0, true},  // ... or to the height
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "ratio " << Case.Ratio << " in " << Case.AreaWidth << " x " << Case.AreaHeight);
    const TWebLayout Layout = ChooseLayout(634, 448, Case.Ratio, Case.AreaWidth, Case.AreaHeight);
    EXPECT_EQ(Layout.Scale, Case.Scale);
    EXPECT_NEAR(Layout.CssWidth, Case.CssWidth, 1e-9);
    EXPECT_NEAR(Layout.CssHeight * 634, Layout.CssWidth * 448, 1e-6);  // proportions kept
    EXPECT_EQ(Layout.Smooth, Case.Smooth);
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
