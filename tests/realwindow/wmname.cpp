// Prints an X window's title as each of its title properties holds it, decoded through Xlib:
// the type of WM_NAME, then WM_NAME and _NET_WM_NAME in UTF-8, one a line. Without a window,
// finds the windows through the window tree instead of by a name: each mapped top-level
// window, one a line, its id, then the same three fields, separated by tabs.
// Usage: wmname [WINDOW-ID]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// WM_NAME in any of the encodings ICCCM allows, as a window manager reads it.
std::string LegacyName(Display* Connection, Window Target, std::string& Type) {
  XTextProperty Property{};
  if (XGetWMName(Connection, Target, &Property) == 0) {
    Type = "none";
    return "";
  }
  char* TypeName = XGetAtomName(Connection, Property.encoding);
  Type = TypeName != nullptr ? TypeName : "?";
  XFree(TypeName);
  char** List = nullptr;
  int Count = 0;
  std::string Name;
  if (Xutf8TextPropertyToTextList(Connection, &Property, &List, &Count) >= Success && Count > 0) {
    Name = List[0];
    XFreeStringList(List);
  }
  XFree(Property.value);
  return Name;
}

std::string NetName(Display* Connection, Window Target) {
  Atom Type;
  int Format;
  unsigned long Items, After;
  unsigned char* Value = nullptr;
  std::string Name;
  if (XGetWindowProperty(Connection, Target, XInternAtom(Connection, "_NET_WM_NAME", False), 0,
                         1 << 16, False, XInternAtom(Connection, "UTF8_STRING", False), &Type,
                         &Format, &Items, &After, &Value) == Success &&
      Value != nullptr) {
    Name.assign(reinterpret_cast<const char*>(Value), Items);
    XFree(Value);
  }
  return Name;
}

void PrintNames(Display* Connection, Window Target, const char* Separator) {
  std::string Type;
  const std::string Legacy = LegacyName(Connection, Target, Type);
  std::printf("%s%s%s%s%s\n", Type.c_str(), Separator, Legacy.c_str(), Separator,
              NetName(Connection, Target).c_str());
}

// Without a window manager the top-level windows are the root's children.
void PrintTopLevelWindows(Display* Connection) {
  Window Root, Parent;
  Window* Children = nullptr;
  unsigned int Count = 0;
  if (XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count) ==
      0) {
    return;
  }
  for (unsigned int I = 0; I < Count; ++I) {
    XWindowAttributes Attributes;
    if (XGetWindowAttributes(Connection, Children[I], &Attributes) != 0 &&
        Attributes.map_state == IsViewable) {
      std::printf("0x%lx\t", Children[I]);
      PrintNames(Connection, Children[I], "\t");
    }
  }
  XFree(Children);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: wmname [WINDOW-ID]\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "wmname: cannot open the display\n");
    return 1;
  }
  // A window may be destroyed while it is read: what it held then reads as empty.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  if (argc == 2) {
    PrintNames(Connection, std::strtoul(argv[1], nullptr, 0), "\n");
  } else {
    PrintTopLevelWindows(Connection);
  }
  XCloseDisplay(Connection);
  return 0;
}
