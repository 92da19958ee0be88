#include "HeadlessDriver.h"

#include <algorithm>

#include "HeadlessPlatform.h"

namespace HeadlessDriver {

void Click(TForm* Form, int X, int Y) {
  Form->MouseDown(X, Y);
  Form->MouseUp(X, Y);
}

void PressKey(TForm* Form, const TKeyStroke& Stroke) {
  Form->KeyDown(Stroke);
}

void AdvanceClock(std::uint64_t Ms) {
  THeadlessPlatform& Clock = *Application.Headless();
  const std::uint64_t Target = Clock.NowMs() + Ms;
  // Timer by timer, so that each handler sees the clock at its own deadline, and a timer that
  // a handler starts fires within the same advance when it falls due before its end.
  for (auto Due = Application.NextDeadline(); Due && *Due <= Target;
       Due = Application.NextDeadline()) {
    Clock.SetNow(std::max(Clock.NowMs(), *Due));
    Application.FireDueTimers();
  }
  Clock.SetNow(std::max(Clock.NowMs(), Target));
}

void ElapseClock(std::uint64_t Ms) {
  THeadlessPlatform& Clock = *Application.Headless();
  Clock.SetNow(Clock.NowMs() + Ms);
}

const std::vector<std::string>& ShownErrors() {
  static const std::vector<std::string> kNone;
  const THeadlessPlatform* Platform = Application.Headless();
  return Platform != nullptr ? Platform->ShownErrors() : kNone;
}

}  // namespace HeadlessDriver
