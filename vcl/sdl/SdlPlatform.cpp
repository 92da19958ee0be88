#include "SdlPlatform.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "AtSpiBridge.h"
#include "AtSpiFrame.h"
#include "DesktopScale.h"
#include "Diagnostics.h"
#include "ErrorBox.h"
#include "SdlKeys.h"
#include "SessionBus.h"
#include "Signals.h"
#include "SysUtils.h"
#include "XDisplay.h"
#include "XRenderPresenter.h"

namespace {

// An SDL window shown by the X server or through a software surface, as many times the client
// area's size as the desktop scales everything.
class TSdlWindow : public TPlatformWindow {
 public:
  // Bridge, where there is one, serves the window to assistive technology.
  TSdlWindow(const TWindowSpec& Wanted, TAtSpiBridge* Bridge)
      : FName(Wanted.Title), FTitle(Wanted.Title) {
    // High density: a compositor that scales its outputs (Wayland) gets a buffer of its scale,
    // into which SDL draws the window surface magnified.
    Uint32 Flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Wanted.Resizable) {
      Flags |= SDL_WINDOW_RESIZABLE;
    }
    if (!Wanted.Bordered) {
      Flags |= SDL_WINDOW_BORDERLESS;
    }
    FWindow = SDL_CreateWindow(Wanted.Title.c_str(), Wanted.Left, Wanted.Top, Wanted.ClientWidth,
                               Wanted.ClientHeight, Flags);
    if (FWindow == nullptr) {
      throw Exception(std::string("Cannot create the window: ") + SDL_GetError());
    }
    SDL_SetWindowData(FWindow, "vcl", this);
    SetCompoundTitle(FWindow, FTitle);
    if (!Wanted.Resizable && Wanted.Bordered) {
      OfferMoveAndCloseOnly(FWindow);
    }
    FScale = DesktopScale(FWindow, Wanted.ClientWidth, Wanted.ClientHeight);
    if (FScale > 1) {
      SetClientSize(Wanted.ClientWidth, Wanted.ClientHeight);
    }
    // On X the server draws the window from the frame, and SDL's surface, the window's size in
    // the program's memory, is never made.
    FServer = TXRenderPresenter::Open(FWindow, FScale, Wanted.ClientWidth, Wanted.ClientHeight);
    if (!FServer) {
      // A window whose surface cannot be had would stay black for good: say so before it
      // shows.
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
    }
    if (Wanted.Icon != nullptr) {
      SetIcon(*Wanted.Icon, Wanted.IconKey);
    }
    if (Bridge != nullptr) {
      FAccessible = std::make_unique<TAtSpiFrame>(*Bridge, *this, FWindow, FScale);
    }
  }
  ~TSdlWindow() override {
    // The server's pictures of the window go before the window does.
    FServer.reset();
    SDL_DestroyWindow(FWindow);
  }
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  Uint32 Id() const { return SDL_GetWindowID(FWindow); }
  SDL_Window* Handle() const { return FWindow; }
  // Screen pixels per pixel of the program's own, across and down.
  int Scale() const { return FScale; }
  // The title the window opened with, the program's name to the user: later titles may say
  // something else (a verdict).
  const std::string& Name() const { return FName; }

  void SetTitle(const std::string& Title) override {
    // Programs set their title after each move; the same title again would only cost the
    // display's time.
    if (Title == FTitle) {
      return;
    }
    FTitle = Title;
    SDL_SetWindowTitle(FWindow, Title.c_str());
    SetCompoundTitle(FWindow, Title);
    if (FAccessible) {
      FAccessible->Retitle(Title);
    }
  }
  void SetClientSize(int Width, int Height) override {
    SDL_SetWindowSize(FWindow, Width * FScale, Height * FScale);
    if (FServer) {
      FServer->Resize(Width, Height);
    }
  }
  bool Describes() const override { return FAccessible != nullptr; }
  void Describe(const TAccessibleView& View) override { FAccessible->Describe(View); }
  // The window got or lost the keyboard.
  void Activated(bool Active) {
    if (FAccessible) {
      FAccessible->Activate(Active);
    }
  }
  void Show() override { SDL_ShowWindow(FWindow); }
  void Hide() override { SDL_HideWindow(FWindow); }

