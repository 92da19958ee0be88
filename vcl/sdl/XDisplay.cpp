#include "XDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// Set in a message box's process, whose parent reports the loss of their common display.
volatile std::sig_atomic_t DisplayLossSilenced = 0;

// Xlib calls this when the connection is gone and ends the program itself should it return;
// its own ending runs the static destructors, which loop on the dead connection.
[[noreturn]] int DisplayLost(Display* Connection) {
  if (DisplayLossSilenced != 0) {
    _exit(1);
  }
  std::fprintf(stderr, "%s: Lost the connection to the display %s\n", program_invocation_short_name,
               DisplayString(Connection));
  std::fflush(stderr);
  _exit(1);
}

// A request the display refused (a window already gone, say) is reported and the program goes
// on: Xlib's own handler would end it, with a failing status, for an error that harms nothing.
int RequestRefused(Display* Connection, XErrorEvent* Error) {
  char Text[256] = "";
  XGetErrorText(Connection, Error->error_code, Text, sizeof Text);
  std::fprintf(stderr, "%s: the display refused request %d.%d: %s\n", program_invocation_short_name,
               Error->request_code, Error->minor_code, Text);
  return 0;
}

}  // namespace

void HandleDisplayErrors() {
  // A request written to a connection that the display closed since it was last polled would
  // raise SIGPIPE and end the program without a word; ignored, the write fails, and Xlib
  // reports the loss like any other.
  std::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(DisplayLost);
  XSetErrorHandler(RequestRefused);
}

void SilenceDisplayLoss() {
  DisplayLossSilenced = 1;
}

