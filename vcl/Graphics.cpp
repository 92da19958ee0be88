#include "Graphics.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "BitmapCodec.h"
#include "Forms.h"
#include "Platform.h"
#include "SysUtils.h"

void TGraphic::SetTransparent(bool Value) {
  FTransparent = Value;
  Changed();
}

void TGraphic::Changed() {
  UpdateTransparency();
  if (OnChange) {
    OnChange();
  }
}

TCanvas::TCanvas(TBitmap& Bitmap) : FBitmap(Bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  if (Graphic == nullptr) {
    return;
  }
  TPixels& Target = FBitmap.Pixels();
  Graphic->DrawOn(Target, Target.Bounds(), X, Y);
  FBitmap.Modified();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  TPixels& Target = FBitmap.Pixels();
  std::int64_t Left = std::min(X1, X2), Right = std::max(X1, X2);
  std::int64_t Top = std::min(Y1, Y2), Bottom = std::max(Y1, Y2);
  const std::int64_t Width = Right - Left, Height = Bottom - Top;
  if (Width < 1 || Height < 1) {
    return;
  }
  const TRect All = Target.Bounds();
  if (Brush.Style == bsSolid) {
    FillPixels(Target, All, Left + 1, Top + 1, Width - 2, Height - 2, PixelOf(Brush.Color));
  }
  const TPixel PenColor = PixelOf(Pen.Color);
  FillPixels(Target, All, Left, Top, Width, 1, PenColor);
  FillPixels(Target, All, Left, Bottom - 1, Width, 1, PenColor);
  FillPixels(Target, All, Left, Top, 1, Height, PenColor);
  FillPixels(Target, All, Right - 1, Top, 1, Height, PenColor);
  FBitmap.Modified();
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  if (Text.empty()) {
    return;
  }
  const TAlphaMask Mask = Application.Platform().Text().Render(Font.Name, Font.Height, Text);
  TPixels& Target = FBitmap.Pixels();
  if (Brush.Style == bsSolid) {
    FillPixels(Target, Target.Bounds(), X, Y, Mask.Width, Mask.Height, PixelOf(Brush.Color));
  }
  BlendPixels(Target, X, Y, Mask.Width, Mask.Height, Mask.Alpha, PixelOf(Font.Color));
  FBitmap.Modified();
}

TColor TCanvas::Pixel(int X, int Y) const {
  const TPixels& Pixels = std::as_const(FBitmap).Pixels();
  if (X < 0 || Y < 0 || X >= Pixels.Width() || Y >= Pixels.Height()) {
    return clNone;
  }
  return ColorOf(Pixels.At(X, Y));
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return FPixels.Width();
}

int TBitmap::Height() const {
  return FPixels.Height();
}

void TBitmap::SetSize(int Width, int Height) {
  FPixels = TPixels(Width, Height, PixelOf(clWhite));
  Changed();
}

void TBitmap::LoadFromResourceName(THandle Instance, std::string_view Name) {
  auto Bytes = Instance != nullptr ? Instance->Find(Name) : std::nullopt;
  if (!Bytes) {
    throw EResNotFound("Resource " + std::string(Name) + " not found");
  }
  LoadFromBytes(*Bytes, Name);
  Instance->Release(*Bytes);
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes, std::string_view What) {
  try {
    FPixels = DecodeBitmap(Bytes);
  } catch (const EInvalidGraphic& Error) {
    throw EInvalidGraphic("Bitmap image is not valid: " + std::string(What) + ": " + Error.what());
  }
  Changed();
}

void TBitmap::SaveToFile(const std::string& Path) const {
  if (FPixels.Empty()) {
    throw Exception("Cannot write " + Path + ": no picture");
  }
  const std::vector<std::uint8_t> Bytes = EncodeBitmap(FPixels);
  std::ofstream File(Path, std::ios::binary);
  File.write(reinterpret_cast<const char*>(Bytes.data()),
             static_cast<std::streamsize>(Bytes.size()));
  if (!File) {
    throw Exception("Cannot write " + Path);
  }
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(*this);
  }
  return *FCanvas;
}

void TBitmap::DrawOn(TPixels& Target, const TRect& Clip, int X, int Y) const {
  DrawPixels(FPixels, Target, Clip, X, Y, FKey);
}

void TBitmap::UpdateTransparency() {
  FKey.reset();
  if (Transparent() && !FPixels.Empty()) {
    FKey = FPixels.At(0, FPixels.Height() - 1) & kColourBits;
  }
}

std::unique_ptr<TBitmap> LoadTransparentBitmap(THandle Instance, std::string_view Name) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromResourceName(Instance, Name);
  Bitmap->SetTransparent(true);
  return Bitmap;
}
