// The D-Bus session bus of the user's desktop, as its programs find it.
#pragma once

#include <string>

// The session bus's address: DBUS_SESSION_BUS_ADDRESS, or else the user's bus socket in
// XDG_RUNTIME_DIR; empty when there is neither. libdbus, given neither, would start a bus of
// its own for the X display (dbus-launch), which outlives the program.
std::string SessionBusAddress();
