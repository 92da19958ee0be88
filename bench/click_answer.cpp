// Starts a window program and measures, 20 times, how long a click takes to change the pixels
// on the screen: from an XTest press and release at a client point, sent once the picture has
// settled, to the first XDamage report on the window whose pixels, read back, differ from
// the picture before the click, timed when that report arrives. Damage reports instead of
// polling the screen, since every
// read of the screen competes with the X server for the time being measured. The points are
// clicked in turn, so that each click changes the picture. Prints the median in microseconds.
// --clicks N times N clicks instead; --timed K times only the clicks at the K-th point (from
// 1), the others being the moves that make those clicks change the picture.
// Usage: click_answer [--clicks N] [--timed K] PROGRAM X Y [X Y]...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

struct TPoint {
  int X;
  int Y;
};

struct TImageFree {
  void operator()(XImage* Image) const { XDestroyImage(Image); }
};
using TImage = std::unique_ptr<XImage, TImageFree>;

// The top-level window that the process Pid shows, if it shows one yet.
std::optional<Window> WindowOf(Display* Connection, pid_t Pid) {
  const Atom PidAtom = XInternAtom(Connection, "_NET_WM_PID", False);
  Window Root, Parent, *Children = nullptr;
  unsigned Count = 0;
  std::optional<Window> Found;
  if (XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count) ==
      0) {
    return Found;
  }
  for (unsigned I = 0; I < Count && !Found; ++I) {
    Atom Type;
    int Format;
    unsigned long Items, After;
    unsigned char* Value = nullptr;
    XWindowAttributes Attributes;
    if (XGetWindowAttributes(Connection, Children[I], &Attributes) != 0 &&
        Attributes.map_state == IsViewable &&
        XGetWindowProperty(Connection, Children[I], PidAtom, 0, 1, False, XA_CARDINAL, &Type,
                           &Format, &Items, &After, &Value) == Success &&
        Value != nullptr) {
      if (Items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(Value)) == Pid) {
        Found = Children[I];
      }
      XFree(Value);
    }
  }
  XFree(Children);
  return Found;
}

// Waits up to Timeout for the next damage report on the connection; drops other events.
std::optional<XDamageNotifyEvent> NextDamage(Display* Connection, int DamageEvent,
                                             std::chrono::milliseconds Timeout) {
  const auto Until = TClock::now() + Timeout;
  for (;;) {
    while (XPending(Connection) > 0) {
      XEvent Event;
      XNextEvent(Connection, &Event);
      if (Event.type == DamageEvent + XDamageNotify) {
        return *reinterpret_cast<XDamageNotifyEvent*>(&Event);
      }
    }
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Until - TClock::now());
    if (Left.count() <= 0) {
      return std::nullopt;
    }
    pollfd Wait{ConnectionNumber(Connection), POLLIN, 0};
    poll(&Wait, 1, static_cast<int>(Left.count()));
  }
}

// Waits until the window has drawn nothing for Quiet.
void Settle(Display* Connection, int DamageEvent, std::chrono::milliseconds Quiet) {
  while (NextDamage(Connection, DamageEvent, Quiet)) {
  }
}

