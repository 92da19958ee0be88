// The class library's one pixel store and the row copies and fills that draw on it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Colors.h"
#include "Geometry.h"

// A pixel is 0x00RRGGBB in a 32-bit word: in memory B, G, R and an unused byte, which is what
// the window systems' 32-bit surfaces take without conversion.
using TPixel = std::uint32_t;
constexpr TPixel kColourBits = 0x00FFFFFF;

constexpr TPixel PixelOf(TColor Color) {
  return (Color & 0xFF) << 16 | (Color & 0xFF00) | (Color >> 16 & 0xFF);
}
constexpr TColor ColorOf(TPixel Pixel) {
  return (Pixel >> 16 & 0xFF) | (Pixel & 0xFF00) | (Pixel & 0xFF) << 16;
}

// The largest bitmap or window side the library makes; larger sizes are refused.
constexpr int kMaxSide = 8192;

// Width x Height pixels, row after row from the top, with nothing between one row and the next.
class TPixels {
 public:
  TPixels() = default;
  // All pixels Fill; raises Exception when a side is negative or above kMaxSide.
  TPixels(int Width, int Height, TPixel Fill = 0);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRect Bounds() const { return {0, 0, FWidth, FHeight}; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  TPixel* Row(int Y) { return FData.data() + static_cast<std::ptrdiff_t>(Y) * FWidth; }
  const TPixel* Row(int Y) const { return FData.data() + static_cast<std::ptrdiff_t>(Y) * FWidth; }
  // The pixel at (X, Y); the point must lie inside.
  TPixel At(int X, int Y) const { return Row(Y)[X]; }

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TPixel> FData;
};

// Fills the part of the rectangle (X, Y, Width, Height) inside Clip and the target, worked out
// in 64 bits so that far-off positions cannot overflow.
void FillPixels(TPixels& Target, const TRect& Clip, std::int64_t X, std::int64_t Y,
                std::int64_t Width, std::int64_t Height, TPixel Value);

// Copies Source with its top-left corner at (X, Y) of Target, inside Clip, leaving out the
// pixels whose colour is Key, if one is given.
void DrawPixels(const TPixels& Source, TPixels& Target, const TRect& Clip, int X, int Y,
                std::optional<TPixel> Key);

// Blends Colour into Target at (X, Y) through Alpha, a Width x Height mask of coverage from 0
// (leave the pixel) to 255 (the colour), inside the target.
void BlendPixels(TPixels& Target, int X, int Y, int Width, int Height,
                 const std::vector<std::uint8_t>& Alpha, TPixel Colour);

// The rectangles inside Part in which After differs from Before, which holds Part's pixels as
// they were (Part's size; the whole picture by default): bands of changed rows, each as wide as
// its changes, at most MaxRects of them; when more bands changed, their bounding box. A Before
// of another size differs everywhere.
std::vector<TRect> ChangedRects(const TPixels& Before, const TPixels& After,
                                std::optional<TRect> Part = std::nullopt, int MaxRects = 8);

// A part of a picture as a few rectangles that hold it, kept few by merging: a rectangle
// joins another when the box around both is not much larger than the two, and past
// kMaxRects all become their bounding box. It may hold more than was added, never less.
class TRegion {
 public:
  static constexpr std::size_t kMaxRects = 32;

  void Add(const TRect& Part);
  void Clear() { FRects.clear(); }
  bool Empty() const { return FRects.empty(); }
  const std::vector<TRect>& Rects() const { return FRects; }

 private:
  std::vector<TRect> FRects;
};

// Pixels in memory that something else owns, such as a window's surface: Width x Height in
// the library's layout, rows Stride pixels apart.
struct TPixelView {
  TPixel* Data = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;

  TPixel* Row(int Y) const { return Data + Y * Stride; }
};

// Whole-pixel scaling for screens with more than one pixel per board pixel, straight into
// where the pixels go: the rectangle Part of Source goes into Target Scale times larger, each
// pixel becoming a Scale x Scale square, with Part's top-left corner at (X, Y) of Target. What
// falls outside Source, and squares that do not fit whole into Target, are left out.
void ScalePixels(const TPixels& Source, const TRect& Part, int Scale, const TPixelView& Target,
                 std::int64_t X, std::int64_t Y);
// The same with each pixel (X, Y) of Source at (X * Scale, Y * Scale) of Target.
void ScalePixels(const TPixels& Source, const TRect& Part, int Scale, TPixels& Target);

// The largest whole factor, from Wanted down to 1, at which a Width x Height picture fits an
// area of AreaWidth x AreaHeight; 1 when even that does not fit.
int FittingScale(int Wanted, int Width, int Height, int AreaWidth, int AreaHeight);

// The pixels of Pixels as a view, for what draws into memory of any owner.
TPixelView ViewOf(TPixels& Pixels);

// A picture shown Scale times larger puts each of its pixels on a Scale x Scale square of the
// screen, its corner on the screen's. ScaledUp is where the pixels of Part go; ScaledDown the
// pixels whose squares meet the screen rectangle Screen (not empty), so that drawing them
// covers it.
TRect ScaledUp(const TRect& Part, int Scale);
TRect ScaledDown(const TRect& Screen, int Scale);

// The pixel that holds the point Position pixels from the picture's edge, across or down:
// rounded down, so that a point just left of or above the picture lies outside it, at -1, and
// not on its first pixel. Positions past int's range stay at its ends; one that is not a
// number lies outside, at -1.
int PixelAt(double Position);
// The pixel of a picture shown Scale times larger whose square holds the screen point Position.
int PixelAt(int Position, int Scale);
