#include "XRenderPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "SysUtils.h"
#include "XChannels.h"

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
  if ((Attributes.depth != 24 && Attributes.depth != 30) || !Direct ||
      !OneChannel(Shows->red_mask) || !OneChannel(Shows->green_mask) ||
      !OneChannel(Shows->blue_mask) || !ThirtyTwoBitsAPixel(Connection, Attributes.depth)) {
    return nullptr;
  }
  const XRenderPictFormat* Format = XRenderFindVisualFormat(Connection, Attributes.visual);
  if (Format == nullptr) {
    return nullptr;
  }
  std::unique_ptr<TXRenderPresenter> Presenter(
      new TXRenderPresenter(Connection, Handle, Format, Shows, Attributes.depth, Scale));
  Presenter->Resize(Width, Height);
  return Presenter;
}

TXRenderPresenter::TXRenderPresenter(Display* Connection, Window Handle, const void* Format,
                                     const void* Shows, int Bits, int Scale)
    : FConnection(Connection), FFormat(Format), FVisual(Shows), FDepth(Bits), FScale(Scale) {
  const auto* Pixels = static_cast<const Visual*>(Shows);
  if (Bits != 24 || Pixels->red_mask != kRed || Pixels->green_mask != kGreen ||
      Pixels->blue_mask != kBlue) {
    FLevels.reserve(3 * 256);
    for (const unsigned long Channel : {Pixels->red_mask, Pixels->green_mask, Pixels->blue_mask}) {
      for (unsigned Level = 0; Level < 256; ++Level) {
        FLevels.push_back(NearestLevel(Level, Channel));
      }
    }
  }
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
  FPixmap = XCreatePixmap(
      FConnection, DefaultRootWindow(FConnection), static_cast<unsigned>(std::max(1, Width)),
      static_cast<unsigned>(std::max(1, Height)), static_cast<unsigned>(FDepth));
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

void TXRenderPresenter::Convert(const TPixels& Pixels, const TRect& Part) {
  FConverted.resize(static_cast<std::size_t>(Part.Width) * static_cast<std::size_t>(Part.Height));
  const std::uint32_t* Red = FLevels.data();
  const std::uint32_t* Green = Red + 256;
  const std::uint32_t* Blue = Green + 256;
  std::uint32_t* To = FConverted.data();
  for (int Row = Part.Y; Row < Part.Bottom(); ++Row) {
    const TPixel* From = Pixels.Row(Row) + Part.X;
    for (int Column = 0; Column < Part.Width; ++Column) {
      const TPixel Pixel = From[Column];
      *To++ = Red[(Pixel >> 16) & 0xFF] | Green[(Pixel >> 8) & 0xFF] | Blue[Pixel & 0xFF];
    }
  }
}

void TXRenderPresenter::Put(const TPixels& Pixels, int X, int Y) {
  const TRect Part = Intersection({X, Y, Pixels.Width(), Pixels.Height()}, {0, 0, FWidth, FHeight});
  if (Part.Empty()) {
    return;
  }
  // The pixels' own rows, described as the server's pixels, from which Xlib sends them; or,
  // where the window's pixels differ, the part converted.
  const TRect Own{Part.X - X, Part.Y - Y, Part.Width, Part.Height};
  const auto* Shows = static_cast<const Visual*>(FVisual);
  XImage Image{};
  Image.format = ZPixmap;
  Image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  Image.bitmap_unit = 32;
  Image.bitmap_bit_order = Image.byte_order;
  Image.bitmap_pad = 32;
  Image.depth = FDepth;
  Image.bits_per_pixel = 32;
  Image.red_mask = Shows->red_mask;
  Image.green_mask = Shows->green_mask;
  Image.blue_mask = Shows->blue_mask;
  TPoint From{Own.X, Own.Y};
  if (FLevels.empty()) {
    Image.width = Pixels.Width();
    Image.height = Pixels.Height();
    Image.data = reinterpret_cast<char*>(const_cast<TPixel*>(Pixels.Row(0)));
  } else {
    Convert(Pixels, Own);
    Image.width = Part.Width;
    Image.height = Part.Height;
    Image.data = reinterpret_cast<char*>(FConverted.data());
    From = {0, 0};
  }
  Image.bytes_per_line = Image.width * 4;
  if (XInitImage(&Image) == 0) {
    throw Exception("Cannot draw into the window: Xlib cannot describe the picture");
  }
  XPutImage(FConnection, FPixmap, FGc, &Image, From.X, From.Y, Part.X, Part.Y,
            static_cast<unsigned>(Part.Width), static_cast<unsigned>(Part.Height));
  const TRect Shown = ScaledUp(Part, FScale);
  XRenderComposite(FConnection, PictOpSrc, FSource, 0, FTarget, Shown.X, Shown.Y, 0, 0, Shown.X,
                   Shown.Y, static_cast<unsigned>(Shown.Width),
                   static_cast<unsigned>(Shown.Height));
}

void TXRenderPresenter::Present() {
  XFlush(FConnection);
}
