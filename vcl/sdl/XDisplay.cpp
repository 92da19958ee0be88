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

}  // namespace

void EndOnLostDisplay() {
  XSetIOErrorHandler(DisplayLost);
}

void SetCompoundTitle(SDL_Window* Window, const std::string& Title) {
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (SDL_GetWindowWMInfo(Window, &Info) != SDL_TRUE || Info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  char* List[] = {const_cast<char*>(Title.c_str())};
  XTextProperty Property{};
  // A positive result counts characters that had no compound form and were replaced: the
  // rest of the title is still worth showing.
  if (Xutf8TextListToTextProperty(Info.info.x11.display, List, 1, XCompoundTextStyle, &Property) <
      Success) {
    return;
  }
  XSetWMName(Info.info.x11.display, Info.info.x11.window, &Property);
  XFree(Property.value);
  XFlush(Info.info.x11.display);
}
