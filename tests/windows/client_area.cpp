// Tells where the class library's window shows its client area on the screen and what its
// title is, as Windows itself sees them: "X Y WIDTH HEIGHT TITLE" in physical pixels, the
// title in UTF-8. Fails when no such window exists.
// Usage: client_area
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  // Physical pixels, whatever the scale of the monitor.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  // The window class that the Windows backend registers for every window.
  HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
  if (Window == nullptr || !IsWindowVisible(Window)) {
    std::fprintf(stderr, "client_area: no window\n");
    return 1;
  }
  RECT Client;
  POINT Origin{0, 0};
  GetClientRect(Window, &Client);
  ClientToScreen(Window, &Origin);
  wchar_t Title[256] = L"";
  GetWindowTextW(Window, Title, 256);
  char Utf8[1024] = "";
  WideCharToMultiByte(CP_UTF8, 0, Title, -1, Utf8, sizeof Utf8, nullptr, nullptr);
  std::printf("%ld %ld %ld %ld %s\n", Origin.x, Origin.y, Client.right, Client.bottom, Utf8);
  return 0;
}