  void Put(const TPixels& Pixels, int X, int Y) override {
    if (FServer) {
      FServer->Put(Pixels, X, Y);
      return;
    }
    SDL_Surface* Surface = SDL_GetWindowSurface(FWindow);
    if (Surface == nullptr) {
      throw Exception(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
    const TRect Window{0, 0, Surface->w / FScale, Surface->h / FScale};
    const TRect Part = Intersection({X, Y, Pixels.Width(), Pixels.Height()}, Window);
    if (Part.Empty()) {
      return;
    }
    Scale(Pixels, {Part.X - X, Part.Y - Y, Part.Width, Part.Height}, *Surface, Part.X, Part.Y);
    const TRect Shown = ScaledUp(Part, FScale);
    FPut.push_back({Shown.X, Shown.Y, Shown.Width, Shown.Height});
  }
  void Present() override {
    if (FServer) {
      FServer->Present();
      return;
    }
    const std::vector<SDL_Rect> Rects = std::move(FPut);
    FPut.clear();
    if (!Rects.empty() &&
        SDL_UpdateWindowSurfaceRects(FWindow, Rects.data(), static_cast<int>(Rects.size())) != 0) {
      throw Exception(std::string("Cannot show the window: ") + SDL_GetError());
    }
  }

 private:
  void SetIcon(const TPixels& Icon, std::optional<TPixel> Key) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<TPixel*>(Icon.Row(0)), Icon.Width(),
                                           Icon.Height(), 32, Icon.Width() * 4,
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

  // Puts Part of Source into the surface at the window's scale, with Part's top-left corner at
  // the client point (X, Y), in one pass: straight into the surface when it takes the library's
  // pixels as they are, otherwise one row of squares at a time through a strip that SDL
  // converts.
  void Scale(const TPixels& Source, const TRect& Part, SDL_Surface& Surface, int X, int Y) {
    auto* Pixels = static_cast<Uint8*>(Surface.pixels);
    if (Surface.format->format == SDL_PIXELFORMAT_RGB888) {
      const TPixelView Screen{reinterpret_cast<TPixel*>(Pixels), Surface.w, Surface.h,
                              Surface.pitch / static_cast<int>(sizeof(TPixel))};
      ScalePixels(Source, Part, FScale, Screen, X * FScale, Y * FScale);
      return;
    }
    auto Convert = [&](const TPixel* From, int Stride, int Left, int Top, int Width, int Height) {
      auto* To = Pixels + Top * Surface.pitch + Left * Surface.format->BytesPerPixel;
      if (SDL_ConvertPixels(Width, Height, SDL_PIXELFORMAT_RGB888, From, Stride * 4,
                            Surface.format->format, To, Surface.pitch) != 0) {
        throw Exception(std::string("Cannot draw into the window: ") + SDL_GetError());
      }
    };
    if (FScale == 1) {
      Convert(Source.Row(Part.Y) + Part.X, Source.Width(), X, Y, Part.Width, Part.Height);
      return;
    }
    TPixels Strip(Part.Width * FScale, FScale);
    for (int Row = 0; Row < Part.Height; ++Row) {
      ScalePixels(Source, {Part.X, Part.Y + Row, Part.Width, 1}, FScale, ViewOf(Strip), 0, 0);
      Convert(Strip.Row(0), Strip.Width(), X * FScale, (Y + Row) * FScale, Strip.Width(), FScale);
    }
  }

  SDL_Window* FWindow;
  int FScale = 1;
  std::unique_ptr<TXRenderPresenter> FServer;  // none where SDL's surface shows the window
  std::vector<SDL_Rect> FPut;                  // of the surface, since the last presentation
  const std::string FName;                     // the title it opened with
  std::string FTitle;                          // as last given to the window
  std::unique_ptr<TAtSpiFrame> FAccessible;    // none without the accessibility bus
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

// The value of the environment variable Name, empty when it is not set.
std::string Environment(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value != nullptr ? Value : "";
}

// Starts SDL's video on Driver, or on the one SDL_VIDEODRIVER names when Driver is null. X11's
// input method reads the locale's whole compose table, a good part of the start, for text
// input that the programs never take: it gets an empty one while SDL starts, and the rest of
// the program and its child processes the environment as it was.
bool StartDriver(const char* Driver) {
  const std::string Started = Driver != nullptr ? Driver : Environment("SDL_VIDEODRIVER");
  std::optional<TEnvironmentSetting> NoCompose;
  if (Started == "x11") {
    NoCompose.emplace("XCOMPOSEFILE", "/dev/null");
  }
  // SDL connects to the session bus as it starts; where there is none, an address of no known
  // kind keeps libdbus from starting one (dbus-launch) that would outlive the program.
  std::optional<TEnvironmentSetting> NoBus;
  if (SessionBusAddress().empty()) {
    NoBus.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  if (Driver != nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Driver);
  }
  const bool Done = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (Driver != nullptr) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  return Done;
}

// Why Driver did not start, naming the display it tried to open.
std::string WhyNot(const std::string& Driver) {
  // SDL says only that the driver is not available.
  if (Driver == "x11") {
    return "the X display " + Environment("DISPLAY") + " (DISPLAY) cannot be opened";
  }
  if (Driver == "wayland") {
    const std::string Named = Environment("WAYLAND_DISPLAY");
    if (!Named.empty() && Named.front() == '/') {
      return "the Wayland display " + Named + " (WAYLAND_DISPLAY) cannot be opened";
    }
    return "the Wayland display " + (Named.empty() ? "wayland-0" : Named) + " in " +
           Environment("XDG_RUNTIME_DIR") + " (WAYLAND_DISPLAY, XDG_RUNTIME_DIR) cannot be opened";
  }
  return SDL_GetError();
}

// Starts SDL's video on the driver the user names in SDL_VIDEODRIVER or, without one, on the
// first of SDL's drivers that shows windows; says why when none can be had.
void StartVideo() {
  if (!Environment("SDL_VIDEODRIVER").empty()) {
    if (!StartDriver(nullptr)) {
      throw Exception("Cannot open the display with SDL_VIDEODRIVER=" +
                      Environment("SDL_VIDEODRIVER") + ": " + SDL_GetError());
    }
    return;
  }
  const bool NoX = Environment("DISPLAY").empty();
  const std::string Wayland = Environment("WAYLAND_DISPLAY");
  // The Wayland library finds a display that is not a path in XDG_RUNTIME_DIR, and without
  // that folder it has nothing to open but a complaint for stderr.
  const bool NoWayland =
      Environment("XDG_RUNTIME_DIR").empty() && (Wayland.empty() || Wayland.front() != '/');
  std::string Reasons;
  if (NoX && Wayland.empty()) {
    Reasons = "no DISPLAY or WAYLAND_DISPLAY is set";
  }
  for (int I = 0; I < SDL_GetNumVideoDrivers(); ++I) {
    const std::string Driver = SDL_GetVideoDriver(I);
    if (ShowsNothing(Driver) || (Driver == "x11" && NoX) || (Driver == "wayland" && NoWayland)) {
      continue;
    }
    if (StartDriver(Driver.c_str())) {
      return;
    }
    // With neither variable set, what the default Wayland display said adds nothing.
    if (Driver == "wayland" && NoX && Wayland.empty()) {
      continue;
    }
    Reasons += (Reasons.empty() ? "" : "; ") + WhyNot(Driver);
  }
  if (!Wayland.empty() && NoWayland) {
    Reasons += (Reasons.empty() ? "" : "; ") + std::string("the Wayland display ") + Wayland +
               " (WAYLAND_DISPLAY) needs XDG_RUNTIME_DIR, which is not set";
  }
  throw Exception("Cannot open the display: " + (Reasons.empty() ? "no video driver" : Reasons));
}

}  // namespace

TSdlPlatform::TSdlPlatform() {
  // Hints only steer SDL's choices; one that does not take leaves SDL's default, which works.
  // The first click into a window that is not yet focused is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Before SDL starts: SDL keeps the handlers it finds and puts them back when it quits, and a
  // refusal can still arrive then, while it closes its connections.
  HandleDisplayErrors();
  EndOnSignals();
  StartVideo();
  // A software window surface, where the driver has one of its own: the GL stack that SDL
  // would otherwise draw the surface with costs about a hundred megabytes resident. SDL 2's
  // Wayland driver has none; there the surface is a texture of SDL's GL renderer, or nothing.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  FBridge = TAtSpiBridge::Connect();
}

TSdlPlatform::~TSdlPlatform() {
  // Its thread posts SDL's events.
  FBridge.reset();
  SDL_Quit();
}

std::unique_ptr<TPlatformWindow> TSdlPlatform::OpenWindow(const TWindowSpec& Wanted) {
  return std::make_unique<TSdlWindow>(Wanted, FBridge.get());
}

std::uint64_t TSdlPlatform::NowMs() const {
  return SDL_GetTicks64();
}

bool TSdlPlatform::Run(TEventSink& Sink) {
  Sink.Update();
  while (!Sink.Finished()) {
    const auto Wait = WaitUntil(Sink.NextDeadline(), NowMs(), 1 << 30);
    SDL_Event Event;
    int Got = Wait ? SDL_WaitEventTimeout(&Event, static_cast<int>(*Wait)) : SDL_WaitEvent(&Event);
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
      } else if (Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (auto* Window = static_cast<TSdlWindow*>(WindowOf(Event.window.windowID))) {
          Window->Activated(Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        return;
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
    case SDL_MOUSEBUTTONUP: {
      if (Event.button.button != SDL_BUTTON_LEFT) {
        return;
      }
      Out.Kind =
          Event.type == SDL_MOUSEBUTTONDOWN ? TPlatformEvent::Press : TPlatformEvent::Release;
      Out.Window = WindowOf(Event.button.windowID);
      if (Out.Window == nullptr) {
        return;
      }
      const int Scale = static_cast<TSdlWindow*>(Out.Window)->Scale();
      Out.X = PixelAt(Event.button.x, Scale);
      Out.Y = PixelAt(Event.button.y, Scale);
      break;
    }
    case SDL_KEYDOWN: {
      const auto Stroke = KeyStrokeOf(Event.key.keysym);
      Out.Window = WindowOf(Event.key.windowID);
      if (!Stroke || Out.Window == nullptr) {
        return;
      }
      Out.Kind = TPlatformEvent::KeyDown;
      Out.Stroke = *Stroke;
      break;
    }
    default:
      if (FBridge && Event.type == FBridge->EventType()) {
        FBridge->Process(Sink);
      }
      return;
  }
  Sink.Deliver(Out);
}

void TSdlPlatform::ShowError(const std::string& Message, TPlatformWindow* Parent) {
  Diagnose(Message);
  const auto* Shown = static_cast<TSdlWindow*>(Parent);
  // The box bears the name the user knows the program by, which is its window's first title;
  // the name it was started by where there is none.
  const std::string Title =
      Shown != nullptr && !Shown->Name().empty() ? Shown->Name() : program_invocation_short_name;
  ShowErrorBox(Title, Message, Shown != nullptr ? Shown->Handle() : nullptr);
}

std::string_view DiagnosticName() {
  return program_invocation_short_name;
}

std::unique_ptr<TPlatform> CreateNativePlatform() {
  return std::make_unique<TSdlPlatform>();
}

std::unique_ptr<TTextRasteriser> CreateNativeText() {
  return std::make_unique<TSdlText>();
}