namespace {

// Shown's X11 side, if it has one.
std::optional<SDL_SysWMinfo> X11Info(SDL_Window* Shown) {
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (SDL_GetWindowWMInfo(Shown, &Info) != SDL_TRUE || Info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return Info;
}

// The 32-bit items of Handle's property Name, if it has them.
std::optional<std::vector<long>> LongsProperty(Display* Connection, Window Handle, Atom Name,
                                               Atom Type) {
  Atom Got = None;
  int Format = 0;
  unsigned long Count = 0;
  unsigned long After = 0;
  unsigned char* Data = nullptr;
  if (XGetWindowProperty(Connection, Handle, Name, 0, 4096, False, Type, &Got, &Format, &Count,
                         &After, &Data) != Success ||
      Data == nullptr) {
    return std::nullopt;
  }
  std::optional<std::vector<long>> Items;
  if (Got == Type && Format == 32) {
    const auto* First = reinterpret_cast<const long*>(Data);
    Items.emplace(First, First + Count);
  }
  XFree(Data);
  return Items;
}

}  // namespace

bool OnX11(SDL_Window* Shown) {
  return X11Info(Shown).has_value();
}

void SyncDisplay(SDL_Window* Shown) {
  if (const std::optional<SDL_SysWMinfo> Info = X11Info(Shown)) {
    XSync(Info->info.x11.display, False);
  }
}

void SetCompoundTitle(SDL_Window* Shown, const std::string& Title) {
  if (const std::optional<SDL_SysWMinfo> Info = X11Info(Shown)) {
    SetCompoundTitle(Info->info.x11.display, Info->info.x11.window, Title);
  }
}

void SetCompoundTitle(Display* Connection, Window Handle, const std::string& Title) {
  char* List[] = {const_cast<char*>(Title.c_str())};
  XTextProperty Property{};
  // A positive result counts characters that had no compound form and were replaced: the
  // rest of the title is still worth showing.
  if (Xutf8TextListToTextProperty(Connection, List, 1, XCompoundTextStyle, &Property) < Success) {
    return;
  }
  XSetWMName(Connection, Handle, &Property);
  XFree(Property.value);
  XFlush(Connection);
}

std::optional<std::string> DisplayResources(SDL_Window* Shown) {
  const std::optional<SDL_SysWMinfo> Info = X11Info(Shown);
  if (!Info) {
    return std::nullopt;
  }
  const char* Text = XResourceManagerString(Info->info.x11.display);
  return Text != nullptr ? std::optional<std::string>(Text) : std::nullopt;
}

void OfferMoveAndCloseOnly(SDL_Window* Shown) {
  const std::optional<SDL_SysWMinfo> Info = X11Info(Shown);
  if (!Info) {
    return;
  }
  Display* Connection = Info->info.x11.display;
  const Window Handle = Info->info.x11.window;
  // The Motif hints: flags, functions, decorations, input mode, status.
  constexpr long FunctionsGiven = 1L << 0;
  constexpr long DecorationsGiven = 1L << 1;
  constexpr long Move = 1L << 2;
  constexpr long Close = 1L << 5;
  long Hints[5] = {DecorationsGiven, 0, 1, 0, 0};
  const Atom Motif = XInternAtom(Connection, "_MOTIF_WM_HINTS", False);
  // SDL's decorations stay as they are; only the functions are added.
  if (const auto Old = LongsProperty(Connection, Handle, Motif, Motif); Old && Old->size() == 5) {
    std::copy(Old->begin(), Old->end(), Hints);
  }
  Hints[0] |= FunctionsGiven;
  Hints[1] = Move | Close;
  XChangeProperty(Connection, Handle, Motif, Motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(Hints), 5);
  XFlush(Connection);
}

namespace {

// Bool for XCheckIfEvent: the property Argument of the window changed.
Bool IsExtentsChange(Display*, XEvent* Event, XPointer Argument) {
  const auto* Wanted = reinterpret_cast<const XPropertyEvent*>(Argument);
  return Event->type == PropertyNotify && Event->xproperty.window == Wanted->window &&
         Event->xproperty.atom == Wanted->atom;
}

}  // namespace

std::optional<TFrameExtents> FrameExtents(SDL_Window* Shown) {
  const std::optional<SDL_SysWMinfo> Info = X11Info(Shown);
  if (!Info) {
    return std::nullopt;
  }
  Display* Connection = Info->info.x11.display;
  const Window Handle = Info->info.x11.window;
  const Window Root = DefaultRootWindow(Connection);
  const Atom Request = XInternAtom(Connection, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom Extents = XInternAtom(Connection, "_NET_FRAME_EXTENTS", False);
  // Without a window manager that answers, a request would only be waited on in vain.
  const auto Supported =
      LongsProperty(Connection, Root, XInternAtom(Connection, "_NET_SUPPORTED", False), XA_ATOM);
  if (!Supported || std::find(Supported->begin(), Supported->end(), static_cast<long>(Request)) ==
                        Supported->end()) {
    return std::nullopt;
  }
  XEvent Asking{};
  Asking.xclient.type = ClientMessage;
  Asking.xclient.window = Handle;
  Asking.xclient.message_type = Request;
  Asking.xclient.format = 32;
  XSendEvent(Connection, Root, False, SubstructureNotifyMask | SubstructureRedirectMask, &Asking);
  XFlush(Connection);
  // The answer is the property, set by the window manager; SDL selected its changes on the
  // window. A window manager that claims to answer but does not costs this wait, once.
  XPropertyEvent Wanted{};
  Wanted.window = Handle;
  Wanted.atom = Extents;
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
  while (true) {
    XEvent Event;
    if (XCheckIfEvent(Connection, &Event, IsExtentsChange, reinterpret_cast<XPointer>(&Wanted))) {
      // SDL reads the frame from the same change.
      XPutBackEvent(Connection, &Event);
      break;
    }
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
        Deadline - std::chrono::steady_clock::now());
    if (Left.count() <= 0) {
      break;
    }
    pollfd Connected{ConnectionNumber(Connection), POLLIN, 0};
    poll(&Connected, 1, static_cast<int>(Left.count()));
  }
  const auto Widths = LongsProperty(Connection, Handle, Extents, XA_CARDINAL);
  if (!Widths || Widths->size() != 4) {
    return std::nullopt;
  }
  return TFrameExtents{static_cast<int>((*Widths)[0]), static_cast<int>((*Widths)[1]),
                       static_cast<int>((*Widths)[2]), static_cast<int>((*Widths)[3])};
}
