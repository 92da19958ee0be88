// Colours, drawing tools, bitmaps and the canvas that draws on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Classes.h"
#include "Resources.h"

struct SDL_Surface;

// A colour as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clWindowText = clBlack;
constexpr TColor clNone = 0x1FFFFFFF;  // no colour: what a pixel outside a bitmap reads as

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  return static_cast<TColor>(R) | static_cast<TColor>(G) << 8 | static_cast<TColor>(B) << 16;
}

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TPen {
  TColor Color = clBlack;
};

// Height > 0 is the height of a text line's cell in pixels, Height < 0 the height of the
// characters; an empty Name takes the system's sans-serif face.
struct TFont {
  std::string Name;
  std::int32_t Height = -11;
  TColor Color = clWindowText;
};

// Releases an SDL surface; lets owners hold one in a std::unique_ptr.
struct TSurfaceDeleter {
  void operator()(SDL_Surface* Surface) const;
};
using TSurfacePtr = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;

// Something that can be drawn onto a surface. A transparent graphic leaves out the colour of
// its bottom-left pixel.
class TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  // Draws with the top-left corner at (X, Y) of Target, clipped to Target's clip rectangle.
  virtual void DrawOn(SDL_Surface* Target, int X, int Y) const = 0;

  // Called after every change of the graphic's pixels, size or transparency.
  std::function<void()> OnChange;

 protected:
  void Changed();
  virtual void UpdateTransparency() = 0;

 private:
  bool FTransparent = false;
};

class TBitmap;

// Draws on one bitmap; every operation clips to the bitmap's edges.
class TCanvas : public TObject {
 public:
  explicit TCanvas(TBitmap& Bitmap);
  ~TCanvas() override;

  TBrush Brush;
  TPen Pen;
  TFont Font;

  void Draw(int X, int Y, const TGraphic* Graphic);
  // Outlines with the pen and fills with the brush; the right column and bottom row are left
  // out, so the rectangle covers X2 - X1 by Y2 - Y1 pixels.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  // Writes UTF-8 text with the top-left corner of its cell at (X, Y); a solid brush fills the
  // text's box first.
  void TextOut(int X, int Y, std::string_view Text);
  TColor Pixel(int X, int Y) const;

 private:
  class TFontHandle;
  const TFontHandle& OpenFont();

  TBitmap& FBitmap;
  std::unique_ptr<TFontHandle> FFontHandle;  // the face last used, kept until the font changes
};

// A picture of 32-bit pixels in the format every bitmap and window of the program shares, so
// that drawing one onto another copies pixels without converting them.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  // Gives the bitmap a new size, all white.
  void SetSize(int Width, int Height);

  // Raises EResNotFound when Instance holds no resource of that name (any letter case), and
  // EInvalidGraphic when its bytes are not a BMP picture.
  void LoadFromResourceName(THandle Instance, std::string_view Name);
  // Raises EInvalidGraphic when Bytes are not a BMP picture.
  void LoadFromBytes(std::span<const std::uint8_t> Bytes, std::string_view What);
  // Writes the picture as a BMP file; raises Exception when it cannot.
  void SaveToFile(const std::string& Path) const;

  TCanvas& Canvas();
  void DrawOn(SDL_Surface* Target, int X, int Y) const override;

  SDL_Surface* Surface() const { return FSurface.get(); }

 protected:
  void UpdateTransparency() override;

 private:
  friend class TCanvas;
  void Modified() { Changed(); }

  TSurfacePtr FSurface;
  std::unique_ptr<TCanvas> FCanvas;
  std::optional<std::uint32_t> FKey;  // the colour left out when drawn, while transparent
};

// A bitmap loaded from the resource Name of Instance and made transparent, as figures and icons
// are drawn. Raises what TBitmap::LoadFromResourceName raises.
std::unique_ptr<TBitmap> LoadTransparentBitmap(THandle Instance, std::string_view Name);
