#include "Controls.h"

TControl::TControl(TComponent* Owner)
    : TComponent(Owner), FHost(dynamic_cast<TControlHost*>(Owner)) {}

void TControl::Invalidate() {
  if (FHost != nullptr) {
    FHost->Invalidate();
  }
}

void TControl::SetLeft(int Value) {
  FLeft = Value;
  Invalidate();
}

void TControl::SetTop(int Value) {
  FTop = Value;
  Invalidate();
}

void TControl::SetWidth(int Value) {
  FWidth = Value;
  Invalidate();
}

void TControl::SetHeight(int Value) {
  FHeight = Value;
  Invalidate();
}

void TControl::SetVisible(bool Value) {
  FVisible = Value;
  Invalidate();
}
