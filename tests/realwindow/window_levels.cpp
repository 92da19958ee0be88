// Compares the pixels of an X window's client area, as the server holds them, with a picture
// whose every pixel covers a SCALE x SCALE square of the window: each channel of each window
// pixel must be the level of the window's channel nearest the picture's 8-bit one (on a
// 10-bit display, round(v * 1023 / 255)). Prints how many pixels differ and the first few.
// Usage: window_levels WINDOW-ID PICTURE.bmp SCALE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "BitmapCodec.h"
// After the class library: Xlib's macros would rename its words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The level nearest Byte/255 among those Mask holds.
unsigned long Nearest(unsigned Byte, unsigned long Mask) {
  unsigned long Top = Mask;
  while ((Top & 1) == 0) {
    Top >>= 1;
  }
  return (Byte * Top + 127) / 255;
}

// The level Pixel holds in Mask.
unsigned long LevelOf(unsigned long Pixel, unsigned long Mask) {
  while ((Mask & 1) == 0) {
    Mask >>= 1;
    Pixel >>= 1;
  }
  return Pixel & Mask;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: window_levels WINDOW-ID PICTURE.bmp SCALE\n", stderr);
    return 2;
  }
  std::ifstream File(argv[2], std::ios::binary);
  const std::vector<std::uint8_t> Bytes{std::istreambuf_iterator<char>(File), {}};
  const TPixels Expected = DecodeBitmap(Bytes);
  const int Scale = std::atoi(argv[3]);
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fputs("no display\n", stderr);
    return 2;
  }
  const Window Target = std::strtoul(argv[1], nullptr, 0);
  XWindowAttributes Attributes;
  if (XGetWindowAttributes(Connection, Target, &Attributes) == 0 ||
      Attributes.width != Expected.Width() * Scale ||
      Attributes.height != Expected.Height() * Scale) {
    std::fprintf(stderr, "the window is not %dx%d\n", Expected.Width() * Scale,
                 Expected.Height() * Scale);
    return 1;
  }
  XImage* Shown =
      XGetImage(Connection, Target, 0, 0, Attributes.width, Attributes.height, AllPlanes, ZPixmap);
  if (Shown == nullptr) {
    std::fputs("cannot read the window\n", stderr);
    return 1;
  }
  const Visual* Pixels = Attributes.visual;
  long Differing = 0;
  for (int Y = 0; Y < Attributes.height; ++Y) {
    for (int X = 0; X < Attributes.width; ++X) {
      const TPixel Model = Expected.At(X / Scale, Y / Scale);
      const unsigned long Pixel = XGetPixel(Shown, X, Y);
      const unsigned long Want[] = {Nearest((Model >> 16) & 0xFF, Pixels->red_mask),
                                    Nearest((Model >> 8) & 0xFF, Pixels->green_mask),
                                    Nearest(Model & 0xFF, Pixels->blue_mask)};
      const unsigned long Got[] = {LevelOf(Pixel, Pixels->red_mask),
                                   LevelOf(Pixel, Pixels->green_mask),
                                   LevelOf(Pixel, Pixels->blue_mask)};
      if (Want[0] != Got[0] || Want[1] != Got[1] || Want[2] != Got[2]) {
        if (++Differing <= 5) {
          std::printf("at %d,%d: %lu %lu %lu, expected %lu %lu %lu (from #%06X)\n", X, Y, Got[0],
                      Got[1], Got[2], Want[0], Want[1], Want[2], Model);
        }
      }
    }
  }
  std::printf("%ld pixels differ in a %d-bit window\n", Differing, Attributes.depth);
  XDestroyImage(Shown);
  XCloseDisplay(Connection);
  return Differing == 0 ? 0 : 1;
}
