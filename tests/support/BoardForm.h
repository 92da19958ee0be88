// A main window for scene tests: a plain timer, then the 640 x 480 board image at (-1, -1),
// then a small second image.
#pragma once

#include "TestForm.h"

struct TBoardForm : TTestForm {
  explicit TBoardForm(TComponent* Owner);
  TCanvas& Board() { return Images["Board"]->Canvas(); }
};
