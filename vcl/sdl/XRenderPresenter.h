// The window's pixels kept and drawn by the X server: the program uploads the parts it composes
// at its own size into a pixmap of the client area's, and the server magnifies them onto the
// window (the RENDER extension), so that the window's picture, scaled or not, takes none of the
// program's memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Geometry.h"
#include "Pixels.h"

struct SDL_Window;
struct _XDisplay;
struct _XGC;

class TXRenderPresenter {
 public:
  // The server's way into Shown, a client area of Width x Height whose pixels are each a
  // Scale x Scale square; none when Shown is not an X window, the server has no RENDER
  // extension, or the window's pixels are not red, green and blue levels in 32 bits
  // (TrueColor or DirectColor, 24 bits deep, a byte a channel, or 30, ten bits a channel, as
  // displays for 10-bit monitors are set up). Each level of the library's pixels shows as
  // the window's level nearest it.
  static std::unique_ptr<TXRenderPresenter> Open(SDL_Window* Shown, int Scale, int Width,
                                                 int Height);
  ~TXRenderPresenter();
  TXRenderPresenter(const TXRenderPresenter&) = delete;
  TXRenderPresenter& operator=(const TXRenderPresenter&) = delete;

  // A client area of Width x Height from now on, its pixels to be put again.
  void Resize(int Width, int Height);
  // Puts Pixels on the window with their top-left corner at the client point (X, Y).
  void Put(const TPixels& Pixels, int X, int Y);
  // Sends what was put to the server.
  void Present();

 private:
  TXRenderPresenter(_XDisplay* Connection, unsigned long Window, const void* Format,
                    const void* Visual, int Bits, int Scale);
  void FreeCopy();
  // The rows of Part of Pixels as the window's pixels, in FConverted.
  void Convert(const TPixels& Pixels, const TRect& Part);

  _XDisplay* FConnection;
  const void* FFormat;  // the window's XRenderPictFormat, the server's for the process's life
  const void* FVisual;  // the window's Visual, Xlib's for the connection's life
  int FDepth;
  int FScale;
  // Each of the 256 levels of red, then of green, then of blue as the bits of the window's
  // pixel nearest it; empty where the window's pixels are the library's own and go as they
  // are.
  std::vector<std::uint32_t> FLevels;
  std::vector<std::uint32_t> FConverted;  // the part last put, where the pixels differ
  _XGC* FGc = nullptr;
  unsigned long FTarget = 0;  // the window's picture
  // The client area as the server keeps it, at the program's own size, and its picture.
  unsigned long FPixmap = 0;
  unsigned long FSource = 0;
  int FWidth = 0;
  int FHeight = 0;
};
