// The error box, SDL's or, where SDL's would show wrong colours, the program's own, made modal
// in what the program does while it is up: what was typed or clicked into the program's
// windows meanwhile is dropped, and the box's process ends with the program.
#pragma once

#include <string>

struct SDL_Window;

// Shows Message in an error box titled Title over Owner (which may be null) and returns when
// the user has dismissed it or when no box can be shown. Meanwhile the program runs nothing
// else, its timers included; a signal that ends the program (EndOnSignals) takes the box too.
void ShowErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner);
