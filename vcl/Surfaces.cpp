#include "Surfaces.h"

#include <climits>
#include <cstdlib>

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
