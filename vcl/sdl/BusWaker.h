// Wakes the SDL loop for a connection's messages: a thread that waits, in the system and with
// no timeout, until the connection's socket can be read, then posts one SDL event and waits
// again only once the loop has read what came.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class TBusWaker {
 public:
  // Watches Socket (not owned) and posts events of the SDL type EventType.
  TBusWaker(int Socket, std::uint32_t EventType);
  ~TBusWaker();
  TBusWaker(const TBusWaker&) = delete;
  TBusWaker& operator=(const TBusWaker&) = delete;

  // The loop has read everything that had come: the socket is watched again.
  void Resume();
  // Posts the event as the thread would, for messages read off the socket meanwhile.
  void Post() const;

 private:
  void Watch();

  int FSocket;
  std::uint32_t FEventType;
  int FControl;  // an eventfd: resume, or stop
  std::atomic<bool> FStopping = false;
  std::thread FThread;
};
