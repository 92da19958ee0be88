#include "Forms.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "FormReader.h"
#include "FormWindow.h"
#include "Surfaces.h"
#include "SysUtils.h"

TApplication Application;

TForm::TForm(TComponent* Owner) : TComponent(Owner) {}

TForm::~TForm() {
  // The window goes first, while the controls it shows still exist.
  FWindow.reset();
  DestroyComponents();
}

void TForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  if (FWindow) {
    FWindow->SetCaption(FCaption);
  }
}

void TForm::SetClientWidth(int Value) {
  FClientWidth = Value;
  if (FWindow) {
    FWindow->SetClientSize(FClientWidth, FClientHeight);
  }
  Invalidate();
}

void TForm::SetClientHeight(int Value) {
  FClientHeight = Value;
  if (FWindow) {
    FWindow->SetClientSize(FClientWidth, FClientHeight);
  }
  Invalidate();
}

void TForm::SetColor(TColor Value) {
  FColor = Value;
  Invalidate();
}

void TForm::Show() {
  if (!Application.Headless()) {
    if (!FWindow) {
      FWindow = std::make_unique<TFormWindow>(*this);
    }
    FWindow->Show();
  }
  FShowing = true;
  Invalidate();
}

void TForm::Close() {
  TCloseAction Action = caHide;
  if (OnClose) {
    try {
      OnClose(this, Action);
    } catch (const std::exception& Error) {
      Application.ShowException(Error);
      return;  // a failed close handler keeps the window open
    }
  }
  if (Action == caNone) {
    return;
  }
  FShowing = false;
  if (FWindow) {
    FWindow->Hide();
  }
  if (Application.MainForm() == this) {
    Application.Terminate();
  }
}

void TForm::Compose(SDL_Surface* Target) {
  SDL_SetClipRect(Target, nullptr);
  FillPixels(Target, 0, 0, Target->w, Target->h, MapColor(Target, FColor));
  for (int I = 0; I < ComponentCount(); ++I) {
    if (auto* Control = dynamic_cast<TControl*>(Components(I)); Control && Control->Visible()) {
      Control->PaintTo(Target);
    }
  }
  FDirty = false;
}

void TForm::Present() {
  if (FWindow) {
    FWindow->Present(*this);
  }
}

TControl* TForm::ControlAt(int X, int Y) const {
  for (int I = ComponentCount() - 1; I >= 0; --I) {
    auto* Control = dynamic_cast<TControl*>(Components(I));
    if (Control != nullptr && Control->Visible() && Control->Contains(X, Y)) {
      return Control;
    }
  }
  return nullptr;
}

void TForm::MouseDown(int X, int Y) {
  FPressed = ControlAt(X, Y);
}

void TForm::MouseUp(int X, int Y) {
  TControl* Pressed = FPressed;
  FPressed = nullptr;
  TControl* Released = ControlAt(X, Y);
  if (Released == nullptr || Released != Pressed || !Released->OnClick) {
    return;
  }
  TNotifyEvent Handler = Released->OnClick;
  Application.Protect([&] { Handler(Released); });
}

std::unique_ptr<TBitmap> TForm::ClientImage() {
  auto Image = std::make_unique<TBitmap>();
  Image->SetSize(FClientWidth, FClientHeight);
  bool WasDirty = FDirty;
  Compose(Image->Surface());
  FDirty = WasDirty;  // the window, if any, still has to be brought up to date
  return Image;
}

TColor TForm::ClientPixel(int X, int Y) {
  return ClientImage()->Canvas().Pixel(X, Y);
}

void TForm::ReadDescription(std::string_view ResourceName, const TFormBindings& Bindings) {
  auto Bytes = HInstance != nullptr ? HInstance->Find(ResourceName) : std::nullopt;
  if (!Bytes) {
    throw EResNotFound("Resource " + std::string(ResourceName) + " not found");
  }
  std::string_view Text(reinterpret_cast<const char*>(Bytes->data()), Bytes->size());
  TFormReader::Read(*this, Text, ResourceName, Bindings);
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  Shutdown();
}

