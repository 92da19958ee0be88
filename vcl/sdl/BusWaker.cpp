#include "BusWaker.h"

#include <SDL.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "SysUtils.h"

TBusWaker::TBusWaker(int Socket, std::uint32_t EventType)
    : FSocket(Socket), FEventType(EventType), FControl(eventfd(0, EFD_CLOEXEC)) {
  if (FControl < 0) {
    throw Exception(std::string("Cannot watch the accessibility bus: ") + std::strerror(errno));
  }
  // The program's signals stay the main thread's, whose waits they interrupt: the thread starts
  // with all of them blocked.
  sigset_t All, Before;
  sigfillset(&All);
  pthread_sigmask(SIG_SETMASK, &All, &Before);
  FThread = std::thread([this] { Watch(); });
  pthread_sigmask(SIG_SETMASK, &Before, nullptr);
}

TBusWaker::~TBusWaker() {
  FStopping = true;
  Resume();
  FThread.join();
  close(FControl);
}

void TBusWaker::Resume() {
  const std::uint64_t One = 1;
  // The counter only fails to grow at its limit, where the thread is woken anyway.
  [[maybe_unused]] const ssize_t Written = write(FControl, &One, sizeof One);
}

void TBusWaker::Post() const {
  SDL_Event Event{};
  Event.type = FEventType;
  SDL_PushEvent(&Event);
}

void TBusWaker::Watch() {
  // While the loop has not yet read what woke it, the socket stays readable and is left out
  // (a negative descriptor), so that the thread does not spin.
  bool Posted = false;
  while (true) {
    pollfd Watched[2] = {{Posted ? -1 : FSocket, POLLIN, 0}, {FControl, POLLIN, 0}};
    if (poll(Watched, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    if (Watched[1].revents != 0) {
      std::uint64_t Count;
      [[maybe_unused]] const ssize_t Read = read(FControl, &Count, sizeof Count);
      if (FStopping) {
        return;
      }
      Posted = false;
      continue;
    }
    if (Watched[0].revents != 0) {
      Post();
      Posted = true;
    }
  }
}
