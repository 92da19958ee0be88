/*
 * Draws the texts on a copy, so Board itself stays unchanged. The clear brush lets earlier texts
 * show through between later letters.
 */
#include "Messages.h"

std::unique_ptr<TBitmap> WithMessages(TBitmap& Board, const std::vector<const char*>& Texts) {
  auto Result = std::make_unique<TBitmap>();
  Result->SetSize(Board.Width(), Board.Height());
  TCanvas& Canvas = Result->Canvas();
  Canvas.Draw(0, 0, &Board);
  Canvas.Brush.Style = bsClear;
  Canvas.Font.Color = RGB(255, 0, 0);
  Canvas.Font.Height = 24;
  for (const char* Text : Texts) {
    Canvas.TextOut(40, Board.Height() - 36, Text);
  }
  return Result;
}
