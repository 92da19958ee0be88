/*
 * Takes the environment's address as it stands, even empty, and otherwise looks for a socket in
 * the runtime folder.
 */
#include "SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>

std::string SessionBusAddress() {
  if (const char* Address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); Address != nullptr) {
    return Address;
  }
  const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
  if (Runtime == nullptr || *Runtime == '\0') {
    return "";
  }
  const std::string Socket = std::string(Runtime) + "/bus";
  struct stat Found;
  // stat follows links, so a link to a socket counts.
  if (stat(Socket.c_str(), &Found) != 0 || !S_ISSOCK(Found.st_mode)) {
    return "";
  }
  return "unix:path=" + Socket;
}
