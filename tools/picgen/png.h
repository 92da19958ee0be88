// PNG output for the pictures that leave the game, such as the icon desktops show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace picgen {

// Encodes an 8-bit RGBA PNG in which every pixel of colour `clear` is fully transparent and
// every other pixel opaque, the way the game keys out a figure's surround. The image data is
// compressed by deflate's fixed Huffman code alone, so the bytes depend on the pixels alone.
std::vector<uint8_t> EncodePng(const Image& img, Rgb clear);
bool WritePng(const Image& img, Rgb clear, const std::string& path);

}  // namespace picgen
