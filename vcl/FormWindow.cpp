#include "FormWindow.h"

#include "Forms.h"
#include "SysUtils.h"

TFormWindow::TFormWindow(TForm& Form) {
  Uint32 Flags = SDL_WINDOW_HIDDEN;
  if (Form.BorderStyle() == bsSizeable || Form.BorderStyle() == bsSizeToolWin) {
    Flags |= SDL_WINDOW_RESIZABLE;
  }
  if (Form.BorderStyle() == bsNone) {
    Flags |= SDL_WINDOW_BORDERLESS;
  }
  FWindow =
      SDL_CreateWindow(Form.Caption().c_str(), Form.Left(), Form.Top(),
                       std::max(1, Form.ClientWidth()), std::max(1, Form.ClientHeight()), Flags);
  if (FWindow == nullptr) {
    throw Exception(std::string("Cannot create the window: ") + SDL_GetError());
  }
  if (const TBitmap* Icon = Form.Icon(); Icon != nullptr && Icon->Surface() != nullptr) {
    SDL_SetWindowIcon(FWindow, Icon->Surface());
  }
}

TFormWindow::~TFormWindow() {
  SDL_DestroyWindow(FWindow);
}

void TFormWindow::Present(TForm& Form) {
  SDL_Surface* Surface = SDL_GetWindowSurface(FWindow);
  if (Surface == nullptr) {
    return;
  }
  Form.Compose(Surface);
  SDL_UpdateWindowSurface(FWindow);
}
