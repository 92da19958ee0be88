/*
 * Installs a handler that leaves through _exit, which is async-signal-safe and skips atexit
 * handlers and static destructors; sigaction first reads each signal's current action.
 */
#include "Signals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace {

extern "C" void EndAtOnce(int) {
  _exit(0);
}

}  // namespace

void EndOnSignals() {
  for (const int Signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction Old {};
    if (sigaction(Signal, nullptr, &Old) != 0 || Old.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction Ending {};
    Ending.sa_handler = EndAtOnce;
    sigemptyset(&Ending.sa_mask);
    sigaction(Signal, &Ending, nullptr);
  }
}
