#include "WebLayout.h"

#include <algorithm>
#include <cmath>

#include "Pixels.h"

TWebLayout ChooseLayout(int ClientWidth, int ClientHeight, double Ratio, double AreaWidth,
                        double AreaHeight) {
  Ratio = Ratio > 0 ? Ratio : 1;
  // A ratio a hair below a whole number is that number: zoom levels are not exact.
  const int Wanted = std::max(1, static_cast<int>(std::floor(Ratio + 1e-3)));
  const int AreaPixelsWide = static_cast<int>(std::floor(AreaWidth * Ratio + 1e-3));
  const int AreaPixelsHigh = static_cast<int>(std::floor(AreaHeight * Ratio + 1e-3));
  TWebLayout Layout;
  if (ClientWidth <= AreaPixelsWide && ClientHeight <= AreaPixelsHigh) {
    Layout.Scale = FittingScale(Wanted, ClientWidth, ClientHeight, AreaPixelsWide, AreaPixelsHigh);
    Layout.CssWidth = ClientWidth * Layout.Scale / Ratio;
    Layout.CssHeight = ClientHeight * Layout.Scale / Ratio;
    return Layout;
  }
  Layout.Scale = Wanted;
  Layout.Smooth = true;
  const double Shrink =
      std::min(std::max(AreaWidth, 1.0) / ClientWidth, std::max(AreaHeight, 1.0) / ClientHeight);
  Layout.CssWidth = ClientWidth * Shrink;
  Layout.CssHeight = ClientHeight * Shrink;
  return Layout;
}
