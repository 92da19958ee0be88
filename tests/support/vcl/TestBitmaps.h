// Small pictures made by the tests themselves, as the bytes of 24-bit BMP files.
#pragma once

#include <cstdint>
#include <vector>

#include "Graphics.h"

// A width x height BMP whose pixels are given row by row from the top, as TColor values.
std::vector<std::uint8_t> MakeBmp(int Width, int Height, const std::vector<TColor>& Pixels);

// A bitmap loaded from such bytes.
std::unique_ptr<TBitmap> MakeBitmap(int Width, int Height, const std::vector<TColor>& Pixels);

// A bitmap of one colour.
std::unique_ptr<TBitmap> SolidBitmap(int Width, int Height, TColor Color);
