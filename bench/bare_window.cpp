// The floor the game's window is measured against: a bare SDL window of the same size with a
// software surface (where the driver has one), filled once, that waits for events until it is
// closed. Each click fills and updates its whole surface again, in the other of two colours.
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return 1;
  }
  // As in the games: SDL 2's Wayland driver has no software surface, only its GL one.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Window* Window = SDL_CreateWindow("bare", 0, 0, 634, 448, 0);
  if (Window == nullptr) {
    return 1;
  }
  SDL_Surface* Surface = SDL_GetWindowSurface(Window);
  SDL_FillRect(Surface, nullptr, SDL_MapRGB(Surface->format, 90, 160, 220));
  SDL_UpdateWindowSurface(Window);
  SDL_Event Event;
  bool Other = false;
  while (SDL_WaitEvent(&Event) != 0) {
    if (Event.type == SDL_QUIT) {
      break;
    }
    if (Event.type == SDL_MOUSEBUTTONUP && Event.button.button == SDL_BUTTON_LEFT) {
      Other = !Other;
      SDL_FillRect(Surface, nullptr,
                   Other ? SDL_MapRGB(Surface->format, 220, 160, 90)
                         : SDL_MapRGB(Surface->format, 90, 160, 220));
      SDL_UpdateWindowSurface(Window);
    }
    if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_UpdateWindowSurface(Window);
    }
  }
  SDL_DestroyWindow(Window);
  SDL_Quit();
  return 0;
}
