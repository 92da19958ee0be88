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
#include "Colors.h"
#include "Pixels.h"
#include "Resources.h"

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

// Something that can be drawn onto a surface. A transparent graphic leaves out the colour of
// its bottom-left pixel.
class TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  // Draws with the top-left corner at (X, Y) of Target, inside Clip.
  virtual void DrawOn(TPixels& Target, const TRect& Clip, int X, int Y) const = 0;

  // Called after every change of the graphic's pixels, size or transparency, with the part
  // that changed in the graphic's own pixels: all of it unless only some pixels changed.
  std::function<void(const TRect& Part)> OnChange;

 protected:
  void Changed();
  void Changed(const TRect& Part);
  // Brings the graphic up to date after a change; true when it now looks different
  // everywhere, as when the colour it leaves out changed.
  virtual bool AfterChange() = 0;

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
  TBitmap& FBitmap;
};

// A picture of the library's pixels, which every bitmap and window of the program shares, so
// that drawing one onto another copies pixels without converting them. Bitmaps loaded from one
// resource share its pixels, decoded once for the program's life; a bitmap copies them only
// when it is drawn on.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  // Gives the bitmap a new size, all white.
  void SetSize(int Width, int Height);

  // Raises EResNotFound when Instance holds no resource of that name (any letter case), and
  // EInvalidGraphic when its bytes are not a picture.
  void LoadFromResourceName(THandle Instance, std::string_view Name);
  // Raises EInvalidGraphic when Bytes are not a picture: a BMP or a packed one.
  void LoadFromBytes(std::span<const std::uint8_t> Bytes, std::string_view What);
  // Writes the picture as a BMP file; raises Exception when it cannot.
  void SaveToFile(const std::string& Path) const;

  TCanvas& Canvas();
  void DrawOn(TPixels& Target, const TRect& Clip, int X, int Y) const override;

  const TPixels& Pixels() const { return *FPixels; }
  // The colour left out when drawn, while the bitmap is transparent.
  std::optional<TPixel> Key() const { return FKey; }
  // For composing into the bitmap directly: the caller tells nobody of the change.
  TPixels& Pixels();

 protected:
  bool AfterChange() override;

 private:
  friend class TCanvas;

  // The opaque picture last drawn over all that the one before covered: the version of the
  // pixels drawn, where they were drawn and what they cover.
  struct TBase {
    std::uint64_t Version = 0;
    int X = 0;
    int Y = 0;
    TRect Covers;
    friend bool operator==(const TBase&, const TBase&) = default;
  };

  void Modified(const TRect& Part) { Changed(Part); }
  // The pixels, to be changed: the bitmap's own from now on, in a state of a new version.
  TPixels& Writable();
  // Part was drawn over whatever covers the bitmap.
  void Overdrawn(const TRect& Part);
  // Pixels changed behind the bitmap's back: nothing is known of them any more.
  void Forget();

  std::shared_ptr<TPixels> FPixels;  // never null; shared until written
  std::unique_ptr<TCanvas> FCanvas;
  std::optional<TPixel> FKey;
  // Names the pixels' present state: bitmaps that share pixels share it, and no other state of
  // any bitmap of the run has it.
  std::uint64_t FVersion;
  // With the parts drawn over it since, what lies under everything drawn on the bitmap:
  // drawing the same base again restores only those parts, which is most of what a repaint of
  // a whole board does.
  std::optional<TBase> FBase;
  TRegion FOverdrawn;
};

// A bitmap loaded from the resource Name of Instance and made transparent, as figures and icons
// are drawn. Raises what TBitmap::LoadFromResourceName raises.
std::unique_ptr<TBitmap> LoadTransparentBitmap(THandle Instance, std::string_view Name);
