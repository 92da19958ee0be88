#include "XDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Xlib calls this when the connection is gone and ends the program itself should it return;
// its own ending runs the static destructors, which loop on the dead connection.
[[noreturn]] int DisplayLost(Display* Connection) {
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
  XSetIOErrorHandler(DisplayLost);
  XSetErrorHandler(RequestRefused);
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

}  // namespace

void SetCompoundTitle(SDL_Window* Shown, const std::string& Title) {
  const std::optional<SDL_SysWMinfo> Info = X11Info(Shown);
  if (!Info) {
    return;
  }
  char* List[] = {const_cast<char*>(Title.c_str())};
  XTextProperty Property{};
  // A positive result counts characters that had no compound form and were replaced: the
  // rest of the title is still worth showing.
  if (Xutf8TextListToTextProperty(Info->info.x11.display, List, 1, XCompoundTextStyle, &Property) <
      Success) {
    return;
  }
  XSetWMName(Info->info.x11.display, Info->info.x11.window, &Property);
  XFree(Property.value);
  XFlush(Info->info.x11.display);
}

std::optional<std::string> DisplayResources(SDL_Window* Shown) {
  const std::optional<SDL_SysWMinfo> Info = X11Info(Shown);
  if (!Info) {
    return std::nullopt;
  }
  const char* Text = XResourceManagerString(Info->info.x11.display);
  return Text != nullptr ? std::optional<std::string>(Text) : std::nullopt;
}
