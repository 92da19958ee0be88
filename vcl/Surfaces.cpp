#include "Surfaces.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "SysUtils.h"

TSurfacePtr CreateSurface(int Width, int Height) {
  if (Width < 0 || Height < 0 || Width > kMaxSide || Height > kMaxSide) {
    throw Exception("Bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                    " is out of range");
  }
  TSurfacePtr Surface(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, kPixelFormat));
  if (!Surface) {
    throw Exception(std::string("Cannot create a bitmap: ") + SDL_GetError());
  }
  return Surface;
}

Uint32 MapColor(const SDL_Surface* Surface, TColor Color) {
  return SDL_MapRGB(Surface->format, Color & 0xFF, Color >> 8 & 0xFF, Color >> 16 & 0xFF);
}

Uint32 RawPixel(const SDL_Surface* Surface, int X, int Y) {
  const auto* Row = static_cast<const std::uint8_t*>(Surface->pixels) + Y * Surface->pitch;
  return reinterpret_cast<const Uint32*>(Row)[X];
}

TColor ReadPixel(const SDL_Surface* Surface, int X, int Y) {
  if (Surface == nullptr || X < 0 || Y < 0 || X >= Surface->w || Y >= Surface->h) {
    return clNone;
  }
  Uint8 R, G, B;
  SDL_GetRGB(RawPixel(Surface, X, Y), Surface->format, &R, &G, &B);
  return RGB(R, G, B);
}

namespace {

// The colour bits of a pixel of the library's format; the top byte is unused.
constexpr Uint32 kColourBits = 0x00FFFFFF;

// The part of the rectangle (X, Y, Width, Height) inside the clip rectangle, if any, worked
// out in 64 bits so that far-off positions cannot overflow.
std::optional<SDL_Rect> Clipped(const SDL_Rect& Clip, std::int64_t X, std::int64_t Y,
                                std::int64_t Width, std::int64_t Height) {
  std::int64_t Left = std::max<std::int64_t>(X, Clip.x);
  std::int64_t Top = std::max<std::int64_t>(Y, Clip.y);
  std::int64_t Right = std::min<std::int64_t>(X + Width, std::int64_t{Clip.x} + Clip.w);
  std::int64_t Bottom = std::min<std::int64_t>(Y + Height, std::int64_t{Clip.y} + Clip.h);
  if (Left >= Right || Top >= Bottom) {
    return std::nullopt;
  }
  return SDL_Rect{static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right - Left),
                  static_cast<int>(Bottom - Top)};
}

Uint32* Row(SDL_Surface* Surface, int Y) {
  return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(Surface->pixels) +
                                   static_cast<std::ptrdiff_t>(Y) * Surface->pitch);
}

std::int64_t ReadLittle(std::span<const std::uint8_t> Bytes, std::size_t At, int Size) {
  std::uint64_t Value = 0;
  for (int I = Size - 1; I >= 0; --I) {
    Value = Value << 8 | Bytes[At + I];
  }
  if (Size == 4) {
    return static_cast<std::int32_t>(Value);
  }
  return static_cast<std::int16_t>(Value);
}

}  // namespace

void FillPixels(SDL_Surface* Surface, std::int64_t X, std::int64_t Y, std::int64_t Width,
                std::int64_t Height, Uint32 Value) {
  auto Part = Clipped(Surface->clip_rect, X, Y, Width, Height);
  if (!Part) {
    return;
  }
  if (Surface->format->BytesPerPixel != 4) {
    SDL_FillRect(Surface, &*Part, Value);
    return;
  }
  for (int Line = Part->y; Line < Part->y + Part->h; ++Line) {
    std::fill_n(Row(Surface, Line) + Part->x, Part->w, Value);
  }
}

void DrawPixels(SDL_Surface* Source, SDL_Surface* Target, int X, int Y, std::optional<Uint32> Key) {
  if (Source->format->format != kPixelFormat || Target->format->format != kPixelFormat) {
    SDL_Rect Where{X, Y, 0, 0};
    SDL_BlitSurface(Source, nullptr, Target, &Where);
    return;
  }
  auto Part = Clipped(Target->clip_rect, X, Y, Source->w, Source->h);
  if (!Part) {
    return;
  }
  for (int Line = Part->y; Line < Part->y + Part->h; ++Line) {
    const Uint32* From = Row(Source, Line - Y) + (Part->x - X);
    Uint32* To = Row(Target, Line) + Part->x;
    if (!Key) {
      std::memcpy(To, From, static_cast<std::size_t>(Part->w) * 4);
      continue;
    }
    // A select rather than a branch, so that the compiler can do many pixels at once.
    const Uint32 Wanted = *Key;
    for (int I = 0; I < Part->w; ++I) {
      To[I] = (From[I] & kColourBits) != Wanted ? From[I] : To[I];
    }
  }
}

std::optional<std::string> BitmapHeaderFault(std::span<const std::uint8_t> Bytes) {
  constexpr std::size_t kFileHeader = 14;
  if (Bytes.size() > INT_MAX) {
    return "the data is too large";
  }
  if (Bytes.size() < kFileHeader + 12 || Bytes[0] != 'B' || Bytes[1] != 'M') {
    return "no BMP header";
  }
  std::int64_t InfoSize = ReadLittle(Bytes, kFileHeader, 4);
  std::int64_t Width, Height;
  if (InfoSize == 12) {
    Width = ReadLittle(Bytes, kFileHeader + 4, 2);
    Height = ReadLittle(Bytes, kFileHeader + 6, 2);
  } else if (InfoSize >= 40 && Bytes.size() >= kFileHeader + 40) {
    Width = ReadLittle(Bytes, kFileHeader + 4, 4);
    Height = ReadLittle(Bytes, kFileHeader + 8, 4);
  } else {
    return "an unknown BMP info header";
  }
  if (Width <= 0 || Width > kMaxSide || Height == 0 || std::llabs(Height) > kMaxSide) {
    return "a picture size of " + std::to_string(Width) + " x " + std::to_string(Height);
  }
  return std::nullopt;
}
