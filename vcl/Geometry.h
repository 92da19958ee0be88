// Points, sizes and rectangles in whole units, one set for the class library, the games'
// layouts and the picture generator. One rule holds for all of them: the unit (X, Y) covers
// the square from (X, Y) to (X + 1, Y + 1), so a rectangle holds the units from its corner up
// to, not including, its corner plus its size. Its right and bottom edges lie outside it,
// rectangles side by side share no unit, and sizes add up with no ±1 anywhere.
// Nothing here needs the rest of the library, so that host tools can build with it alone.
#pragma once

#include <algorithm>
#include <cstdint>

struct TPoint {
  int X = 0;
  int Y = 0;

  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
  friend constexpr TPoint operator+(TPoint A, TPoint B) { return {A.X + B.X, A.Y + B.Y}; }
};

struct TSize {
  int Width = 0;
  int Height = 0;

  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle: its top-left corner and its size.
struct TRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  // The rectangle of Size with its top-left corner at Corner.
  static constexpr TRect At(TPoint Corner, TSize Size) {
    return {Corner.X, Corner.Y, Size.Width, Size.Height};
  }

  // The first column and row past the rectangle.
  constexpr int Right() const { return X + Width; }
  constexpr int Bottom() const { return Y + Height; }
  constexpr bool Empty() const { return Width <= 0 || Height <= 0; }

  friend constexpr bool operator==(const TRect&, const TRect&) = default;
  // The same rectangle moved by By.
  friend constexpr TRect operator+(const TRect& Rect, TPoint By) {
    return {Rect.X + By.X, Rect.Y + By.Y, Rect.Width, Rect.Height};
  }
};

// The part of the rectangle (X, Y, Width, Height) inside Clip, worked out in 64 bits so that
// far-off positions cannot overflow; empty when they do not meet.
constexpr TRect Clipped(const TRect& Clip, std::int64_t X, std::int64_t Y, std::int64_t Width,
                        std::int64_t Height) {
  const std::int64_t Left = std::max<std::int64_t>(X, Clip.X);
  const std::int64_t Top = std::max<std::int64_t>(Y, Clip.Y);
  const std::int64_t Right = std::min<std::int64_t>(X + Width, std::int64_t{Clip.X} + Clip.Width);
  const std::int64_t Bottom =
      std::min<std::int64_t>(Y + Height, std::int64_t{Clip.Y} + Clip.Height);
  if (Left >= Right || Top >= Bottom) {
    return {};
  }
  return {static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right - Left),
          static_cast<int>(Bottom - Top)};
}

// The part of A inside B; empty when they do not meet.
constexpr TRect Intersection(const TRect& A, const TRect& B) {
  return Clipped(B, A.X, A.Y, A.Width, A.Height);
}

// The smallest rectangle holding both; an empty one adds nothing.
constexpr TRect Union(const TRect& A, const TRect& B) {
  if (A.Empty()) {
    return B;
  }
  if (B.Empty()) {
    return A;
  }
  const int Left = std::min(A.X, B.X);
  const int Top = std::min(A.Y, B.Y);
  return {Left, Top, std::max(A.Right(), B.Right()) - Left, std::max(A.Bottom(), B.Bottom()) - Top};
}
