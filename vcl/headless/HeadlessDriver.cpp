#include "HeadlessDriver.h"

#include <algorithm>

#include "HeadlessPlatform.h"
#include "SysUtils.h"

namespace HeadlessDriver {

namespace {

// Hands the event of Kind to the application as coming from Form's window; a form never shown
// has none, and no input can reach it.
void Deliver(TForm* Form, TPlatformEvent::TKind Kind, int X = 0, int Y = 0,
             const TKeyStroke& Stroke = {}, const std::string& Control = {}) {
  if (Form->Window() == nullptr) {
    throw Exception("HeadlessDriver: the form " + Form->Name() + " has no window to play on");
  }
  TPlatformEvent Event;
  Event.Kind = Kind;
  Event.Window = Form->Window();
  Event.X = X;
  Event.Y = Y;
  Event.Stroke = Stroke;
  Event.Control = Control;
  Application.Headless()->Sink().Deliver(Event);
}

}  // namespace

void Click(TForm* Form, int X, int Y) {
  Deliver(Form, TPlatformEvent::Press, X, Y);
  Deliver(Form, TPlatformEvent::Release, X, Y);
}

void PressKey(TForm* Form, const TKeyStroke& Stroke) {
  Deliver(Form, TPlatformEvent::KeyDown, 0, 0, Stroke);
}

void Focus(TForm* Form, const std::string& Control) {
  Deliver(Form, TPlatformEvent::Focus, 0, 0, {}, Control);
}

void Invoke(TForm* Form, const std::string& Control) {
  Deliver(Form, TPlatformEvent::Invoke, 0, 0, {}, Control);
}

void AdvanceClock(std::uint64_t Ms) {
  THeadlessPlatform& Platform = *Application.Headless();
  TEventSink& Loop = Platform.Sink();
  const std::uint64_t Target = Platform.NowMs() + Ms;
  // Deadline by deadline, so that each handler sees the clock at its own deadline, and a timer
  // that a handler starts fires within the same advance when it falls due before its end.
  for (auto Due = Loop.NextDeadline(); Due && *Due <= Target; Due = Loop.NextDeadline()) {
    Platform.SetNow(std::max(Platform.NowMs(), *Due));
    Loop.Update();
  }
  Platform.SetNow(std::max(Platform.NowMs(), Target));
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
