#include "WebLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole scale this close to the largest one is worth the little room it leaves.
constexpr double kCrispShare = 0.9;

// The most canvas pixels, at most Pixels and not many fewer, that make a whole number of CSS
// pixels: the page draws a canvas unresampled only at a whole CSS size (and place); Pixels
// itself when no such number lies near.
int WholeInCss(int Pixels, double Ratio) {
  for (int Fewer = 0; Fewer < 64 && Fewer < Pixels; ++Fewer) {
    const double Units = (Pixels - Fewer) / Ratio;
    if (std::abs(Units - std::round(Units)) < 1e-6) {
      return Pixels - Fewer;
    }
  }
  return Pixels;
}

}  // namespace

TWebLayout ChooseLayout(int ClientWidth, int ClientHeight, double Ratio, double AreaWidth,
                        double AreaHeight) {
  Ratio = Ratio > 0 ? Ratio : 1;
  // A size a hair below a whole number of screen pixels is that number: zoom is not exact.
  const double ScreenWide = std::floor(std::max(AreaWidth, 1.0) * Ratio + 1e-3);
  const double ScreenHigh = std::floor(std::max(AreaHeight, 1.0) * Ratio + 1e-3);
  const double Fit = std::min(ScreenWide / ClientWidth, ScreenHigh / ClientHeight);
  TWebLayout Layout;
  if (Fit < 1) {
    Layout.PixelsWide = ClientWidth;
    Layout.PixelsHigh = ClientHeight;
    Layout.Smooth = true;
    Layout.CssWidth = ClientWidth * Fit / Ratio;
    Layout.CssHeight = ClientHeight * Fit / Ratio;
    return Layout;
  }
  const double Whole = std::floor(Fit + 1e-9);
  const double Scale = Whole >= kCrispShare * Fit ? Whole : Fit;
  Layout.PixelsWide =
      std::max(ClientWidth, WholeInCss(static_cast<int>(std::floor(ClientWidth * Scale)), Ratio));
  Layout.PixelsHigh =
      std::max(ClientHeight, WholeInCss(static_cast<int>(std::floor(ClientHeight * Scale)), Ratio));
  Layout.CssWidth = Layout.PixelsWide / Ratio;
  Layout.CssHeight = Layout.PixelsHigh / Ratio;
  if (Scale == Whole && Layout.PixelsWide == ClientWidth * Whole &&
      Layout.PixelsHigh == ClientHeight * Whole) {
    Layout.Zoom = static_cast<int>(Whole);
    Layout.PixelsWide = ClientWidth;
    Layout.PixelsHigh = ClientHeight;
  }
  return Layout;
}

int ClientAt(int I, int Count, int Client) {
  if (I < 0) {
    return -1;
  }
  if (I >= Count) {
    return Client;
  }
  return static_cast<int>((2 * static_cast<std::int64_t>(I) + 1) * Client / (2 * Count));
}

int FirstShowing(int X, int Count, int Client) {
  if (X <= 0) {
    return 0;
  }
  if (X >= Client) {
    return Count;
  }
  // The least I with (2I + 1) * Client >= 2X * Count.
  const std::int64_t Wanted = 2 * static_cast<std::int64_t>(X) * Count - Client;
  return static_cast<int>(std::min<std::int64_t>(Count, (Wanted + 2 * Client - 1) / (2 * Client)));
}

TRect CanvasPart(const TWebLayout& Layout, const TPixels& Frame, const TRect& Part) {
  const TRect Inside = Intersection(Part, Frame.Bounds());
  if (Inside.Empty()) {
    return {};
  }
  const int Left = FirstShowing(Inside.X, Layout.PixelsWide, Frame.Width());
  const int Top = FirstShowing(Inside.Y, Layout.PixelsHigh, Frame.Height());
  const int Right = FirstShowing(Inside.X + Inside.Width, Layout.PixelsWide, Frame.Width());
  const int Bottom = FirstShowing(Inside.Y + Inside.Height, Layout.PixelsHigh, Frame.Height());
  return {Left, Top, Right - Left, Bottom - Top};
}

void CanvasPixels(const TWebLayout& Layout, const TPixels& Frame, const TRect& Canvas,
                  std::span<std::uint32_t> Whole) {
  std::vector<int> Columns(static_cast<std::size_t>(Canvas.Width));
  for (int X = 0; X < Canvas.Width; ++X) {
    Columns[static_cast<std::size_t>(X)] = ClientAt(Canvas.X + X, Layout.PixelsWide, Frame.Width());
  }
  const auto Stride = static_cast<std::ptrdiff_t>(Layout.PixelsWide);
  std::uint32_t* Out = Whole.data() + Canvas.Y * Stride + Canvas.X;
  int Shown = -1;
  for (int Y = 0; Y < Canvas.Height; ++Y, Out += Stride) {
    const int Row = ClientAt(Canvas.Y + Y, Layout.PixelsHigh, Frame.Height());
    if (Row == Shown) {
      // The same client row as the canvas row above: the same bytes.
      std::copy(Out - Stride, Out - Stride + Canvas.Width, Out);
      continue;
    }
    Shown = Row;
    const TPixel* From = Frame.Row(Row);
    for (int X = 0; X < Canvas.Width; ++X) {
      const TPixel P = From[Columns[static_cast<std::size_t>(X)]];
      Out[X] = 0xFF000000u | (P & 0xFF) << 16 | (P & 0xFF00) | (P >> 16 & 0xFF);
    }
  }
}
