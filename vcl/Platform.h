// The narrow interface between the class library's core and a window system: everything a
// backend does, and nothing more. Pixels, composing, drawing, decoding, window descriptions,
// timers and hit testing are the core's; a backend only moves them to and from the system.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Accessible.h"
#include "Pixels.h"

// A key as the class library tells keys apart: the few named keys, or a character.
enum class TKey {
  Character,
  Tab,
  Enter,
  Space,
  Escape,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  F1,
  F2,
  F9
};

struct TKeyStroke {
  TKey Key = TKey::Character;
  char32_t Character = 0;  // for TKey::Character: the key's own character, unshifted ('1', 'z')
  bool Shift = false;
  bool Control = false;

  // Ctrl with the character C.
  bool ControlWith(char32_t C) const { return Key == TKey::Character && Control && Character == C; }
};

class TPlatformWindow;

// What the system told the program.
// Invoke and Focus come from assistive technology: it acts on a control it was told of by
// the control's Id (TAccessibleControl::Id), as Enter and the focus keys do.
struct TPlatformEvent {
  enum TKind { Press, Release, Close, Expose, KeyDown, Invoke, Focus };
  TKind Kind = Expose;
  TPlatformWindow* Window = nullptr;
  int X = 0;  // Press and Release: the client point, in the program's own pixels
  int Y = 0;
  TKeyStroke Stroke;    // KeyDown
  std::string Control;  // Invoke and Focus: the Id of the control acted on
};

// A key that a window may also offer as a button of its own, for a system that may have no
// keyboard (a page on a phone): the button's words and the key it presses.
struct TWindowCommand {
  std::string Label;  // UTF-8
  TKeyStroke Stroke;
};

// How a window is to be made.
struct TWindowSpec {
  std::string Title;  // UTF-8
  int Left = 0;
  int Top = 0;
  int ClientWidth = 1;
  int ClientHeight = 1;
  bool Resizable = false;
  bool Bordered = true;
  const TPixels* Icon = nullptr;  // not owned; read while the window is made
  std::optional<TPixel> IconKey;  // the icon's colour that is left out
  // The keys it may also offer as buttons, in this order.
  std::vector<TWindowCommand> Commands;
};

// A top-level window of the system. It shows the program's composed pixels and nothing else,
// and keeps them itself (or has the system keep them), so that the program need not.
class TPlatformWindow {
 public:
  virtual ~TPlatformWindow() = default;
  virtual void SetTitle(const std::string& Title) = 0;
  virtual void SetClientSize(int Width, int Height) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Puts a part of the client area into the window's picture: Pixels, with their top-left
  // corner at the client point (X, Y). What falls outside the client area is left out.
  virtual void Put(const TPixels& Pixels, int X, int Y) = 0;
  // Shows on the screen what was put since the last time.
  virtual void Present() = 0;
  // Whether the window passes a description of what it shows on to assistive technology.
  virtual bool Describes() const { return false; }
  // What the window shows, in words, each time that changed; after the pixels that go with it.
  virtual void Describe(const TAccessibleView&) {}
};

// A line of text rasterised as coverage, 0 (none) to 255 (full), Width x Height row by row.
struct TAlphaMask {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Alpha;
};

class TTextRasteriser {
 public:
  virtual ~TTextRasteriser() = default;
  // The UTF-8 Text in the face named Face (empty: the system's sans-serif) at Height: above 0
  // the height of the line's cell in pixels, below 0 the height of the characters. Raises
  // Exception when no face or renderer can be had.
  virtual TAlphaMask Render(std::string_view Face, std::int32_t Height, std::string_view Text) = 0;
};

// What the application offers the loop that a backend runs.
class TEventSink {
 public:
  virtual void Deliver(const TPlatformEvent& Event) = 0;
  // When the next timer falls due, on the platform's clock; none when no timer runs.
  virtual std::optional<std::uint64_t> NextDeadline() const = 0;
  // Fires the timers that are due and presents every window whose pixels changed.
  virtual void Update() = 0;
  virtual bool Finished() const = 0;

 protected:
  ~TEventSink() = default;
};

// How long a loop waits, in milliseconds from Now, for the sink's next Deadline: 0 when that has
// passed, at most Longest (the longest wait the system takes), none when no timer runs.
constexpr std::optional<std::uint64_t> WaitUntil(
    std::optional<std::uint64_t> Deadline, std::uint64_t Now,
    std::uint64_t Longest = std::numeric_limits<std::uint64_t>::max()) {
  if (!Deadline) {
    return std::nullopt;
  }
  return *Deadline > Now ? std::min(*Deadline - Now, Longest) : 0;
}

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  virtual std::unique_ptr<TPlatformWindow> OpenWindow(const TWindowSpec& Wanted) = 0;
  // Runs the program's loop: updates Sink, then waits for the system's next event or Sink's
  // next deadline, delivers what came and updates again, until Sink is finished; no waiting
  // without a reason to wake. Returns true when the loop has ended. A system that drives the
  // program from its own callbacks (a browser) returns false at once and goes on from there.
  virtual bool Run(TEventSink& Sink) = 0;
  // Milliseconds on a steady clock.
  virtual std::uint64_t NowMs() const = 0;
  // Tells the user of an error: a message box over Parent (which may be null), and the
  // program's diagnostics.
  virtual void ShowError(const std::string& Message, TPlatformWindow* Parent) = 0;
  virtual TTextRasteriser& Text() = 0;
};

// The contract of a backend: the three functions below, the whole of what the core calls by
// name, and the classes above derived for its system. A backend is a folder under vcl/ that
// defines them, made a build target by vcl_add_backend (vcl/CMakeLists.txt), which also says how
// its programs hold their resources. A build links the backend of its system (VCL_BACKEND) and
// the headless platform, which the core starts on until a program initialises its application;
// a build for no system has these three from vcl/headless/NoSystem.cpp.

// Made for the system the program runs on. Raises Exception, saying why, when the system's
// display cannot be opened.
std::unique_ptr<TPlatform> CreateNativePlatform();
// The same system's text, for programs that draw without a display (the headless mode).
std::unique_ptr<TTextRasteriser> CreateNativeText();
// The name the program goes by in its diagnostics (Diagnostics.h), as its system knows it.
std::string_view DiagnosticName();
