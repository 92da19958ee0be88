// The compact form of the programs' pictures: lossless, about a twentieth of a BMP and two
// thirds of what gzip makes of one. Each pixel is told from the pixels left of and above it:
// the same as one of them, or the colour on its left changed a little; where nothing around
// changes, a run of the left pixel's colour by its length. Every choice is coded by a binary
// range coder with probabilities learnt as the picture goes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pixels.h"

// Whether Bytes begin as a packed picture does.
bool IsPackedPicture(std::span<const std::uint8_t> Bytes);

// Checks the header, so that a picture that claims an absurd size (more than kMaxSide a side,
// or more pixels than its data could hold) is refused before anything is allocated; returns
// why it is refused.
std::optional<std::string> PackedPictureFault(std::span<const std::uint8_t> Bytes);

// The pixels of a packed picture, exactly as packed. Raises EInvalidGraphic, saying why, when
// Bytes are not one, end early or go on after it.
TPixels UnpackPicture(std::span<const std::uint8_t> Bytes);

// The picture in its packed form (its colour bits; the unused byte of each pixel is dropped).
std::vector<std::uint8_t> PackPicture(const TPixels& Pixels);
