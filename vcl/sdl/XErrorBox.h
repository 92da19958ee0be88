// The error box drawn by the program itself on X displays whose pixels SDL's box gets wrong:
// SDL packs its colours as a byte of red, green and blue, 0xRRGGBB, which a window of other
// channels (ten bits each on a display 30 bits deep, 5, 6 and 5 on one of 16) shows as other
// colours, or none.
#pragma once

#include <string>

#include "Pixels.h"

struct SDL_Window;

// The error box's colours, on every display: SDL's box is given them too.
struct TBoxColours {
  TPixel Background;
  TPixel Text;
  TPixel ButtonBorder;
  TPixel ButtonFace;
  TPixel ButtonHover;  // the label of the button under the pointer; otherwise it is Text
};
inline constexpr TBoxColours kBoxColours{0x33383D, 0xE4E6E8, 0x8E979F, 0x4E565D, 0xF2D35B};

// Shows Message in a box titled Title over Owner (which may be null) with one button, OK, and
// returns true once the user has dismissed it: by the button, Enter, Space or Escape, or the
// window manager's close. Returns false at once, having shown nothing, where SDL's box shows
// the right colours (pixels of a byte a channel, 0xRRGGBB, or a display of colour maps, which
// SDL's box serves as before), where the program's windows are not on X, or where the display
// has no font for the text.
bool ShowOwnErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner,
                     const TBoxColours& Colours);
