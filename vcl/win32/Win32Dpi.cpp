#include "Win32Dpi.h"

namespace {

// The function Name of Module as the pointer type of Function, null where it is missing.
template <typename TFunction>
void Resolve(HMODULE Module, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(Module, Name)));
}

}  // namespace

TWin32Dpi::TWin32Dpi() {
  HMODULE User = GetModuleHandleW(L"user32.dll");
  Resolve(User, "GetDpiForSystem", FForSystem);
  Resolve(User, "GetDpiForWindow", FForWindow);
  Resolve(User, "AdjustWindowRectExForDpi", FAdjustWindowRect);
  Resolve(User, "GetSystemMetricsForDpi", FMetric);
}

UINT TWin32Dpi::System() const {
  if (FForSystem != nullptr) {
    return FForSystem();
  }
  HDC Screen = GetDC(nullptr);
  const int Dpi = Screen != nullptr ? GetDeviceCaps(Screen, LOGPIXELSX) : 0;
  ReleaseDC(nullptr, Screen);
  return Dpi > 0 ? static_cast<UINT>(Dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT TWin32Dpi::ForWindow(HWND Window) const {
  return FForWindow != nullptr ? FForWindow(Window) : System();
}

void TWin32Dpi::AdjustWindowRect(RECT& Rect, DWORD Style, UINT Dpi) const {
  // Without the DPI's own function, the frame is the system's, which is what a program aware
  // of the system's DPI alone (all such Windows let it be) has.
  if (FAdjustWindowRect != nullptr) {
    FAdjustWindowRect(&Rect, Style, FALSE, 0, Dpi);
  } else {
    AdjustWindowRectEx(&Rect, Style, FALSE, 0);
  }
}

int TWin32Dpi::Metric(int Index, UINT Dpi) const {
  return FMetric != nullptr ? FMetric(Index, Dpi) : GetSystemMetrics(Index);
}
