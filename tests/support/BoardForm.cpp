/*
 * Builds the test window from a form description in text and names the components that Images and
 * Timers must hold.
 */
#include "BoardForm.h"

TBoardForm::TBoardForm(TComponent* Owner)
    : TTestForm(Owner, R"(object F: TTestForm
  ClientWidth = 634
  ClientHeight = 448
  object Other: TTimer
    Enabled = False
  end
  object Board: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
  object Second: TImage
    Width = 5
    Height = 5
  end
end
)",
                {"Board", "Second"}, {"Other"}) {}
