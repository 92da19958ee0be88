#include "Focus.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

bool TFocus::Before(const TControl* A, const TControl* B) {
  if (A->Top() != B->Top()) {
    return A->Top() < B->Top();
  }
  return A->Left() < B->Left();
}

void TFocus::Take(TControl* Control) {
  FControl = Control;
}

TControl* TFocus::Current(const TTargets& Targets) {
  if (FControl == nullptr) {
    return nullptr;
  }
  auto Here = std::find_if(Targets.begin(), Targets.end(),
                           [&](const TTarget& Each) { return Each.Control == FControl; });
  if (Here != Targets.end()) {
    return FControl;
  }
  // The focused control went out of reach (a figure that left its bank): its place passes on.
  auto Next = std::find_if(Targets.begin(), Targets.end(),
                           [&](const TTarget& Each) { return Before(FControl, Each.Control); });
  if (Next == Targets.end()) {
    Next = Targets.begin();
  }
  Take(Next != Targets.end() ? Next->Control : nullptr);
  return FControl;
}

bool TFocus::Give(const TTargets& Targets, TControl* Control) {
  if (Control == nullptr || std::none_of(Targets.begin(), Targets.end(), [&](const TTarget& Each) {
        return Each.Control == Control;
      })) {
    return false;
  }
  Take(Control);
  return true;
}

void TFocus::Step(const TTargets& Targets, bool Forward) {
  if (Targets.empty()) {
    return;
  }
  const TControl* Now = Current(Targets);
  auto Here = std::find_if(Targets.begin(), Targets.end(),
                           [&](const TTarget& Each) { return Each.Control == Now; });
  const auto Count = static_cast<std::ptrdiff_t>(Targets.size());
  std::ptrdiff_t Index;
  if (Here == Targets.end()) {
    Index = Forward ? 0 : Count - 1;
  } else {
    Index = (Here - Targets.begin() + (Forward ? 1 : Count - 1)) % Count;
  }
  Take(Targets[static_cast<std::size_t>(Index)].Control);
}

void TFocus::Move(const TTargets& Targets, TKey Arrow) {
  const TControl* Now = Current(Targets);
  auto Here = std::find_if(Targets.begin(), Targets.end(),
                           [&](const TTarget& Each) { return Each.Control == Now; });
  if (Here == Targets.end()) {
    Step(Targets, Arrow == TKey::Right || Arrow == TKey::Down);
    return;
  }
  const TPoint From = Here->Point;
  TControl* Best = nullptr;
  long BestScore = std::numeric_limits<long>::max();
  for (const TTarget& Each : Targets) {
    const long Dx = Each.Point.X - From.X;
    const long Dy = Each.Point.Y - From.Y;
    // Distance along the arrow, with what lies off its line counting double.
    long Along = 0, Across = 0;
    switch (Arrow) {
      case TKey::Left:
        Along = -Dx, Across = Dy;
        break;
      case TKey::Right:
        Along = Dx, Across = Dy;
        break;
      case TKey::Up:
        Along = -Dy, Across = Dx;
        break;
      default:
        Along = Dy, Across = Dx;
        break;
    }
    const long Score = Along + 2 * std::labs(Across);
    if (Each.Control != Now && Along > 0 && Score < BestScore) {
      Best = Each.Control;
      BestScore = Score;
    }
  }
  if (Best != nullptr) {
    Take(Best);
  }
}

void TFocus::Clear() {
  FControl = nullptr;
}
