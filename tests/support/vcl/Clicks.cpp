/*
 * Tries the control's points row by row from the top left until the form reports that very control
 * there.
 */
#include "Clicks.h"

std::optional<TClientPoint> ClickPoint(const TForm& Form, const TControl& Control) {
  for (int Y = Control.Top(); Y < Control.Top() + Control.Height(); ++Y) {
    for (int X = Control.Left(); X < Control.Left() + Control.Width(); ++X) {
      if (Form.ControlAt(X, Y) == &Control) {
        return TClientPoint{X, Y};
      }
    }
  }
  return std::nullopt;
}
