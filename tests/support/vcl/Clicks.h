// Where a click reaches a control, for the headless tests and the planners of the real-window
// tests: the point the form itself clicks when the keyboard chooses the control.
#pragma once

#include <optional>

#include "Forms.h"

// The point of Control at which a click on Form reaches Control; none when controls above it
// cover all of it or it is hidden.
inline std::optional<TPoint> ClickPoint(const TForm& Form, const TControl& Control) {
  return Form.ClickablePoint(&Control);
}
