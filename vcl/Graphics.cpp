#include "Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Surfaces.h"
#include "SysUtils.h"
#include "TextLibrary.h"

void TSurfaceDeleter::operator()(SDL_Surface* Surface) const {
  SDL_FreeSurface(Surface);
}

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

// The face a canvas writes with: found through fontconfig, opened with SDL_ttf at the size
// that gives the font's Height, and kept while the canvas's font stays the same.
class TCanvas::TFontHandle {
 public:
  TFontHandle(const std::string& Name, std::int32_t Height) : FName(Name), FHeight(Height) {
    std::string Family = FName.empty() ? "sans-serif" : FName;
    std::string Path;
    int Index = 0;
    if (!FText.FindFace(Family, Path, Index)) {
      throw Exception("No font found for '" + Family + "'");
    }
    // SDL_ttf sizes are points at 72 dpi, so a size is the characters' height in pixels.
    const int Wanted = std::clamp(std::abs(FHeight), 1, 1000);
    FFont = FText.OpenFontIndex(Path.c_str(), Wanted, Index);
    if (FFont == nullptr) {
      throw Exception("Cannot open font " + Path + ": " + SDL_GetError());
    }
    if (FHeight > 0) {
      // A cell height: scale the size until the line height matches.
      int Size = Wanted;
      for (int Attempt = 0; Attempt < 4 && FText.FontHeight(FFont) != Wanted; ++Attempt) {
        int Cell = std::max(1, FText.FontHeight(FFont));
        Size = std::max(1, static_cast<int>(std::lround(double(Size) * Wanted / Cell)));
        FText.SetFontSize(FFont, Size);
      }
    }
  }
  ~TFontHandle() { FText.CloseFont(FFont); }
  TFontHandle(const TFontHandle&) = delete;
  TFontHandle& operator=(const TFontHandle&) = delete;

  bool Matches(const TFont& Font) const { return Font.Name == FName && Font.Height == FHeight; }
  // A rendering of the text in the colour, with alpha; null when SDL_ttf fails.
  TSurfacePtr Render(const std::string& Text, SDL_Color Color) const {
    return TSurfacePtr(FText.RenderUTF8Blended(FFont, Text.c_str(), Color));
  }

 private:
  TTextLibrary FText;
  std::string FName;
  std::int32_t FHeight;
  TTF_Font* FFont = nullptr;
};

TCanvas::TCanvas(TBitmap& Bitmap) : FBitmap(Bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  SDL_Surface* Target = FBitmap.Surface();
  if (Graphic == nullptr || Target == nullptr) {
    return;
  }
  Graphic->DrawOn(Target, X, Y);
  FBitmap.Modified();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  SDL_Surface* Target = FBitmap.Surface();
  if (Target == nullptr) {
    return;
  }
  std::int64_t Left = std::min(X1, X2), Right = std::max(X1, X2);
  std::int64_t Top = std::min(Y1, Y2), Bottom = std::max(Y1, Y2);
  const std::int64_t Width = Right - Left, Height = Bottom - Top;
  if (Width < 1 || Height < 1) {
    return;
  }
  if (Brush.Style == bsSolid) {
    FillPixels(Target, Left + 1, Top + 1, Width - 2, Height - 2, MapColor(Target, Brush.Color));
  }
  const Uint32 PenColor = MapColor(Target, Pen.Color);
  FillPixels(Target, Left, Top, Width, 1, PenColor);
  FillPixels(Target, Left, Bottom - 1, Width, 1, PenColor);
  FillPixels(Target, Left, Top, 1, Height, PenColor);
  FillPixels(Target, Right - 1, Top, 1, Height, PenColor);
  FBitmap.Modified();
}

