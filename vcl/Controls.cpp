#include "Controls.h"

TControl::TControl(TComponent* Owner)
    : TComponent(Owner), FHost(dynamic_cast<TControlHost*>(Owner)) {}

void TControl::Invalidate(const TRect& Part) {
  if (FHost != nullptr && FVisible) {
    FHost->Invalidate(Intersection(Part, BoundsRect()));
  }
}

// Each change of place, size or visibility shows what lay under the control before and the
// control where it is now; setting what already is changes nothing on the screen.
void TControl::SetLeft(int Value) {
  if (Value == FLeft) {
    return;
  }
  Invalidate();
  FLeft = Value;
  Invalidate();
}

void TControl::SetTop(int Value) {
  if (Value == FTop) {
    return;
  }
  Invalidate();
  FTop = Value;
  Invalidate();
}

void TControl::SetWidth(int Value) {
  if (Value == FWidth) {
    return;
  }
  Invalidate();
  FWidth = Value;
  Invalidate();
}

void TControl::SetHeight(int Value) {
  if (Value == FHeight) {
    return;
  }
  Invalidate();
  FHeight = Value;
  Invalidate();
}

void TControl::SetVisible(bool Value) {
  if (FHost != nullptr && Value != FVisible) {
    FHost->Invalidate(BoundsRect());
  }
  FVisible = Value;
}
