// The floor the Windows edition's window is measured against: a bare Win32 window with the
// same styles and client size, painted one colour, that waits for messages until closed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT: {
      PAINTSTRUCT Painting;
      HDC Target = BeginPaint(Window, &Painting);
      HBRUSH Brush = CreateSolidBrush(RGB(90, 160, 220));
      FillRect(Target, &Painting.rcPaint, Brush);
      DeleteObject(Brush);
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
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.lpszClassName = L"BareWindow";
  RegisterClassExW(&Class);
  const DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  RECT Outer{0, 0, 634, 448};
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
