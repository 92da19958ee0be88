// Prints an X window's title as each of its title properties holds it, decoded through Xlib:
// the type of WM_NAME, then WM_NAME and _NET_WM_NAME in UTF-8, one a line.
// Usage: wmname WINDOW-ID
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wmname WINDOW-ID\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "wmname: cannot open the display\n");
    return 1;
  }
  const Window Target = std::strtoul(argv[1], nullptr, 0);
  std::string Type;
  const std::string Legacy = LegacyName(Connection, Target, Type);
  std::printf("%s\n%s\n%s\n", Type.c_str(), Legacy.c_str(), NetName(Connection, Target).c_str());
  XCloseDisplay(Connection);
  return 0;
}