// Whether After, read from (X, Y) of the window, differs from the same part of Before, the
// whole window read in the same format.
bool Differs(const XImage* Before, const XImage* After, int X, int Y) {
  const int PixelBytes = After->bits_per_pixel / 8;
  for (int Row = 0; Row < After->height; ++Row) {
    const char* Was = Before->data + (Y + Row) * Before->bytes_per_line + X * PixelBytes;
    if (std::memcmp(Was, After->data + Row * After->bytes_per_line, After->width * PixelBytes) !=
        0) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t Clicks = 20;
  std::size_t Timed = 0;  // every point's clicks
  int First = 1;
  for (;;) {
    if (argc > First + 1 && std::strcmp(argv[First], "--clicks") == 0) {
      Clicks = static_cast<std::size_t>(std::max(1, std::atoi(argv[First + 1])));
      First += 2;
    } else if (argc > First + 1 && std::strcmp(argv[First], "--timed") == 0) {
      Timed = static_cast<std::size_t>(std::max(1, std::atoi(argv[First + 1])));
      First += 2;
    } else {
      break;
    }
  }
  std::vector<TPoint> Points;
  for (int I = First + 1; I + 1 < argc; I += 2) {
    Points.push_back({std::atoi(argv[I]), std::atoi(argv[I + 1])});
  }
  if (argc - First < 3 || (argc - First) % 2 != 1 || Timed > Points.size()) {
    std::fprintf(stderr, "usage: click_answer [--clicks N] [--timed K] PROGRAM X Y [X Y]...\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "click_answer: cannot open the display\n");
    return 1;
  }
  int DamageEvent, DamageError, TestEvent, TestError, Major, Minor;
  if (!XDamageQueryExtension(Connection, &DamageEvent, &DamageError) ||
      !XTestQueryExtension(Connection, &TestEvent, &TestError, &Major, &Minor)) {
    std::fprintf(stderr, "click_answer: the display lacks XDamage or XTest\n");
    return 1;
  }

  pid_t Child;
  char* Arguments[] = {argv[First], nullptr};
  if (posix_spawn(&Child, argv[First], nullptr, nullptr, Arguments, environ) != 0) {
    std::fprintf(stderr, "click_answer: cannot start %s\n", argv[First]);
    return 1;
  }
  std::optional<Window> Target;
  for (int Try = 0; Try < 1000 && !Target; ++Try) {
    Target = WindowOf(Connection, Child);
    if (!Target) {
      usleep(10000);
    }
  }
  int Result = 1;
  if (Target) {
    XDamageCreate(Connection, *Target, XDamageReportRawRectangles);  // freed with the connection
    XWindowAttributes Attributes;
    XGetWindowAttributes(Connection, *Target, &Attributes);
    Settle(Connection, DamageEvent, std::chrono::milliseconds(500));

    std::vector<double> Times;
    for (std::size_t Click = 0; Times.size() < Clicks; ++Click) {
      const std::size_t Point = Click % Points.size();
      const TPoint& At = Points[Point];
      int RootX, RootY;
      Window Ignored;
      XTranslateCoordinates(Connection, *Target, DefaultRootWindow(Connection), At.X, At.Y, &RootX,
                            &RootY, &Ignored);
      XTestFakeMotionEvent(Connection, -1, RootX, RootY, CurrentTime);
      XSync(Connection, False);
      Settle(Connection, DamageEvent, std::chrono::milliseconds(100));
      TImage Before(XGetImage(Connection, *Target, 0, 0, Attributes.width, Attributes.height,
                              AllPlanes, ZPixmap));

      const auto Start = TClock::now();
      XTestFakeButtonEvent(Connection, 1, True, CurrentTime);
      XTestFakeButtonEvent(Connection, 1, False, CurrentTime);
      XFlush(Connection);
      std::optional<double> Took;
      while (!Took) {
        auto Report = NextDamage(Connection, DamageEvent, std::chrono::seconds(2));
        if (!Report) {
          break;
        }
        // The report's time is the answer's; reading the pixels back only confirms it.
        const double Reported =
            std::chrono::duration<double, std::micro>(TClock::now() - Start).count();
        const XRectangle& Area = Report->area;
        TImage After(XGetImage(Connection, *Target, Area.x, Area.y, Area.width, Area.height,
                               AllPlanes, ZPixmap));
        if (After && Differs(Before.get(), After.get(), Area.x, Area.y)) {
          Took = Reported;
        }
      }
      if (!Took) {
        std::fprintf(stderr, "click_answer: click %zu at (%d, %d) changed nothing\n", Click + 1,
                     At.X, At.Y);
        break;
      }
      if (Timed == 0 || Point + 1 == Timed) {
        Times.push_back(*Took);
      }
      Settle(Connection, DamageEvent, std::chrono::milliseconds(200));
    }
    if (Times.size() == Clicks) {
      std::nth_element(Times.begin(), Times.begin() + Clicks / 2, Times.end());
      std::printf("%.0f\n", Times[Clicks / 2]);
      Result = 0;
    }
  } else {
    std::fprintf(stderr, "click_answer: %s showed no window\n", argv[First]);
  }
  kill(Child, SIGTERM);
  waitpid(Child, nullptr, 0);
  XCloseDisplay(Connection);
  return Result;
}
