// The screen's dots per inch as each Windows tells them: Windows 10 per window, through
// functions it added in version 1607; older Windows, down to 7, for the whole system, with the
// program's awareness of DPI declared in its manifest. The newer functions are looked up when
// the program starts, so that it starts where they are missing.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

class TWin32Dpi {
 public:
  TWin32Dpi();

  // The DPI of the system's primary scale, which new windows are made at.
  UINT System() const;
  // The DPI of the monitor that Window is on, where Windows tells it; else the system's.
  UINT ForWindow(HWND Window) const;
  // Grows Rect, a client area, to the outer rectangle of a window of Style at Dpi.
  void AdjustWindowRect(RECT& Rect, DWORD Style, UINT Dpi) const;
  // The system metric Index (SM_CXICON...) at Dpi.
  int Metric(int Index, UINT Dpi) const;

 private:
  UINT(WINAPI* FForSystem)() = nullptr;
  UINT(WINAPI* FForWindow)(HWND) = nullptr;
  BOOL(WINAPI* FAdjustWindowRect)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* FMetric)(int, UINT) = nullptr;
};
