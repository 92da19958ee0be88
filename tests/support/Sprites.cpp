/*
 * Reads the board pixel by pixel and compares it with the colour that the sprite or the background
 * must give there. The scan runs row by row and stops at the first difference, whose description
 * is the result.
 */
#include "Sprites.h"

#include <sstream>

namespace {

std::string Describe(int X, int Y, TColor Seen, TColor Wanted) {
  std::ostringstream Text;
  // The coordinates come before std::hex, so they stay decimal and just the colours are
  // hexadecimal.
  Text << "board pixel (" << X << ", " << Y << ") is " << std::hex << Seen << ", expected "
       << Wanted;
  return Text.str();
}

}  // namespace

std::string SpriteMismatch(TCanvas& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           TPart Part) {
  auto& Picture = const_cast<TBitmap&>(Sprite).Canvas();
  // The sprite's bottom left pixel gives the colour that counts as transparent.
  const TColor Key = Picture.Pixel(0, Sprite.Height() - 1);
  const int Bottom = Part.Bottom < 0 ? Sprite.Height() : Part.Bottom;
  const int Right = Part.Right < 0 ? Sprite.Width() : Part.Right;
  for (int Row = Part.Top; Row < Bottom; ++Row) {
    for (int Column = Part.Left; Column < Right; ++Column) {
      TColor Own = Picture.Pixel(Column, Row);
      TColor Wanted = Sprite.Transparent() && Own == Key
                          ? Background.Canvas().Pixel(X + Column - 1, Y + Row - 1)
                          : Own;
      TColor Seen = Board.Pixel(X + Column, Y + Row);
      if (Seen != Wanted) {
        return Describe(X + Column, Y + Row, Seen, Wanted);
      }
    }
  }
  return "";
}

std::string BackgroundMismatch(TCanvas& Board, TBitmap& Background, int X, int Y, int Width,
                               int Height) {
  for (int Row = Y; Row < Y + Height; ++Row) {
    for (int Column = X; Column < X + Width; ++Column) {
      TColor Wanted = Background.Canvas().Pixel(Column - 1, Row - 1);
      TColor Seen = Board.Pixel(Column, Row);
      if (Seen != Wanted) {
        return Describe(Column, Row, Seen, Wanted);
      }
    }
  }
  return "";
}
