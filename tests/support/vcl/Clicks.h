// Where a click reaches a control: the one search for a clickable point that the headless tests
// and the planners of the real-window tests share.
#pragma once

#include <optional>

#include "Forms.h"

struct TClientPoint {
  int X;
  int Y;
};

// The first point of Control, row by row from its top-left corner, at which a click on Form
// reaches Control; none when controls above it cover all of it or it is hidden.
std::optional<TClientPoint> ClickPoint(const TForm& Form, const TControl& Control);
