#include "ErrorBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "XDisplay.h"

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

}  // namespace

void ShowErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner) {
  [[maybe_unused]] static const int Watching = pthread_atfork(nullptr, nullptr, ChildOfBox);
  BoxParent = getpid();
  // When even the box cannot be shown, the program's diagnostics are all the user gets.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title.c_str(), Message.c_str(), Owner);
  BoxParent = 0;
  // Keys and clicks that reached the program's windows while the box was up were meant for
  // the box, or for nothing: none of them acts after it. The display first sends them all.
  if (Owner != nullptr) {
    SyncDisplay(Owner);
  }
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}
