// Compares the pixels of an X window's client area, as the server holds them, with a picture
// whose every pixel covers a SCALE x SCALE square of the window: each channel of each window
// pixel must be the level of the window's channel nearest the picture's 8-bit one (on a
// 10-bit display, round(v * 1023 / 255)). Prints how many pixels differ and the first few.
// With a colour in place of the picture, prints how many of the window's pixels hold the levels
// nearest that colour's, and of how many.
// Usage: window_levels WINDOW-ID PICTURE.bmp SCALE | window_levels WINDOW-ID RRGGBB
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

// The level nearest Byte/255 among those Mask holds (none for a visual of colour maps).
unsigned long Nearest(unsigned Byte, unsigned long Mask) {
  unsigned long Top = Mask;
  while (Top != 0 && (Top & 1) == 0) {
    Top >>= 1;
  }
  return (Byte * Top + 127) / 255;
}

// The level Pixel holds in Mask.
unsigned long LevelOf(unsigned long Pixel, unsigned long Mask) {
  while (Mask != 0 && (Mask & 1) == 0) {
    Mask >>= 1;
    Pixel >>= 1;
  }
  return Pixel & Mask;
}

// The window's pixels, as the server holds them, and the visual that says what they hold.
struct TShown {
  XImage* Image = nullptr;
  const Visual* Pixels = nullptr;
  int Depth = 0;
};

TShown Read(Display* Connection, Window Target) {
  XWindowAttributes Attributes;
  if (XGetWindowAttributes(Connection, Target, &Attributes) == 0) {
    return {};
  }
  return {
      XGetImage(Connection, Target, 0, 0, Attributes.width, Attributes.height, AllPlanes, ZPixmap),
      Attributes.visual, Attributes.depth};
}

// True when Pixel holds the levels nearest those of Colour.
bool Holds(unsigned long Pixel, TPixel Colour, const Visual& Pixels) {
  return LevelOf(Pixel, Pixels.red_mask) == Nearest((Colour >> 16) & 0xFF, Pixels.red_mask) &&
         LevelOf(Pixel, Pixels.green_mask) == Nearest((Colour >> 8) & 0xFF, Pixels.green_mask) &&
         LevelOf(Pixel, Pixels.blue_mask) == Nearest(Colour & 0xFF, Pixels.blue_mask);
}

// The pixels that differ from Expected at Scale, the first few printed.
long Differing(const TShown& Shown, const TPixels& Expected, int Scale) {
  long Count = 0;
  const Visual& Pixels = *Shown.Pixels;
  for (int Y = 0; Y < Shown.Image->height; ++Y) {
    for (int X = 0; X < Shown.Image->width; ++X) {
      const TPixel Model = Expected.At(X / Scale, Y / Scale);
      const unsigned long Pixel = XGetPixel(Shown.Image, X, Y);
      if (!Holds(Pixel, Model, Pixels) && ++Count <= 5) {
        std::printf("at %d,%d: %lu %lu %lu, expected %lu %lu %lu (from #%06X)\n", X, Y,
                    LevelOf(Pixel, Pixels.red_mask), LevelOf(Pixel, Pixels.green_mask),
                    LevelOf(Pixel, Pixels.blue_mask),
                    Nearest((Model >> 16) & 0xFF, Pixels.red_mask),
                    Nearest((Model >> 8) & 0xFF, Pixels.green_mask),
                    Nearest(Model & 0xFF, Pixels.blue_mask), Model);
      }
    }
  }
  return Count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs(
        "usage: window_levels WINDOW-ID PICTURE.bmp SCALE | window_levels WINDOW-ID RRGGBB\n",
        stderr);
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fputs("no display\n", stderr);
    return 2;
  }
  const TShown Shown = Read(Connection, std::strtoul(argv[1], nullptr, 0));
  if (Shown.Image == nullptr) {
    std::fputs("cannot read the window\n", stderr);
    return 1;
  }
  int Result = 0;
  if (argc == 3) {
    const auto Colour = static_cast<TPixel>(std::strtoul(argv[2], nullptr, 16));
    long Count = 0;
    for (int Y = 0; Y < Shown.Image->height; ++Y) {
      for (int X = 0; X < Shown.Image->width; ++X) {
        Count += Holds(XGetPixel(Shown.Image, X, Y), Colour, *Shown.Pixels) ? 1 : 0;
      }
    }
    std::printf("%ld of %d pixels\n", Count, Shown.Image->width * Shown.Image->height);
  } else {
    std::ifstream File(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> Bytes{std::istreambuf_iterator<char>(File), {}};
    const TPixels Expected = DecodeBitmap(Bytes);
    const int Scale = std::atoi(argv[3]);
    if (Shown.Image->width != Expected.Width() * Scale ||
        Shown.Image->height != Expected.Height() * Scale) {
      std::printf("the window is not %dx%d\n", Expected.Width() * Scale, Expected.Height() * Scale);
      Result = 1;
    } else {
      const long Count = Differing(Shown, Expected, Scale);
      std::printf("%ld pixels differ in a %d-bit window\n", Count, Shown.Depth);
      Result = Count == 0 ? 0 : 1;
    }
  }
  XDestroyImage(Shown.Image);
  XCloseDisplay(Connection);
  return Result;
}
