/*
 * Loads, copies, annotates and compares bitmaps for the tests. Snapshot turns what a window's
 * image shows into a separate bitmap, so later painting does not change it; WithMessages builds an
 * expected picture from such a copy, and Mismatch compares two pictures row by row and describes
 * the first difference as text. Callers own the bitmaps they get.
 */
#include "Pictures.h"

#include <sstream>

std::unique_ptr<TBitmap> Picture(const char* Name) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromResourceName(HInstance, Name);
  Bitmap->SetTransparent(true);
  return Bitmap;
}

std::unique_ptr<TBitmap> Snapshot(TImage& Image) {
  Image.Canvas();  // an image without a picture gets its bitmap here
  auto Copy = std::make_unique<TBitmap>();
  Copy->SetSize(Image.Width(), Image.Height());
  Copy->Canvas().Draw(0, 0, Image.Picture().Graphic());
  return Copy;
}

std::unique_ptr<TBitmap> WithMessages(TBitmap& Board, const std::vector<const char*>& Texts) {
  auto Result = std::make_unique<TBitmap>();
  Result->SetSize(Board.Width(), Board.Height());
  TCanvas& Canvas = Result->Canvas();
  Canvas.Draw(0, 0, &Board);
  Canvas.Brush.Style = bsClear;
  Canvas.Font.Color = RGB(255, 0, 0);
  Canvas.Font.Height = 24;
  for (const char* Text : Texts) {
    // Every text starts at the same point, y 444 on a board 480 high, so a later one covers an
    // earlier one.
    Canvas.TextOut(40, Board.Height() - 36, Text);
  }
  return Result;
}

std::string Mismatch(TBitmap& Actual, TBitmap& Expected, int First, int Last) {
  if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height()) {
    return "the sizes differ";
  }
  for (int Y = First; Y < (Last < 0 ? Actual.Height() : Last); ++Y) {
    for (int X = 0; X < Actual.Width(); ++X) {
      TColor A = Actual.Canvas().Pixel(X, Y);
      TColor E = Expected.Canvas().Pixel(X, Y);
      if (A != E) {
        std::ostringstream Out;
        Out << "pixel (" << X << ", " << Y << ") is " << std::hex << A << ", expected " << E;
        return Out.str();
      }
    }
  }
  return "";
}
