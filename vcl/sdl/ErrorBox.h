// SDL's error box, made modal in what the program does while it is up: SIGTERM and SIGINT still
// end the program, and what was typed or clicked into the program's windows meanwhile is
// dropped.
#pragma once

#include <string>

struct SDL_Window;

// Shows Message in an error box titled Title over Owner (which may be null) and returns when
// the user has dismissed it or when no box can be shown. Meanwhile the program runs nothing
// else, its timers included, and SIGTERM or SIGINT ends it at once with status 0, its box too.
void ShowErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner);
