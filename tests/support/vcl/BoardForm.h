// The main window that tests of the scenes draw on: a 634 x 448 client area showing the
// 640 x 480 board image Image1 at (-1, -1), as the games' windows do.
#pragma once

#include "TestForm.h"

// The timer Timer1, the board image, the timer Timer2 and a small second image Second, in this
// order: a scene must find the first picture control and the first timer among others.
struct TBoardForm : TTestForm {
  explicit TBoardForm(TComponent* Owner);
  TImage* Board() { return Images["Image1"]; }
  TTimer* Timer() { return Timers["Timer1"]; }
  TTimer* SecondTimer() { return Timers["Timer2"]; }
};

// The board image alone, without a timer.
struct TTimerlessBoardForm : TTestForm {
  explicit TTimerlessBoardForm(TComponent* Owner);
  TImage* Board() { return Images["Image1"]; }
};
