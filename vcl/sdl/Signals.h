// How the desktop program ends when a user, a session or a service manager asks it to.
#pragma once

// From now on SIGTERM, SIGINT and SIGHUP end the program at once with status 0, from the
// handler itself. The way out through the program's loop closes the windows, which waits on
// the display's answer, and a display that does not answer (its server stopped, a forwarded
// connection hung) would keep the program running for as long; nothing the program holds
// outlives it but what the display frees when the connection closes. A signal that is not at
// its default action (ignored under nohup, or in a shell's background job) stays as it is.
// SIGQUIT keeps its default, the core dump it is sent for. Called before SDL starts, which
// then leaves these signals alone.
void EndOnSignals();
