/*
 * Turns a face name, a height and a string into a mask of alpha values. Render asks the face cache
 * for a TFace, whose constructor finds the font file through fontconfig, opens it with SDL_ttf and
 * settles its size. Each face holds its own TTextLibrary, so the renderer stays started while a
 * face lives.
 */
#include "SdlText.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "SysUtils.h"

class TSdlText::TFace {
 public:
  TFace(std::string_view Name, std::int32_t Height) {
    const std::string Family = Name.empty() ? "sans-serif" : std::string(Name);
    std::string Path;
    int Index = 0;
    if (!FText.FindFace(Family, Path, Index)) {
      throw Exception("No font found for '" + Family + "'");
    }
    // SDL_ttf sizes are points at 72 dpi, so a size is the characters' height in pixels.
    const int Wanted = std::clamp(std::abs(Height), 1, 1000);
    FFont = FText.OpenFontIndex(Path.c_str(), Wanted, Index);
    if (FFont == nullptr) {
      throw Exception("Cannot open font " + Path + ": " + SDL_GetError());
    }
    if (Height > 0) {
      // A cell height: scale the size until the line height matches.
      int Size = Wanted;
      // Line height need not scale evenly with size, so each pass measures again, and the limit of
      // four stops rounding from looping forever. With Height 20 and a measured line of 24, size
      // 20 becomes lround(20 * 20 / 24) = 17. A Height of -20 skips this and stays at size 20.
      for (int Attempt = 0; Attempt < 4 && FText.FontHeight(FFont) != Wanted; ++Attempt) {
        const int Cell = std::max(1, FText.FontHeight(FFont));
        Size = std::max(1, static_cast<int>(std::lround(double(Size) * Wanted / Cell)));
        if (FText.SetFontSize(FFont, Size) != 0) {
          throw Exception("Cannot size font " + Path + ": " + SDL_GetError());
        }
      }
    }
  }
  ~TFace() { FText.CloseFont(FFont); }
  TFace(const TFace&) = delete;
  TFace& operator=(const TFace&) = delete;

  TAlphaMask Render(const std::string& Text) const {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Rendered(
        FText.RenderUTF8Blended(FFont, Text.c_str(), SDL_Color{255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!Rendered) {
      throw Exception(std::string("Cannot render text: ") + SDL_GetError());
    }
    TAlphaMask Mask{Rendered->w, Rendered->h, {}};
    Mask.Alpha.resize(static_cast<std::size_t>(Mask.Width) * Mask.Height);
    for (int Y = 0; Y < Mask.Height; ++Y) {
      // Pitch counts bytes and may include padding, so rows are stepped by it, not by the width.
      const auto* Row = static_cast<const Uint8*>(Rendered->pixels) + Y * Rendered->pitch;
      for (int X = 0; X < Mask.Width; ++X) {
        Uint8 R, G, B, A;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(Row)[X], Rendered->format, &R, &G, &B, &A);
        Mask.Alpha[static_cast<std::size_t>(Y) * Mask.Width + X] = A;
      }
    }
    return Mask;
  }

 private:
  // Outlives the destructor's body, so the font is closed before the renderer is stopped.
  TTextLibrary FText;
  TTF_Font* FFont = nullptr;
};

TSdlText::TSdlText() = default;

TSdlText::~TSdlText() = default;

TAlphaMask TSdlText::Render(std::string_view Face, std::int32_t Height, std::string_view Text) {
  return FFaces.Open(Face, Height).Render(std::string(Text));
}
