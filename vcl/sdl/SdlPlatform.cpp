#include "SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "SysUtils.h"
#include "XDisplay.h"

namespace {

// An SDL window with a software surface.
class TSdlWindow : public TPlatformWindow {
 public:
  explicit TSdlWindow(const TWindowSpec& Spec) : FTitle(Spec.Title) {
    Uint32 Flags = SDL_WINDOW_HIDDEN;
    if (Spec.Resizable) {
      Flags |= SDL_WINDOW_RESIZABLE;
    }
    if (!Spec.Bordered) {
      Flags |= SDL_WINDOW_BORDERLESS;
    }
    FWindow = SDL_CreateWindow(Spec.Title.c_str(), Spec.Left, Spec.Top, Spec.ClientWidth,
                               Spec.ClientHeight, Flags);
    if (FWindow == nullptr) {
      throw Exception(std::string("Cannot create the window: ") + SDL_GetError());
    }
    SDL_SetWindowData(FWindow, "vcl", this);
    // A window whose surface cannot be had would stay black for good: say so before it shows.
    const Uint32 Format = SDL_GetWindowPixelFormat(FWindow);
    if (Format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(Format)) {
      SDL_DestroyWindow(FWindow);
      throw Exception("The display's pixel format is not supported");
    }
    if (SDL_GetWindowSurface(FWindow) == nullptr) {
      const std::string Reason = SDL_GetError();
      SDL_DestroyWindow(FWindow);
      throw Exception("Cannot draw into the window: " + Reason);
    }
    SetCompoundTitle(FWindow, FTitle);
    if (Spec.Icon != nullptr) {
      SetIcon(*Spec.Icon, Spec.IconKey);
    }
  }
  ~TSdlWindow() override { SDL_DestroyWindow(FWindow); }
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  Uint32 Id() const { return SDL_GetWindowID(FWindow); }
  SDL_Window* Handle() const { return FWindow; }

  void SetTitle(const std::string& Title) override {
    // Programs set their title after each move; the same title again would only cost the
    // display's time.
    if (Title == FTitle) {
      return;
    }
    FTitle = Title;
    SDL_SetWindowTitle(FWindow, Title.c_str());
    SetCompoundTitle(FWindow, Title);
  }
  void SetClientSize(int Width, int Height) override { SDL_SetWindowSize(FWindow, Width, Height); }
  void Show() override { SDL_ShowWindow(FWindow); }
  void Hide() override { SDL_HideWindow(FWindow); }

