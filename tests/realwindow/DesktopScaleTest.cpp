// The desktop's scale factor, from its settings and the room on the screen.
#include <gtest/gtest.h>

#include "DesktopScale.h"

namespace {

// GDK_SCALE counts by its leading whole number when that is at least 1; otherwise Xft.dpi / 96
// decides, rounded down but never below 1.
TEST(DesktopScale, ComesFromGdkScaleElseFromXftDpiRoundedDown) {
  struct Case {
    const char* GdkScale;
    std::optional<std::string_view> Resources;
    int Expected;
  };
  // 144 dpi is 1.5 and gives 1; 72 dpi is 0.75 and still gives 1. "2.5" gives 2 even beside 288
  // dpi, which alone would give 3, while "0", "-2" and " " leave the choice to the resources.
  const Case Cases[] = {
      {nullptr, std::nullopt, 1},
      {nullptr, "Xft.dpi:\t96\n", 1},
      {nullptr, "Xft.dpi:\t144\n", 1},
      {nullptr, "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2},
      {nullptr, "Xft.dpi: 288.0", 3},
      {nullptr, "Xft.dpi:\t72\n", 1},
      {nullptr, "Xft.dpix:\t192\n", 1},
      {"2", "Xft.dpi:\t96\n", 2},
      {"3", std::nullopt, 3},
      {"0", "Xft.dpi:\t192\n", 2},
      {"1.5", "Xft.dpi:\t96\n", 1},
      {"2.5", "Xft.dpi:\t96\n", 2},
      {"2.5", "Xft.dpi:\t288\n", 2},
      {" +3x", std::nullopt, 3},
      {"100", std::nullopt, 100},
      {"-2", "Xft.dpi:\t192\n", 2},
      {"-2", std::nullopt, 1},
      {"", std::nullopt, 1},
      {" ", "Xft.dpi:\t192\n", 2},
      {".5", std::nullopt, 1},
      {"99999999999", std::nullopt, 1},
      {"two", std::nullopt, 1},
  };
  for (const Case& C : Cases) {
    // A null setting prints as "-", since streaming a null char pointer is undefined.
    EXPECT_EQ(ScaleFromSettings(C.GdkScale, C.Resources), C.Expected)
        << (C.GdkScale ? C.GdkScale : "-") << " / " << C.Resources.value_or("-");
  }
}

}  // namespace
