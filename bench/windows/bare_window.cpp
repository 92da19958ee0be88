// The floor the Windows edition's window is measured against: a bare Win32 window with the
// same styles and client size, painted from a 32-bit DIB section of that size filled with one
// colour (as the games paint from theirs), that waits for messages until closed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr int kWidth = 634;
constexpr int kHeight = 448;
HDC Frame = nullptr;  // the DIB section's memory DC

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT: {
      PAINTSTRUCT Painting;
      HDC Target = BeginPaint(Window, &Painting);
      const RECT& Area = Painting.rcPaint;
      BitBlt(Target, Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top, Frame,
             Area.left, Area.top, SRCCOPY);
      EndPaint(Window, &Painting);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(Window, Message, WParam, LParam);
  }
}

}  // namespace

int main() {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = kWidth;
  Info.bmiHeader.biHeight = -kHeight;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  Frame = CreateCompatibleDC(nullptr);
  void* Bits = nullptr;
  HBITMAP Bitmap = CreateDIBSection(Frame, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (Bitmap == nullptr) {
    return 1;
  }
  auto* Pixels = static_cast<DWORD*>(Bits);
  for (int I = 0; I < kWidth * kHeight; ++I) {
    Pixels[I] = 0x005AA0DC;
  }
  SelectObject(Frame, Bitmap);
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.lpszClassName = L"BareWindow";
  RegisterClassExW(&Class);
  const DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  RECT Outer{0, 0, kWidth, kHeight};
  AdjustWindowRectEx(&Outer, Style, FALSE, 0);
  HWND Window =
      CreateWindowExW(0, L"BareWindow", L"bare", Style, 0, 0, Outer.right - Outer.left,
                      Outer.bottom - Outer.top, nullptr, nullptr, Class.hInstance, nullptr);
  if (Window == nullptr) {
    return 1;
  }
  ShowWindow(Window, SW_SHOWNORMAL);
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&Message);
  }
  return 0;
}
