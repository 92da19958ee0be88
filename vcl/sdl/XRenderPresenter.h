// The window's pixels drawn by the X server: the program uploads its frame at its own size,
// and the server magnifies it onto the window (the RENDER extension), so that the window's
// scaled picture takes none of the program's memory.
#pragma once

#include <memory>
#include <span>

#include "Geometry.h"
#include "Pixels.h"

struct SDL_Window;
struct _XDisplay;
struct _XGC;

class TXRenderPresenter {
 public:
  // The server's way into Shown, each pixel of a frame a Scale x Scale square; none when Shown
  // is not an X window, the server has no RENDER extension, or the window's pixels are not
  // the library's own (24-bit TrueColor or DirectColor, red, green and blue a byte each, 32 bits a
  // pixel).
  static std::unique_ptr<TXRenderPresenter> Open(SDL_Window* Shown, int Scale);
  ~TXRenderPresenter();
  TXRenderPresenter(const TXRenderPresenter&) = delete;
  TXRenderPresenter& operator=(const TXRenderPresenter&) = delete;

  // Puts the Changed rectangles of Frame, the whole client area, on the window.
  void Present(const TPixels& Frame, std::span<const TRect> Changed);

 private:
  TXRenderPresenter(_XDisplay* Connection, unsigned long Window, const void* Format, int Scale);
  // A pixmap of Width x Height, in place of the one before, with its picture to draw from.
  void Resize(int Width, int Height);
  void FreeCopy();

  _XDisplay* FConnection;
  const void* FFormat;  // the window's XRenderPictFormat, the server's for the process's life
  int FScale;
  _XGC* FGc = nullptr;
  unsigned long FTarget = 0;  // the window's picture
  // The last frame as the server keeps it, at the frame's size, and its picture.
  unsigned long FPixmap = 0;
  unsigned long FSource = 0;
  int FWidth = 0;
  int FHeight = 0;
};
