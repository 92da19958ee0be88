#include "Graphics.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "BitmapCodec.h"
#include "Forms.h"
#include "PackedPicture.h"
#include "Platform.h"
#include "SysUtils.h"

namespace {

// One count for all bitmaps, so that a version names one state of one bitmap for the whole
// run, even after another bitmap has taken a freed one's place in memory.
std::uint64_t NextVersion() {
  static std::uint64_t Count = 0;
  return ++Count;
}

}  // namespace

void TGraphic::SetTransparent(bool Value) {
  FTransparent = Value;
  Changed();
}

void TGraphic::Changed() {
  Changed({0, 0, Width(), Height()});
}

void TGraphic::Changed(const TRect& Part) {
  const bool Everywhere = AfterChange();
  if (OnChange) {
    OnChange(Everywhere ? TRect{0, 0, Width(), Height()} : Part);
  }
}

TCanvas::TCanvas(TBitmap& Bitmap) : FBitmap(Bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  if (Graphic == nullptr) {
    return;
  }
  const TRect Drawn =
      Clipped(std::as_const(FBitmap).Pixels().Bounds(), X, Y, Graphic->Width(), Graphic->Height());
  if (Drawn.Empty()) {
    return;
  }
  TPixels& Target = FBitmap.Writable();
  // An opaque picture drawn over at least all that the last such one covered is the new
  // base: where the same picture in the same state already lies, only what was drawn over it
  // since needs drawing again. Everything else is drawn over the base.
  const auto* Picture = dynamic_cast<const TBitmap*>(Graphic);
  const std::optional<TBitmap::TBase>& Was = FBitmap.FBase;
  if (Picture == nullptr || Picture->Key() ||
      (Was && Intersection(Drawn, Was->Covers) != Was->Covers)) {
    Graphic->DrawOn(Target, Target.Bounds(), X, Y);
    FBitmap.Overdrawn(Drawn);
    return;
  }
  const TBitmap::TBase Base{Picture->FVersion, X, Y, Drawn};
  TRegion Restored;
  if (Was == Base) {
    for (const TRect& Part : FBitmap.FOverdrawn.Rects()) {
      Restored.Add(Intersection(Part, Drawn));
    }
  } else {
    Restored.Add(Drawn);
  }
  FBitmap.FOverdrawn.Clear();
  FBitmap.FBase = Base;
  for (const TRect& Part : Restored.Rects()) {
    Graphic->DrawOn(Target, Part, X, Y);
  }
  for (const TRect& Part : Restored.Rects()) {
    FBitmap.Modified(Part);
  }
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  TPixels& Target = FBitmap.Writable();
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
  FBitmap.Overdrawn(Clipped(All, Left, Top, Width, Height));
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  if (Text.empty()) {
    return;
  }
  const TAlphaMask Mask = Application.Platform().Text().Render(Font.Name, Font.Height, Text);
  TPixels& Target = FBitmap.Writable();
  if (Brush.Style == bsSolid) {
    FillPixels(Target, Target.Bounds(), X, Y, Mask.Width, Mask.Height, PixelOf(Brush.Color));
  }
  BlendPixels(Target, X, Y, Mask.Width, Mask.Height, Mask.Alpha, PixelOf(Font.Color));
  FBitmap.Overdrawn(Clipped(Target.Bounds(), X, Y, Mask.Width, Mask.Height));
}

TColor TCanvas::Pixel(int X, int Y) const {
  const TPixels& Pixels = std::as_const(FBitmap).Pixels();
  if (X < 0 || Y < 0 || X >= Pixels.Width() || Y >= Pixels.Height()) {
    return clNone;
  }
  return ColorOf(Pixels.At(X, Y));
}

TBitmap::TBitmap() : FPixels(std::make_shared<TPixels>()), FVersion(NextVersion()) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return FPixels->Width();
}

int TBitmap::Height() const {
  return FPixels->Height();
}

void TBitmap::SetSize(int Width, int Height) {
  FPixels = std::make_shared<TPixels>(Width, Height, PixelOf(clWhite));
  FVersion = NextVersion();
  Forget();
  Changed();
}

void TBitmap::LoadFromResourceName(THandle Instance, std::string_view Name) {
  auto Bytes = Instance != nullptr ? Instance->Find(Name) : std::nullopt;
  if (!Bytes) {
    throw EResNotFound("Resource " + std::string(Name) + " not found");
  }
  if (const TDecodedPicture* Kept = Instance->Decoded(*Bytes)) {
    FPixels = Kept->Pixels;
    FVersion = Kept->Version;
    Forget();
    Changed();
    return;
  }
  LoadFromBytes(*Bytes, Name);
  Instance->KeepDecoded(*Bytes, {FPixels, FVersion});
  Instance->Release(*Bytes);
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes, std::string_view What) {
  try {
    FPixels = std::make_shared<TPixels>(IsPackedPicture(Bytes) ? UnpackPicture(Bytes)
                                                               : DecodeBitmap(Bytes));
  } catch (const EInvalidGraphic& Error) {
    throw EInvalidGraphic("Bitmap image is not valid: " + std::string(What) + ": " + Error.what());
  }
  FVersion = NextVersion();
  Forget();
  Changed();
}

void TBitmap::SaveToFile(const std::string& Path) const {
  if (FPixels->Empty()) {
    throw Exception("Cannot write " + Path + ": no picture");
  }
  const std::vector<std::uint8_t> Bytes = EncodeBitmap(*FPixels);
  std::FILE* File = std::fopen(Path.c_str(), "wb");
  if (File == nullptr) {
    throw Exception("Cannot write " + Path);
  }
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
  // Closing flushes what stdio still holds, and can fail as a write can.
  if (std::fclose(File) != 0 || !Written) {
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
  DrawPixels(*FPixels, Target, Clip, X, Y, FKey);
}

TPixels& TBitmap::Pixels() {
  TPixels& Own = Writable();
  Forget();
  return Own;
}

TPixels& TBitmap::Writable() {
  if (FPixels.use_count() > 1) {
    FPixels = std::make_shared<TPixels>(*FPixels);
  }
  FVersion = NextVersion();
  return *FPixels;
}

void TBitmap::Overdrawn(const TRect& Part) {
  FOverdrawn.Add(Part);
  Modified(Part);
}

void TBitmap::Forget() {
  FBase.reset();
  FOverdrawn.Clear();
}

bool TBitmap::AfterChange() {
  const std::optional<TPixel> Was = FKey;
  FKey.reset();
  if (Transparent() && !FPixels->Empty()) {
    FKey = FPixels->At(0, FPixels->Height() - 1) & kColourBits;
  }
  return FKey != Was;
}

std::unique_ptr<TBitmap> LoadTransparentBitmap(THandle Instance, std::string_view Name) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromResourceName(Instance, Name);
  Bitmap->SetTransparent(true);
  return Bitmap;
}
