/*
 * Builds the two test windows from form text: both constructors wrap the same image block in an
 * object header and a closing end, and the first puts two timers between the image and that end.
 */
#include "Board.h"

namespace {

constexpr const char* kBoard = R"(  ClientWidth = 634
  ClientHeight = 448
  object Image1: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
)";

}  // namespace

TBoardWindow::TBoardWindow(TComponent* Owner)
    : TTestForm(Owner,
                std::string("object F: TTestForm\n") + kBoard +
                    "  object Timer1: TTimer\n  end\n  object Timer2: TTimer\n  end\nend\n",
                {"Image1"}, {"Timer1", "Timer2"}) {}

TTimerlessWindow::TTimerlessWindow(TComponent* Owner)
    : TTestForm(Owner, std::string("object F: TTestForm\n") + kBoard + "end\n", {"Image1"}) {}

TExposedLodka::TExposedLodka(std::int32_t X, std::int32_t Y) : TVKKLodka(X, Y, Picture("lodka")) {}
