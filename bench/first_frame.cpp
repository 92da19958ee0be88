// Starts a program and reports, in milliseconds, how long it takes until its window first
// shows a picture: the time until the pixel at (10, 10) of the screen, or the one given, is no
// longer black. With --resident, also the program's resident memory in kilobytes that many
// milliseconds after its first picture.
// Usage: first_frame [--at X Y] [--resident MS] PROGRAM [ARGUMENT...]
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

namespace {

// The process's resident memory in kilobytes, as its status says; -1 when it says nothing.
long ResidentKb(pid_t Process) {
  char Path[64];
  std::snprintf(Path, sizeof Path, "/proc/%d/status", static_cast<int>(Process));
  std::FILE* File = std::fopen(Path, "r");
  long Kb = -1;
  if (File != nullptr) {
    char Line[256];
    while (std::fgets(Line, sizeof Line, File) != nullptr) {
      if (std::sscanf(Line, "VmRSS: %ld", &Kb) == 1) {
        break;
      }
    }
    std::fclose(File);
  }
  return Kb;
}

}  // namespace

int main(int argc, char** argv) {
  int X = 10;
  int Y = 10;
  int ResidentAfterMs = -1;
  int First = 1;
  for (;;) {
    if (argc > First + 3 && std::strcmp(argv[First], "--at") == 0) {
      X = std::atoi(argv[First + 1]);
      Y = std::atoi(argv[First + 2]);
      First += 3;
    } else if (argc > First + 2 && std::strcmp(argv[First], "--resident") == 0) {
      ResidentAfterMs = std::atoi(argv[First + 1]);
      First += 2;
    } else {
      break;
    }
  }
  if (argc <= First) {
    std::fprintf(stderr, "usage: first_frame [--at X Y] [--resident MS] PROGRAM [ARGUMENT...]\n");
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
      std::printf("%.1f", std::chrono::duration<double, std::milli>(Elapsed).count());
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (ResidentAfterMs >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ResidentAfterMs));
    std::printf(" %ld", ResidentKb(Child));
  }
  std::printf("\n");
  kill(Child, SIGTERM);
  waitpid(Child, nullptr, 0);
  XCloseDisplay(Connection);
  return 0;
}
