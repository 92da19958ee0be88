// Opens the desktop platform and a window, lets them go again, then asks the display for
// something it refuses, as SDL's own connections may after the program's window is gone: the
// program must go on and end with status 0, whatever SDL did with the error handlers meanwhile.
#include <cstdio>

#include "Platform.h"
// After the class library: Xlib's macros (Expose among them) would rename its words.
#include <X11/Xlib.h>

int main() {
  {
    std::unique_ptr<TPlatform> Platform = CreateNativePlatform();
    TWindowSpec Wanted;
    Wanted.ClientWidth = 20;
    Wanted.ClientHeight = 20;
    Platform->OpenWindow(Wanted);
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fputs("no display\n", stderr);
    return 2;
  }
  // No window has this id: the server answers BadWindow.
  XDestroyWindow(Connection, 0x1F00001);
  XSync(Connection, False);
  XCloseDisplay(Connection);
  std::puts("the refused request was reported and the program went on");
  return 0;
}
