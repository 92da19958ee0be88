// Asks the class library's window for its UI Automation provider, as a screen reader's first
// message to a window does (WM_GETOBJECT for the root object), and prints the answer: the game
// loads the system's UI Automation only then.
// Usage: uia_ask
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

int main() {
  constexpr LONG kRootObject = -25;  // UiaRootObjectId
  HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
  DWORD_PTR Answer = 0;
  if (Window == nullptr || SendMessageTimeoutW(Window, WM_GETOBJECT, 0, kRootObject,
                                               SMTO_ABORTIFHUNG, 5000, &Answer) == 0) {
    std::fprintf(stderr, "uia_ask: no window answered\n");
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(Answer));
  return 0;
}
