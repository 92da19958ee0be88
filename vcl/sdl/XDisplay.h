// What the desktop backend adds to SDL on the X Window System: the program ends quietly when
// its display goes away, the legacy title property carries any title, and the display's
// resources tell the desktop's scale.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

// From now on, a lost connection to the X display (the server ended, a forwarded connection
// dropped) ends the program at once with status 1 and one line on stderr. Nothing else runs:
// every destructor that would close a window talks to the dead connection and never returns.
// A request that the display refuses is reported on stderr and the program goes on.
void HandleDisplayErrors();

// Writes Title into Window's WM_NAME as COMPOUND_TEXT, the form ICCCM gives that property for
// text beyond Latin-1, in place of the bytes SDL leaves there typed as Latin-1. Nothing
// happens for a window of another window system.
void SetCompoundTitle(SDL_Window* Shown, const std::string& Title);

// The X resources of the display that shows Shown, as xrdb left them ("name:\tvalue" a
// line); none for a window of another window system or a display without them.
std::optional<std::string> DisplayResources(SDL_Window* Shown);
