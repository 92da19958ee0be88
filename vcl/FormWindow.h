// Inside the class library: the system window that shows a form in the real mode.
#pragma once

#include <SDL.h>

#include <string>

class TForm;

// An SDL window with a software surface, made hidden at the form's position and client size.
class TFormWindow {
 public:
  explicit TFormWindow(TForm& Form);
  ~TFormWindow();
  TFormWindow(const TFormWindow&) = delete;
  TFormWindow& operator=(const TFormWindow&) = delete;

  Uint32 Id() const { return SDL_GetWindowID(FWindow); }
  void SetCaption(const std::string& Caption) { SDL_SetWindowTitle(FWindow, Caption.c_str()); }
  void SetClientSize(int Width, int Height) { SDL_SetWindowSize(FWindow, Width, Height); }
  void Show() { SDL_ShowWindow(FWindow); }
  void Hide() { SDL_HideWindow(FWindow); }
  // Composes the form into the window's surface and puts it on the screen.
  void Present(TForm& Form);
  SDL_Window* Handle() const { return FWindow; }

 private:
  SDL_Window* FWindow;
};
