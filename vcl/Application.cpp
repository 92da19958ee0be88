// The application: its platform, its forms and timers, and the loop that feeds them events.
#include "Forms.h"

#include <algorithm>

#include "Diagnostics.h"
#include "headless/HeadlessPlatform.h"

TApplication Application;

TApplication::TApplication()
    : TComponent(nullptr),
      FPlatform(std::make_unique<THeadlessPlatform>(static_cast<TEventSink&>(*this))) {
  FHeadless = static_cast<THeadlessPlatform*>(FPlatform.get());
}

TApplication::~TApplication() {
  Shutdown();
}

void TApplication::Initialize() {
  Shutdown();
  try {
    FPlatform = CreateNativePlatform();
    FHeadless = nullptr;
  } catch (const std::exception& Error) {
    Diagnose(Error.what());
    FExitCode = 1;
    FTerminated = true;
  }
}

void TApplication::InitializeHeadless(std::unique_ptr<TTextRasteriser> Text) {
  Shutdown();
  auto Headless =
      std::make_unique<THeadlessPlatform>(static_cast<TEventSink&>(*this), std::move(Text));
  FHeadless = Headless.get();
  FPlatform = std::move(Headless);
  FTerminated = false;
  FExitCode = 0;
}

void TApplication::Shutdown() {
  // The forms close their windows while the platform that made them is still there.
  DestroyComponents();
  FMainForm = nullptr;
  if (!Headless()) {
    auto Headless = std::make_unique<THeadlessPlatform>(static_cast<TEventSink&>(*this));
    FHeadless = Headless.get();
    FPlatform = std::move(Headless);
  }
}

std::vector<TForm*> TApplication::Forms() const {
  std::vector<TForm*> Result;
  for (int I = 0; I < ComponentCount(); ++I) {
    if (auto* Form = dynamic_cast<TForm*>(Components(I))) {
      Result.push_back(Form);
    }
  }
  return Result;
}

void TApplication::Run() {
  if (FMainForm != nullptr && !FTerminated) {
    Protect([&] { FMainForm->Show(); });
    if (FMainForm->Showing()) {
      Activate(FMainForm);
    } else {
      FExitCode = 1;
      FTerminated = true;
    }
  }
  if (FPlatform->Run(*this)) {
    Shutdown();
  }
}

void TApplication::Deliver(const TPlatformEvent& Event) {
  if (Event.Window == nullptr) {
    // The system asks the program itself to end, as a closed main window would.
    if (Event.Kind == TPlatformEvent::Close && FMainForm != nullptr && !FTerminated) {
      FMainForm->Close();
    }
    return;
  }
  const std::vector<TForm*> All = Forms();
  auto Found = std::find_if(All.begin(), All.end(),
                            [&](TForm* Form) { return Form->Window() == Event.Window; });
  if (Found == All.end()) {
    return;
  }
  TForm* Form = *Found;
  switch (Event.Kind) {
    case TPlatformEvent::Press:
      Form->MouseDown(Event.X, Event.Y);
      break;
    case TPlatformEvent::Release:
      Form->MouseUp(Event.X, Event.Y);
      break;
    case TPlatformEvent::Close:
      Form->Close();
      break;
    case TPlatformEvent::Expose:
      Form->Expose();
      break;
    case TPlatformEvent::KeyDown:
      Form->KeyDown(Event.Stroke);
      break;
    case TPlatformEvent::Invoke:
      Form->InvokeControl(Event.Control);
      break;
    case TPlatformEvent::Focus:
      Form->FocusControl(Event.Control);
      break;
  }
}

std::optional<std::uint64_t> TApplication::NextDeadline() const {
  std::optional<std::uint64_t> Next;
  for (TTimer* Timer : FTimers) {
    if (Timer->Active() && (!Next || Timer->Due() < *Next)) {
      Next = Timer->Due();
    }
  }
  return Next;
}

void TApplication::Update() {
  FireDueTimers();
  for (TForm* Form : Forms()) {
    if (Form->Showing() && Form->NeedsComposing()) {
      Protect([&] { Form->Present(); });
    } else if (Form->Showing()) {
      // A move may change the game's words before its pixels (a crossing that starts).
      Protect([&] { Form->Describe(); });
    }
  }
}

void TApplication::ShowException(const std::exception& Error) {
  TPlatformWindow* Parent = FMainForm != nullptr ? FMainForm->Window() : nullptr;
  FPlatform->ShowError(Error.what(), Parent);
}

std::uint64_t TApplication::NowMs() const {
  return FPlatform->NowMs();
}

void TApplication::AddTimer(TTimer* Timer) {
  FTimers.push_back(Timer);
}

void TApplication::RemoveTimer(TTimer* Timer) {
  std::erase(FTimers, Timer);
}

void TApplication::FireDueTimers() {
  std::uint64_t Now = NowMs();
  std::vector<TTimer*> Due;
  for (TTimer* Timer : FTimers) {
    if (Timer->Active() && Timer->Due() <= Now) {
      Due.push_back(Timer);
    }
  }
  for (TTimer* Timer : Due) {
    // An earlier handler may have freed or stopped this timer.
    bool Alive = std::find(FTimers.begin(), FTimers.end(), Timer) != FTimers.end();
    if (Alive && Timer->Active() && Timer->Due() <= Now) {
      Timer->Fire(NowMs());
    }
  }
}

void TApplication::Activate(TForm* Form) {
  if (Form->OnActivate) {
    TNotifyEvent Handler = Form->OnActivate;
    Protect([&] { Handler(Form); });
  }
}
