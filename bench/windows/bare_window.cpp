// The floor the Windows edition's window is measured against: a bare Win32 window with the
// same styles and client size, that shows a 32-bit DIB of that size filled with one colour (the
// pixels a window of the games keeps) and waits for messages until closed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

namespace {

constexpr int kWidth = 634;
constexpr int kHeight = 448;

HDC Frame = nullptr;  // a memory context holding the DIB

void MakeFrame() {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = kWidth;
  Info.bmiHeader.biHeight = -kHeight;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  HBITMAP Dib = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  auto* Pixels = static_cast<std::uint32_t*>(Bits);
  for (int I = 0; I < kWidth * kHeight; ++I) {
    Pixels[I] = 0x5AA0DC;
  }
  Frame = CreateCompatibleDC(nullptr);
  SelectObject(Frame, Dib);
}

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT: {
      PAINTSTRUCT Painting;
      HDC Target = BeginPaint(Window, &Painting);
      BitBlt(Target, 0, 0, kWidth, kHeight, Frame, 0, 0, SRCCOPY);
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
  MakeFrame();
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
