// Starts a program and reports, in milliseconds, how long it takes until its window first
// shows a picture: the time until the pixel at (10, 10) of the screen, or the one given, is no
// longer black.
// Usage: first_frame [--at X Y] PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

int main(int argc, char** argv) {
  int X = 10;
  int Y = 10;
  int First = 1;
  if (argc > 4 && std::strcmp(argv[1], "--at") == 0) {
    X = std::atoi(argv[2]);
    Y = std::atoi(argv[3]);
    First = 4;
  }
  if (argc <= First) {
    std::fprintf(stderr, "usage: first_frame [--at X Y] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 1;
  }
  Window Root = DefaultRootWindow(Connection);
  auto Start = std::chrono::steady_clock::now();
  pid_t Child;
  if (posix_spawn(&Child, argv[First], nullptr, nullptr, argv + First, environ) != 0) {
    std::fprintf(stderr, "first_frame: cannot start %s\n", argv[First]);
    return 1;
  }
  for (;;) {
    XImage* Image = XGetImage(Connection, Root, X, Y, 1, 1, AllPlanes, ZPixmap);
    unsigned long Pixel = Image != nullptr ? XGetPixel(Image, 0, 0) : 0;
    if (Image != nullptr) {
      XDestroyImage(Image);
    }
    auto Elapsed = std::chrono::steady_clock::now() - Start;
    if (Pixel != 0 || Elapsed > std::chrono::seconds(10)) {
      std::printf("%.1f\n", std::chrono::duration<double, std::milli>(Elapsed).count());
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(Child, SIGTERM);
  waitpid(Child, nullptr, 0);
  XCloseDisplay(Connection);
  return 0;
}
