// Reading and writing BMP files: the pictures of the program's resources are 24-bit BMPs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pixels.h"

// Checks the BMP file and info headers, so that a picture that claims an absurd size is
// refused before anything is allocated; returns why it is refused.
std::optional<std::string> BitmapHeaderFault(std::span<const std::uint8_t> Bytes);

// Decodes an uncompressed 24- or 32-bit BMP, bottom-up or top-down. Raises EInvalidGraphic,
// saying why, for anything else.
TPixels DecodeBitmap(std::span<const std::uint8_t> Bytes);

// The picture as a bottom-up 24-bit BMP file.
std::vector<std::uint8_t> EncodeBitmap(const TPixels& Pixels);
