// Tells of what the system shows and runs over the class library's window: "loops" prints the
// system's loops that the window's thread is in ("menu" in a menu's, "movesize" in a drag's)
// and "popup" when a popup menu (the window menu) shows; "message" prints the text of an open
// message box in UTF-8 and presses its OK button, and fails when none is open; "close" posts
// WM_CLOSE to the window, as the task bar's "Close window" does; "display WIDTH HEIGHT" changes
// the display's mode to that size, as a user does in the display's settings; "move X Y" puts
// the window's top-left corner at that point of the screen, as a drag does.
// Usage: system_windows loops|message|close|display WIDTH HEIGHT|move X Y
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

// The first visible top-level window of the class Name ("#32768" menus, "#32770" dialogs).
HWND FindVisible(const wchar_t* Name) {
  struct TSearch {
    const wchar_t* Name;
    HWND Found;
  } Search{Name, nullptr};
  EnumWindows(
      [](HWND Window, LPARAM Data) -> BOOL {
        auto* Wanted = reinterpret_cast<TSearch*>(Data);
        wchar_t Class[64] = L"";
        GetClassNameW(Window, Class, 64);
        if (std::wcscmp(Class, Wanted->Name) == 0 && IsWindowVisible(Window)) {
          Wanted->Found = Window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string What = argc >= 2 ? argv[1] : "";
  if (What == "display" && argc == 4) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);  // its pixels
    DEVMODEW Mode{};
    Mode.dmSize = sizeof Mode;
    Mode.dmPelsWidth = static_cast<DWORD>(std::atoi(argv[2]));
    Mode.dmPelsHeight = static_cast<DWORD>(std::atoi(argv[3]));
    Mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG Result = ChangeDisplaySettingsExW(nullptr, &Mode, nullptr, 0, nullptr);
    if (Result != DISP_CHANGE_SUCCESSFUL) {
      std::fprintf(stderr, "system_windows: the display's mode was not changed (%ld)\n", Result);
      return 1;
    }
    return 0;
  }
  if (What == "move" && argc == 4) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
    return Window != nullptr &&
                   SetWindowPos(Window, nullptr, std::atoi(argv[2]), std::atoi(argv[3]), 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (What == "loops") {
    HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    if (Window == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &Info)) {
      std::fprintf(stderr, "system_windows: no window\n");
      return 1;
    }
    std::printf("%s%s%s\n", Info.flags & GUI_INMENUMODE ? " menu" : "",
                Info.flags & GUI_INMOVESIZE ? " movesize" : "",
                FindVisible(L"#32768") != nullptr ? " popup" : "");
    return 0;
  }
  if (What == "close") {
    HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
    return Window != nullptr && PostMessageW(Window, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (What != "message" || argc != 2) {
    std::fprintf(stderr,
                 "usage: system_windows loops|message|close|display WIDTH HEIGHT|move X Y\n");
    return 2;
  }
  HWND Box = FindVisible(L"#32770");
  if (Box == nullptr) {
    return 1;
  }
  // The message is the box's longest static text (the other is its icon's, empty).
  std::wstring Text;
  for (HWND Child = GetWindow(Box, GW_CHILD); Child != nullptr;
       Child = GetWindow(Child, GW_HWNDNEXT)) {
    wchar_t Class[16] = L"";
    GetClassNameW(Child, Class, 16);
    wchar_t Line[1024] = L"";
    if (_wcsicmp(Class, L"Static") == 0 && GetWindowTextW(Child, Line, 1024) > 0 &&
        std::wcslen(Line) > Text.size()) {
      Text = Line;
    }
  }
  // Under load a box can be seen before its text is in it: that is no box yet, and the caller
  // looks again rather than read nothing and press its button.
  if (Text.empty()) {
    return 1;
  }
  char Utf8[4096] = "";
  WideCharToMultiByte(CP_UTF8, 0, Text.c_str(), -1, Utf8, sizeof Utf8, nullptr, nullptr);
  std::printf("%s\n", Utf8);
  PostMessageW(Box, WM_COMMAND, IDOK, 0);
  return 0;
}
