// Inside the class library: the one pixel format and the small SDL surface helpers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Graphics.h"

// 32-bit pixels with no alpha: the format of every bitmap and of the composed window.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGB888;

// The largest bitmap or window side the library makes; larger sizes are refused.
constexpr int kMaxSide = 8192;

// Raises Exception when SDL cannot make the surface or a side is out of range.
TSurfacePtr CreateSurface(int Width, int Height);

Uint32 MapColor(const SDL_Surface* Surface, TColor Color);
// The raw pixel value at (X, Y); the point must lie on the surface.
Uint32 RawPixel(const SDL_Surface* Surface, int X, int Y);
// The colour at (X, Y), or clNone off the surface.
TColor ReadPixel(const SDL_Surface* Surface, int X, int Y);

// Fills the part of the rectangle (X, Y, Width, Height) inside the surface's clip rectangle.
void FillPixels(SDL_Surface* Surface, std::int64_t X, std::int64_t Y, std::int64_t Width,
                std::int64_t Height, Uint32 Value);

// Draws Source with its top-left corner at (X, Y) of Target, inside Target's clip rectangle,
// leaving out the pixels whose colour is Key, if one is given. Surfaces of the library's own
// format are copied row by row; any other target goes through SDL's converting blit.
void DrawPixels(SDL_Surface* Source, SDL_Surface* Target, int X, int Y, std::optional<Uint32> Key);

// Checks the BMP file and info headers before a decoder sees them, so that a picture that
// claims an absurd size is refused instead of allocated; returns why it is refused.
std::optional<std::string> BitmapHeaderFault(std::span<const std::uint8_t> Bytes);
