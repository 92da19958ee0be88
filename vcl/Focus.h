// The keyboard focus of a form: which of the controls that a click could reach now has it.
// Only the keyboard gives a control the focus, and the mouse takes it away again, so the
// focus is shown whenever some control has it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Controls.h"
#include "Geometry.h"
#include "Platform.h"

class TFocus {
 public:
  // The controls that can take the focus now, each with the point where a press reaches it, in
  // the order the focus steps through them.
  struct TTarget {
    TControl* Control;
    TPoint Point;
  };
  using TTargets = std::vector<TTarget>;

  // The focused control, if it is still among Targets; otherwise the one that follows where it
  // stood, which then takes the focus.
  TControl* Current(const TTargets& Targets);
  bool Held() const { return FControl != nullptr; }

  // Tab (Forward) and Shift+Tab: the next or the previous target, round the end.
  void Step(const TTargets& Targets, bool Forward);
  // An arrow key: the nearest target in its direction, if any.
  void Move(const TTargets& Targets, TKey Arrow);
  // The mouse took over: no control has the focus.
  void Clear();
  // Control takes the focus, if it is among Targets.
  bool Give(const TTargets& Targets, TControl* Control);

  // Reading order on the board: top to bottom, then left to right.
  static bool Before(const TControl* A, const TControl* B);

 private:
  void Take(TControl* Control);

  TControl* FControl = nullptr;  // not owned; one of the form's controls
};
