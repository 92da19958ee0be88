#include "Sprites.h"

#include <sstream>

namespace {

std::string Describe(int X, int Y, TColor Seen, TColor Wanted) {
  std::ostringstream Text;
  Text << "board pixel (" << X << ", " << Y << ") is " << std::hex << Seen << ", expected "
       << Wanted;
  return Text.str();
}

}  // namespace

std::string SpriteMismatch(TCanvas& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           int First, int Last) {
  auto& Picture = const_cast<TBitmap&>(Sprite).Canvas();
  const TColor Key = Picture.Pixel(0, Sprite.Height() - 1);
  if (Last < 0) {
    Last = Sprite.Height();
  }
  for (int Row = First; Row < Last; ++Row) {
    for (int Column = 0; Column < Sprite.Width(); ++Column) {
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
