#include "ErrorBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "XDisplay.h"
#include "XErrorBox.h"

namespace {

// The program while a box is up: its process id, which the box's helper process watches; 0
// when no box is up. SDL shows the box from a process of its own, forked for it, and waits for
// that process.
volatile pid_t BoxParent = 0;

// Runs in each process forked while the box is up: the box's. It ends when the program does,
// and leaves the report of a lost display to the program.
extern "C" void ChildOfBox() {
  if (BoxParent == 0) {
    return;
  }
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program may have ended before the line above took effect.
  if (getppid() != BoxParent) {
    _exit(1);
  }
  SilenceDisplayLoss();
}

// SDL's box, in the box's colours.
void ShowSdlBox(const std::string& Title, const std::string& Message, SDL_Window* Owner) {
  [[maybe_unused]] static const int Watching = pthread_atfork(nullptr, nullptr, ChildOfBox);
  auto Sdl = [](TPixel Colour) {
    return SDL_MessageBoxColor{static_cast<Uint8>(Colour >> 16), static_cast<Uint8>(Colour >> 8),
                               static_cast<Uint8>(Colour)};
  };
  // In the order of SDL's SDL_MessageBoxColorType.
  const SDL_MessageBoxColorScheme Colours{
      {Sdl(kBoxColours.Background), Sdl(kBoxColours.Text), Sdl(kBoxColours.ButtonBorder),
       Sdl(kBoxColours.ButtonFace), Sdl(kBoxColours.ButtonHover)}};
  const SDL_MessageBoxButtonData Ok{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  const SDL_MessageBoxData Box{
      SDL_MESSAGEBOX_ERROR, Owner, Title.c_str(), Message.c_str(), 1, &Ok, &Colours};
  int Pressed = 0;
  BoxParent = getpid();
  // When even the box cannot be shown, the program's diagnostics are all the user gets.
  SDL_ShowMessageBox(&Box, &Pressed);
  BoxParent = 0;
}

}  // namespace

void ShowErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner) {
  if (!ShowOwnErrorBox(Title, Message, Owner, kBoxColours)) {
    ShowSdlBox(Title, Message, Owner);
  }
  // Keys and clicks that reached the program's windows while the box was up were meant for
  // the box, or for nothing: none of them acts after it. The display first sends them all.
  if (Owner != nullptr) {
    SyncDisplay(Owner);
  }
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}
