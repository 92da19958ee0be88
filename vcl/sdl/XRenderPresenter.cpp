#include "XRenderPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <bit>

#include "SysUtils.h"

namespace {

// The library's pixel (0x00RRGGBB) as the X server describes its own.
constexpr unsigned long kRed = 0xFF0000;
constexpr unsigned long kGreen = 0x00FF00;
constexpr unsigned long kBlue = 0x0000FF;

// True when the server stores pixels of Depth in 32 bits, as the library does.
bool ThirtyTwoBitsAPixel(Display* Connection, int Depth) {
  int Count = 0;
  XPixmapFormatValues* Formats = XListPixmapFormats(Connection, &Count);
  bool Found = false;
  for (int I = 0; I < Count; ++I) {
    if (Formats[I].depth == Depth) {
      Found = Formats[I].bits_per_pixel == 32;
    }
  }
  XFree(Formats);
  return Found;
}

}  // namespace

std::unique_ptr<TXRenderPresenter> TXRenderPresenter::Open(SDL_Window* Shown, int Scale, int Width,
                                                           int Height) {
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (SDL_GetWindowWMInfo(Shown, &Info) != SDL_TRUE || Info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  Display* Connection = Info.info.x11.display;
  const Window Handle = Info.info.x11.window;
  int EventBase = 0;
  int ErrorBase = 0;
  XWindowAttributes Attributes;
  if (!XRenderQueryExtension(Connection, &EventBase, &ErrorBase) ||
      XGetWindowAttributes(Connection, Handle, &Attributes) == 0) {
    return nullptr;
  }
  const Visual* Shows = Attributes.visual;
  // SDL takes a DirectColor visual where it finds one, for its gamma ramps, with a colour map
  // that leaves the pixels as they are until a program sets a ramp: to the window its pixels
  // are what they are on a TrueColor one.
  const bool Direct = Shows->c_class == TrueColor || Shows->c_class == DirectColor;
  if (Attributes.depth != 24 || !Direct || Shows->red_mask != kRed || Shows->green_mask != kGreen ||
      Shows->blue_mask != kBlue || !ThirtyTwoBitsAPixel(Connection, Attributes.depth)) {
    return nullptr;
  }
  const XRenderPictFormat* Format = XRenderFindVisualFormat(Connection, Attributes.visual);
  if (Format == nullptr) {
    return nullptr;
  }
  std::unique_ptr<TXRenderPresenter> Presenter(
      new TXRenderPresenter(Connection, Handle, Format, Scale));
  Presenter->Resize(Width, Height);
  return Presenter;
}

TXRenderPresenter::TXRenderPresenter(Display* Connection, Window Handle, const void* Format,
                                     int Scale)
    : FConnection(Connection), FFormat(Format), FScale(Scale) {
  FGc = XCreateGC(Connection, Handle, 0, nullptr);
  XRenderPictureAttributes Plain{};
  FTarget = XRenderCreatePicture(Connection, Handle, static_cast<const XRenderPictFormat*>(Format),
                                 0, &Plain);
}

TXRenderPresenter::~TXRenderPresenter() {
  FreeCopy();
  XRenderFreePicture(FConnection, FTarget);
  XFreeGC(FConnection, FGc);
}

void TXRenderPresenter::FreeCopy() {
  if (FPixmap != 0) {
    XRenderFreePicture(FConnection, FSource);
    XFreePixmap(FConnection, FPixmap);
    FPixmap = 0;
    FSource = 0;
  }
}

void TXRenderPresenter::Resize(int Width, int Height) {
  if (FPixmap != 0 && Width == FWidth && Height == FHeight) {
    return;
  }
  FreeCopy();
  FWidth = Width;
  FHeight = Height;
  // The server makes no pixmap without pixels: an empty client area keeps one of a pixel.
  FPixmap = XCreatePixmap(FConnection, DefaultRootWindow(FConnection),
                          static_cast<unsigned>(std::max(1, Width)),
                          static_cast<unsigned>(std::max(1, Height)), 24);
  XRenderPictureAttributes Plain{};
  FSource = XRenderCreatePicture(FConnection, FPixmap,
                                 static_cast<const XRenderPictFormat*>(FFormat), 0, &Plain);
  if (FScale > 1) {
    // Each point of the window reads the pixel its square stands on. 1/Scale in 16.16 fixed
    // point errs by less than 2^-16 a pixel, which over the 8192 pixels of the widest frame
    // moves a pixel's centre by under 1/8 of a pixel, far from the edges of its square.
    const XFixed Part = XDoubleToFixed(1.0 / FScale);
    XTransform Shrink{{{Part, 0, 0}, {0, Part, 0}, {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(FConnection, FSource, &Shrink);
    XRenderSetPictureFilter(FConnection, FSource, FilterNearest, nullptr, 0);
  }
}

void TXRenderPresenter::Put(const TPixels& Pixels, int X, int Y) {
  const TRect Part = Intersection({X, Y, Pixels.Width(), Pixels.Height()}, {0, 0, FWidth, FHeight});
  if (Part.Empty()) {
    return;
  }
  // The pixels' own rows, described as the server's pixels: Xlib sends them from there.
  XImage Image{};
  Image.width = Pixels.Width();
  Image.height = Pixels.Height();
  Image.format = ZPixmap;
  Image.data = reinterpret_cast<char*>(const_cast<TPixel*>(Pixels.Row(0)));
  Image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  Image.bitmap_unit = 32;
  Image.bitmap_bit_order = Image.byte_order;
  Image.bitmap_pad = 32;
  Image.depth = 24;
  Image.bytes_per_line = Pixels.Width() * static_cast<int>(sizeof(TPixel));
  Image.bits_per_pixel = 32;
  Image.red_mask = kRed;
  Image.green_mask = kGreen;
  Image.blue_mask = kBlue;
  if (XInitImage(&Image) == 0) {
    throw Exception("Cannot draw into the window: Xlib cannot describe the picture");
  }
  XPutImage(FConnection, FPixmap, FGc, &Image, Part.X - X, Part.Y - Y, Part.X, Part.Y,
            static_cast<unsigned>(Part.Width), static_cast<unsigned>(Part.Height));
  const TRect Shown = ScaledUp(Part, FScale);
  XRenderComposite(FConnection, PictOpSrc, FSource, 0, FTarget, Shown.X, Shown.Y, 0, 0, Shown.X,
                   Shown.Y, static_cast<unsigned>(Shown.Width),
                   static_cast<unsigned>(Shown.Height));
}

void TXRenderPresenter::Present() {
  XFlush(FConnection);
}
