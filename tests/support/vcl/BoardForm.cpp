/*
 * Puts the form descriptions together from text parts, with the board image's part shared by both
 * windows. The order of the parts is the order of the components in the description.
 */
#include "BoardForm.h"

#include <string>

namespace {

constexpr const char* kBoard = R"(  object Image1: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
)";

// Parts must hold whole objects, each ending its last line, because the form's closing "end"
// follows directly.
std::string Description(const std::string& Parts) {
  return "object F: TTestForm\n  ClientWidth = 634\n  ClientHeight = 448\n" + Parts + "end\n";
}

}  // namespace

TBoardForm::TBoardForm(TComponent* Owner)
    : TTestForm(Owner,
                Description(std::string("  object Timer1: TTimer\n  end\n") + kBoard +
                            "  object Timer2: TTimer\n  end\n"
                            "  object Second: TImage\n    Width = 5\n    Height = 5\n  end\n"),
                {"Image1", "Second"}, {"Timer1", "Timer2"}) {}

TTimerlessBoardForm::TTimerlessBoardForm(TComponent* Owner)
    : TTestForm(Owner, Description(kBoard), {"Image1"}) {}
