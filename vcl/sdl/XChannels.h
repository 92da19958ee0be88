// The red, green and blue channels of an X server's TrueColor pixels, each a run of bits of
// its own in the pixel (its mask), with as many levels as the run holds.
#pragma once

#include <cstdint>

// True when Mask is one run of set bits, as a channel of a TrueColor pixel is.
bool OneChannel(unsigned long Mask);

// The level of the channel Mask nearest the 8-bit Level (of 255), in Mask's bits: round(Level
// x 1023 / 255) for a channel of ten bits, Level itself for one of eight.
std::uint32_t NearestLevel(unsigned Level, unsigned long Mask);
