#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "SysUtils.h"

// On the web the loops over pixels that a click runs are spelled out in the engine's vector
// instructions, several pixels a step: the browser runs a function unoptimised for its first many
// calls, and the compiler, told to keep the module small, leaves such loops a pixel a step.
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

TPixels::TPixels(int Width, int Height, TPixel Fill) {
  if (Width < 0 || Height < 0 || Width > kMaxSide || Height > kMaxSide) {
    throw Exception("Bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                    " is out of range");
  }
  FWidth = Width;
  FHeight = Height;
  FData.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), Fill);
}

void FillPixels(TPixels& Target, const TRect& Clip, std::int64_t X, std::int64_t Y,
                std::int64_t Width, std::int64_t Height, TPixel Value) {
  const TRect Part = Clipped(Intersection(Clip, Target.Bounds()), X, Y, Width, Height);
  for (int Line = Part.Y; Line < Part.Y + Part.Height; ++Line) {
    std::fill_n(Target.Row(Line) + Part.X, Part.Width, Value);
  }
}

void DrawPixels(const TPixels& Source, TPixels& Target, const TRect& Clip, int X, int Y,
                std::optional<TPixel> Key) {
  const TRect Part =
      Clipped(Intersection(Clip, Target.Bounds()), X, Y, Source.Width(), Source.Height());
  for (int Line = Part.Y; Line < Part.Y + Part.Height; ++Line) {
    const TPixel* From = Source.Row(Line - Y) + (Part.X - X);
    TPixel* To = Target.Row(Line) + Part.X;
    if (!Key) {
      std::memcpy(To, From, static_cast<std::size_t>(Part.Width) * sizeof(TPixel));
      continue;
    }
    const TPixel Wanted = *Key;
    int I = 0;
#ifdef __wasm_simd128__
    const v128_t Colour = wasm_i32x4_splat(kColourBits);
    const v128_t Keyed = wasm_i32x4_splat(Wanted);
    for (; I + 4 <= Part.Width; I += 4) {
      const v128_t Pixels = wasm_v128_load(From + I);
      const v128_t Shown = wasm_i32x4_ne(wasm_v128_and(Pixels, Colour), Keyed);
      wasm_v128_store(To + I, wasm_v128_bitselect(Pixels, wasm_v128_load(To + I), Shown));
    }
#endif
    // A select rather than a branch, so that the compiler can do many pixels at once.
    for (; I < Part.Width; ++I) {
      To[I] = (From[I] & kColourBits) != Wanted ? From[I] : To[I];
    }
  }
}

void BlendPixels(TPixels& Target, int X, int Y, int Width, int Height,
                 const std::vector<std::uint8_t>& Alpha, TPixel Colour) {
  const TRect Part = Clipped(Target.Bounds(), X, Y, Width, Height);
  for (int Line = Part.Y; Line < Part.Y + Part.Height; ++Line) {
    const std::uint8_t* Cover =
        Alpha.data() + static_cast<std::size_t>(Line - Y) * Width + (Part.X - X);
    TPixel* To = Target.Row(Line) + Part.X;
    for (int I = 0; I < Part.Width; ++I) {
      const unsigned A = Cover[I];
      TPixel Mixed = 0;
      for (int Shift = 0; Shift <= 16; Shift += 8) {
        const unsigned S = Colour >> Shift & 0xFF;
        const unsigned D = To[I] >> Shift & 0xFF;
        Mixed |= ((S * A + D * (255 - A) + 127) / 255) << Shift;
      }
      To[I] = Mixed;
    }
  }
}

namespace {

// The scans of a row below compare a span of pixels at a step.
constexpr int kSpan = 16;

bool SameSpan(const TPixel* A, const TPixel* B) {
#ifdef __wasm_simd128__
  const auto Differs = [&](int At) {
    return wasm_v128_xor(wasm_v128_load(A + At), wasm_v128_load(B + At));
  };
  return !wasm_v128_any_true(
      wasm_v128_or(wasm_v128_or(Differs(0), Differs(4)), wasm_v128_or(Differs(8), Differs(12))));
#else
  return std::memcmp(A, B, kSpan * sizeof(TPixel)) == 0;
#endif
}

// Where two rows of Count pixels first and last differ (Count and -1 when they do not).
int FirstDifference(const TPixel* A, const TPixel* B, int Count) {
  int I = 0;
  while (I + kSpan <= Count && SameSpan(A + I, B + I)) {
    I += kSpan;
  }
  while (I < Count && A[I] == B[I]) {
    ++I;
  }
  return I;
}

int LastDifference(const TPixel* A, const TPixel* B, int Count) {
  int I = Count;
  while (I >= kSpan && SameSpan(A + I - kSpan, B + I - kSpan)) {
    I -= kSpan;
  }
  while (I > 0 && A[I - 1] == B[I - 1]) {
    --I;
  }
  return I - 1;
}

}  // namespace

std::vector<TRect> ChangedRects(const TPixels& Before, const TPixels& After,
                                std::optional<TRect> Part, int MaxRects) {
  const TRect Area = Intersection(Part.value_or(After.Bounds()), After.Bounds());
  if (Before.Width() != Area.Width || Before.Height() != Area.Height) {
    return Area.Empty() ? std::vector<TRect>{} : std::vector<TRect>{Area};
  }
  std::vector<TRect> Bands;
  TRect Band;
  for (int Y = Area.Y; Y < Area.Y + Area.Height; ++Y) {
    const TPixel* Old = Before.Row(Y - Area.Y);
    const TPixel* New = After.Row(Y) + Area.X;
    const int First = FirstDifference(Old, New, Area.Width);
    if (First == Area.Width) {
      if (!Band.Empty()) {
        Bands.push_back(Band);
        Band = {};
      }
      continue;
    }
    const int Last = LastDifference(Old, New, Area.Width);
    Band = Union(Band, {Area.X + First, Y, Last - First + 1, 1});
  }
  if (!Band.Empty()) {
    Bands.push_back(Band);
  }
  if (static_cast<int>(Bands.size()) > MaxRects) {
    TRect All;
    for (const TRect& Each : Bands) {
      All = Union(All, Each);
    }
    return {All};
  }
  return Bands;
}