const TCanvas::TFontHandle& TCanvas::OpenFont() {
  if (!FFontHandle || !FFontHandle->Matches(Font)) {
    FFontHandle.reset();
    FFontHandle = std::make_unique<TFontHandle>(Font.Name, Font.Height);
  }
  return *FFontHandle;
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  SDL_Surface* Target = FBitmap.Surface();
  if (Target == nullptr || Text.empty()) {
    return;
  }
  SDL_Color Color{static_cast<Uint8>(Font.Color & 0xFF), static_cast<Uint8>(Font.Color >> 8 & 0xFF),
                  static_cast<Uint8>(Font.Color >> 16 & 0xFF), 255};
  std::string Copy(Text);
  TSurfacePtr Rendered = OpenFont().Render(Copy, Color);
  if (!Rendered) {
    throw Exception(std::string("Cannot render text: ") + SDL_GetError());
  }
  SDL_Rect Box{X, Y, Rendered->w, Rendered->h};
  if (Brush.Style == bsSolid) {
    FillPixels(Target, X, Y, Rendered->w, Rendered->h, MapColor(Target, Brush.Color));
  }
  SDL_BlitSurface(Rendered.get(), nullptr, Target, &Box);
  FBitmap.Modified();
}

TColor TCanvas::Pixel(int X, int Y) const {
  return ReadPixel(FBitmap.Surface(), X, Y);
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return FSurface ? FSurface->w : 0;
}

int TBitmap::Height() const {
  return FSurface ? FSurface->h : 0;
}

void TBitmap::SetSize(int Width, int Height) {
  FSurface = CreateSurface(Width, Height);
  FillPixels(FSurface.get(), 0, 0, Width, Height, MapColor(FSurface.get(), clWhite));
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
  auto Invalid = [What](const std::string& Why) {
    return EInvalidGraphic("Bitmap image is not valid: " + std::string(What) + ": " + Why);
  };
  if (auto Fault = BitmapHeaderFault(Bytes)) {
    throw Invalid(*Fault);
  }
  SDL_RWops* Stream = SDL_RWFromConstMem(Bytes.data(), static_cast<int>(Bytes.size()));
  if (Stream == nullptr) {
    throw Invalid(SDL_GetError());
  }
  TSurfacePtr Decoded(SDL_LoadBMP_RW(Stream, 1));
  if (!Decoded) {
    throw Invalid(SDL_GetError());
  }
  TSurfacePtr Converted(SDL_ConvertSurfaceFormat(Decoded.get(), kPixelFormat, 0));
  if (!Converted) {
    throw Invalid(SDL_GetError());
  }
  SDL_SetSurfaceBlendMode(Converted.get(), SDL_BLENDMODE_NONE);
  FSurface = std::move(Converted);
  Changed();
}

void TBitmap::SaveToFile(const std::string& Path) const {
  if (!FSurface || SDL_SaveBMP(FSurface.get(), Path.c_str()) != 0) {
    throw Exception("Cannot write " + Path + ": " + (FSurface ? SDL_GetError() : "no picture"));
  }
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(*this);
  }
  return *FCanvas;
}

void TBitmap::DrawOn(SDL_Surface* Target, int X, int Y) const {
  if (!FSurface || Target == nullptr) {
    return;
  }
  DrawPixels(FSurface.get(), Target, X, Y, FKey);
}

void TBitmap::UpdateTransparency() {
  if (!FSurface) {
    return;
  }
  FKey.reset();
  if (Transparent() && FSurface->w > 0 && FSurface->h > 0) {
    FKey = RawPixel(FSurface.get(), 0, FSurface->h - 1) & 0x00FFFFFF;
  }
  // SDL's own blit, used for targets of another format, keys out the same colour.
  SDL_SetColorKey(FSurface.get(), FKey ? SDL_TRUE : SDL_FALSE, FKey.value_or(0));
}

std::unique_ptr<TBitmap> LoadTransparentBitmap(THandle Instance, std::string_view Name) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromResourceName(Instance, Name);
  Bitmap->SetTransparent(true);
  return Bitmap;
}