void TApplication::Initialize() {
  FHeadless = false;
  // A software window surface: the GL stack would cost about a hundred megabytes resident.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The first click into a window that is not yet focused is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "Cannot open the display: " << SDL_GetError() << '\n';
    FExitCode = 1;
    FTerminated = true;
    return;
  }
  FVideoStarted = true;
}

void TApplication::InitializeHeadless() {
  Shutdown();
  FHeadless = true;
  FTerminated = false;
  FExitCode = 0;
  FVirtualNow = 0;
  FShownErrors.clear();
}

void TApplication::Shutdown() {
  DestroyComponents();
  FMainForm = nullptr;
  if (FVideoStarted) {
    SDL_Quit();
    FVideoStarted = false;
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
    while (!FTerminated && !FHeadless) {
      for (TForm* Form : Forms()) {
        if (Form->Showing() && Form->NeedsComposing()) {
          Form->Present();
        }
      }
      HandleEvents();
      FireDueTimers();
    }
  }
  if (!FHeadless) {
    Shutdown();
  }
}

void TApplication::HandleEvents() {
  std::int64_t Timeout = -1;
  std::uint64_t Now = NowMs();
  for (TTimer* Timer : FTimers) {
    if (Timer->Active()) {
      std::int64_t Wait = Timer->Due() > Now ? static_cast<std::int64_t>(Timer->Due() - Now) : 0;
      Timeout = Timeout < 0 ? Wait : std::min(Timeout, Wait);
    }
  }
  SDL_Event Event;
  int Got = Timeout < 0 ? SDL_WaitEvent(&Event)
                        : SDL_WaitEventTimeout(
                              &Event, static_cast<int>(std::min<std::int64_t>(Timeout, 1 << 30)));
  auto FormOf = [this](Uint32 WindowId) -> TForm* {
    for (TForm* Form : Forms()) {
      if (Form->Window() != nullptr && Form->Window()->Id() == WindowId) {
        return Form;
      }
    }
    return nullptr;
  };
  while (Got != 0) {
    switch (Event.type) {
      case SDL_QUIT:
        if (FMainForm != nullptr && !FTerminated) {
          FMainForm->Close();
        }
        break;
      case SDL_WINDOWEVENT:
        if (TForm* Form = FormOf(Event.window.windowID)) {
          if (Event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Form->Close();
          } else if (Event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Form->Invalidate();
          }
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (TForm* Form = FormOf(Event.button.windowID);
            Form && Event.button.button == SDL_BUTTON_LEFT) {
          if (Event.type == SDL_MOUSEBUTTONDOWN) {
            Form->MouseDown(Event.button.x, Event.button.y);
          } else {
            Form->MouseUp(Event.button.x, Event.button.y);
          }
        }
        break;
      default:
        break;
    }
    Got = SDL_PollEvent(&Event);
  }
}

void TApplication::ShowException(const std::exception& Error) {
  std::cerr << program_invocation_short_name << ": " << Error.what() << '\n';
  if (FHeadless) {
    FShownErrors.emplace_back(Error.what());
    return;
  }
  SDL_Window* Parent = nullptr;
  if (FMainForm != nullptr && FMainForm->Window() != nullptr) {
    Parent = FMainForm->Window()->Handle();
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program_invocation_short_name, Error.what(),
                           Parent);
}

std::uint64_t TApplication::NowMs() const {
  return FHeadless ? FVirtualNow : SDL_GetTicks64();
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

void TApplication::Click(TForm* Form, int X, int Y) {
  Form->MouseDown(X, Y);
  Form->MouseUp(X, Y);
}

void TApplication::AdvanceClock(std::uint64_t Ms) {
  std::uint64_t Target = FVirtualNow + Ms;
  for (;;) {
    TTimer* Next = nullptr;
    for (TTimer* Timer : FTimers) {
      if (Timer->Active() && (Next == nullptr || Timer->Due() < Next->Due())) {
        Next = Timer;
      }
    }
    if (Next == nullptr || Next->Due() > Target) {
      break;
    }
    FVirtualNow = std::max(FVirtualNow, Next->Due());
    FireDueTimers();
  }
  FVirtualNow = std::max(FVirtualNow, Target);
}
