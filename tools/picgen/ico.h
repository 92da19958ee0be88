// Windows icon files for the programs of the Windows edition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace picgen {

// Encodes an icon file holding every image in the order given, each square and at most 256
// pixels wide, with every pixel of colour `clear` transparent and every other one opaque: the
// 256-pixel image as a PNG, as Windows expects an image that large, the others as 32-bit
// bitmaps with alpha and the mask that older readers use.
std::vector<uint8_t> EncodeIco(const std::vector<Image>& images, Rgb clear);
bool WriteIco(const std::vector<Image>& images, Rgb clear, const std::string& path);

}  // namespace picgen