  void Present(const TPixels& Frame, std::span<const TRect> Changed) override {
    SDL_Surface* Surface = SDL_GetWindowSurface(FWindow);
    if (Surface == nullptr) {
      throw Exception(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
    std::vector<SDL_Rect> Rects;
    const TRect Window{0, 0, Surface->w, Surface->h};
    for (const TRect& Each : Changed) {
      const TRect Part = Intersection(Intersection(Each, Window), Frame.Bounds());
      if (Part.Empty()) {
        continue;
      }
      auto* To = static_cast<Uint8*>(Surface->pixels) + Part.Y * Surface->pitch +
                 Part.X * Surface->format->BytesPerPixel;
      if (SDL_ConvertPixels(Part.Width, Part.Height, SDL_PIXELFORMAT_RGB888,
                            Frame.Row(Part.Y) + Part.X, Frame.Stride() * 4, Surface->format->format,
                            To, Surface->pitch) != 0) {
        throw Exception(std::string("Cannot draw into the window: ") + SDL_GetError());
      }
      Rects.push_back({Part.X, Part.Y, Part.Width, Part.Height});
    }
    if (!Rects.empty() &&
        SDL_UpdateWindowSurfaceRects(FWindow, Rects.data(), static_cast<int>(Rects.size())) != 0) {
      throw Exception(std::string("Cannot show the window: ") + SDL_GetError());
    }
  }

 private:
  void SetIcon(const TPixels& Icon, std::optional<TPixel> Key) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<TPixel*>(Icon.Row(0)), Icon.Width(),
                                           Icon.Height(), 32, Icon.Stride() * 4,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    // Without its icon the window is still the program's window: nothing to report.
    if (Surface) {
      if (Key) {
        SDL_SetColorKey(Surface.get(), SDL_TRUE, *Key);
      }
      SDL_SetWindowIcon(FWindow, Surface.get());
    }
  }

  SDL_Window* FWindow;
  std::string FTitle;  // as last given to the window
};

// An environment variable set for the lifetime of the object, then put back as it was, so that
// neither child processes nor the rest of the program see it.
class TEnvironmentSetting {
 public:
  TEnvironmentSetting(const char* Name, const char* Value) : FName(Name) {
    if (const char* Old = std::getenv(Name)) {
      FOld = Old;
    }
    setenv(Name, Value, 1);
  }
  ~TEnvironmentSetting() {
    if (FOld) {
      setenv(FName, FOld->c_str(), 1);
    } else {
      unsetenv(FName);
    }
  }
  TEnvironmentSetting(const TEnvironmentSetting&) = delete;
  TEnvironmentSetting& operator=(const TEnvironmentSetting&) = delete;

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

// SDL's drivers that show nothing anywhere: taken only when the user names one.
bool ShowsNothing(std::string_view Driver) {
  return Driver == "offscreen" || Driver == "dummy" || Driver == "evdev";
}

// Starts SDL's video on the driver the user names in SDL_VIDEODRIVER or, without one, on the
// first of SDL's drivers that shows windows; says why when none can be had.
void StartVideo() {
  // X11's input method reads the locale's whole compose table, a good part of the start,
  // for text input that the programs never take.
  TEnvironmentSetting NoCompose("XCOMPOSEFILE", "/dev/null");
  const char* Named = std::getenv("SDL_VIDEODRIVER");
  if (Named != nullptr && *Named != '\0') {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw Exception(std::string("Cannot open the display: ") + SDL_GetError());
    }
    return;
  }
  std::string Reasons;
  for (int I = 0; I < SDL_GetNumVideoDrivers(); ++I) {
    const std::string Driver = SDL_GetVideoDriver(I);
    if (ShowsNothing(Driver)) {
      continue;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Driver.c_str());
    const bool Started = SDL_Init(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (Started) {
      return;
    }
    Reasons += (Reasons.empty() ? "" : "; ") + std::string(SDL_GetError());
  }
  throw Exception("Cannot open the display: " + (Reasons.empty() ? "no video driver" : Reasons));
}

}  // namespace

TSdlPlatform::TSdlPlatform() {
  // A software window surface: the GL stack would cost about a hundred megabytes resident.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The first click into a window that is not yet focused is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  StartVideo();
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    EndOnLostDisplay();
  }
}

TSdlPlatform::~TSdlPlatform() {
  SDL_Quit();
}

std::unique_ptr<TPlatformWindow> TSdlPlatform::OpenWindow(const TWindowSpec& Spec) {
  return std::make_unique<TSdlWindow>(Spec);
}

std::uint64_t TSdlPlatform::NowMs() const {
  return SDL_GetTicks64();
}

bool TSdlPlatform::Run(TEventSink& Sink) {
  Sink.Update();
  while (!Sink.Finished()) {
    int Timeout = -1;
    if (auto Deadline = Sink.NextDeadline()) {
      const std::uint64_t Now = NowMs();
      Timeout =
          *Deadline > Now ? static_cast<int>(std::min<std::uint64_t>(*Deadline - Now, 1 << 30)) : 0;
    }
    SDL_Event Event;
    int Got = Timeout < 0 ? SDL_WaitEvent(&Event) : SDL_WaitEventTimeout(&Event, Timeout);
    while (Got != 0 && !Sink.Finished()) {
      Dispatch(Sink, Event);
      Got = SDL_PollEvent(&Event);
    }
    Sink.Update();
  }
  return true;
}

void TSdlPlatform::Dispatch(TEventSink& Sink, const SDL_Event& Event) {
  // Windows are found by their SDL id; a window that is gone by now gets nothing.
  auto WindowOf = [](Uint32 Id) -> TPlatformWindow* {
    SDL_Window* Handle = SDL_GetWindowFromID(Id);
    return Handle != nullptr ? static_cast<TPlatformWindow*>(SDL_GetWindowData(Handle, "vcl"))
                             : nullptr;
  };
  TPlatformEvent Out;
  switch (Event.type) {
    case SDL_QUIT:
      Out.Kind = TPlatformEvent::Close;
      break;
    case SDL_WINDOWEVENT:
      if (Event.window.event == SDL_WINDOWEVENT_CLOSE) {
        Out.Kind = TPlatformEvent::Close;
      } else if (Event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Out.Kind = TPlatformEvent::Expose;
      } else {
        return;
      }
      Out.Window = WindowOf(Event.window.windowID);
      if (Out.Window == nullptr) {
        return;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (Event.button.button != SDL_BUTTON_LEFT) {
        return;
      }
      Out.Kind =
          Event.type == SDL_MOUSEBUTTONDOWN ? TPlatformEvent::Press : TPlatformEvent::Release;
      Out.Window = WindowOf(Event.button.windowID);
      Out.X = Event.button.x;
      Out.Y = Event.button.y;
      if (Out.Window == nullptr) {
        return;
      }
      break;
    default:
      return;
  }
  Sink.Deliver(Out);
}

void TSdlPlatform::ShowError(const std::string& Message, TPlatformWindow* Parent) {
  std::cerr << program_invocation_short_name << ": " << Message << '\n';
  SDL_Window* Owner = Parent != nullptr ? static_cast<TSdlWindow*>(Parent)->Handle() : nullptr;
  // When even the box cannot be shown, the line on stderr is all the user gets.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program_invocation_short_name, Message.c_str(),
                           Owner);
}

std::unique_ptr<TPlatform> CreateNativePlatform() {
  return std::make_unique<TSdlPlatform>();
}

std::unique_ptr<TTextRasteriser> CreateNativeText() {
  return std::make_unique<TSdlText>();
}