namespace {

std::int64_t FloorDivide(std::int64_t A, std::int64_t B) {
  return A / B - (A % B != 0 && (A < 0) != (B < 0) ? 1 : 0);
}

}  // namespace

void ScalePixels(const TPixels& Source, const TRect& Part, int Scale, const TPixelView& Target,
                 std::int64_t X, std::int64_t Y) {
  if (Scale < 1) {
    return;
  }
  // Source pixel (U, V) lands at (OffsetX + U * Scale, OffsetY + V * Scale); only those whose
  // whole square lies inside the target are drawn.
  const std::int64_t OffsetX = X - std::int64_t{Part.X} * Scale;
  const std::int64_t OffsetY = Y - std::int64_t{Part.Y} * Scale;
  const std::int64_t Left = -FloorDivide(OffsetX, Scale);
  const std::int64_t Top = -FloorDivide(OffsetY, Scale);
  const std::int64_t Right = FloorDivide(Target.Width - OffsetX, Scale);
  const std::int64_t Bottom = FloorDivide(Target.Height - OffsetY, Scale);
  const TRect Inside =
      Clipped(Intersection(Part, Source.Bounds()), Left, Top, Right - Left, Bottom - Top);
  const auto RowBytes = static_cast<std::size_t>(Inside.Width) * Scale * sizeof(TPixel);
  for (int V = Inside.Y; V < Inside.Y + Inside.Height; ++V) {
    const TPixel* From = Source.Row(V) + Inside.X;
    const auto Line = static_cast<int>(OffsetY + std::int64_t{V} * Scale);
    TPixel* First = Target.Row(Line) + (OffsetX + std::int64_t{Inside.X} * Scale);
    for (int U = 0; U < Inside.Width; ++U) {
      std::fill_n(First + U * Scale, Scale, From[U]);
    }
    // The other rows of the squares repeat the first.
    for (int Copy = 1; Copy < Scale; ++Copy) {
      std::memcpy(Target.Row(Line + Copy) + (OffsetX + std::int64_t{Inside.X} * Scale), First,
                  RowBytes);
    }
  }
}

void ScalePixels(const TPixels& Source, const TRect& Part, int Scale, TPixels& Target) {
  ScalePixels(Source, Part, Scale, ViewOf(Target), std::int64_t{Part.X} * Scale,
              std::int64_t{Part.Y} * Scale);
}

TPixelView ViewOf(TPixels& Pixels) {
  return {Pixels.Row(0), Pixels.Width(), Pixels.Height(), Pixels.Width()};
}

TRect ScaledUp(const TRect& Part, int Scale) {
  return {Part.X * Scale, Part.Y * Scale, Part.Width * Scale, Part.Height * Scale};
}

TRect ScaledDown(const TRect& Screen, int Scale) {
  const std::int64_t Left = FloorDivide(Screen.X, Scale);
  const std::int64_t Top = FloorDivide(Screen.Y, Scale);
  const std::int64_t Right = -FloorDivide(-(std::int64_t{Screen.X} + Screen.Width), Scale);
  const std::int64_t Bottom = -FloorDivide(-(std::int64_t{Screen.Y} + Screen.Height), Scale);
  return {static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right - Left),
          static_cast<int>(Bottom - Top)};
}

int PixelAt(double Position) {
  if (std::isnan(Position)) {
    return -1;
  }
  const double Floor = std::floor(Position);
  if (Floor <= std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  if (Floor >= std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(Floor);
}

int PixelAt(int Position, int Scale) {
  return static_cast<int>(FloorDivide(Position, Scale));
}

int FittingScale(int Wanted, int Width, int Height, int AreaWidth, int AreaHeight) {
  int Scale = std::max(1, Wanted);
  while (Scale > 1 &&
         (std::int64_t{Width} * Scale > AreaWidth || std::int64_t{Height} * Scale > AreaHeight)) {
    --Scale;
  }
  return Scale;
}

namespace {

std::int64_t Area(const TRect& R) {
  return R.Empty() ? 0 : std::int64_t{R.Width} * R.Height;
}

}  // namespace

void TRegion::Add(const TRect& Part) {
  if (Part.Empty()) {
    return;
  }
  TRect Joined = Part;
  // Each merge may bring the grown rectangle within reach of another one.
  for (bool Merged = true; Merged;) {
    Merged = false;
    for (std::size_t I = 0; I < FRects.size(); ++I) {
      const TRect Both = Union(FRects[I], Joined);
      if (Area(Both) <= 2 * (Area(FRects[I]) + Area(Joined))) {
        Joined = Both;
        FRects.erase(FRects.begin() + static_cast<std::ptrdiff_t>(I));
        Merged = true;
        break;
      }
    }
  }
  FRects.push_back(Joined);
  if (FRects.size() > kMaxRects) {
    TRect All;
    for (const TRect& Each : FRects) {
      All = Union(All, Each);
    }
    FRects = {All};
  }
}
