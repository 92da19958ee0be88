/*
 * Shifts a channel's mask down to bit zero to test it or scale to it; NearestLevel needs it
 * nonzero.
 */
#include "XChannels.h"

#include <bit>

bool OneChannel(unsigned long Mask) {
  return Mask != 0 && std::has_single_bit((Mask >> std::countr_zero(Mask)) + 1);
}

std::uint32_t NearestLevel(unsigned Level, unsigned long Mask) {
  const int Shift = std::countr_zero(Mask);
  const unsigned long Top = Mask >> Shift;
  return static_cast<std::uint32_t>(((Level * Top + 127) / 255) << Shift);
}
