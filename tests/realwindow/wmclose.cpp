// Asks an X window to close the way a window manager does: a WM_DELETE_WINDOW message.
// Usage: wmclose WINDOW-ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wmclose WINDOW-ID\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "wmclose: cannot open the display\n");
    return 1;
  }
  Window Target = std::strtoul(argv[1], nullptr, 0);
  XEvent Event{};
  Event.xclient.type = ClientMessage;
  Event.xclient.window = Target;
  Event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
  Event.xclient.format = 32;
  Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
  Event.xclient.data.l[1] = CurrentTime;
  XSendEvent(Connection, Target, False, NoEventMask, &Event);
  XFlush(Connection);
  XCloseDisplay(Connection);
  return 0;
}
