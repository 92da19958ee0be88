// What the desktop backend adds to SDL on the X Window System: the program ends quietly when
// its display goes away, the legacy title property carries any title, a fixed window offers
// the window manager only the functions it has, and the display's resources and the window
// manager's frame tell the desktop's scale.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;
struct _XDisplay;

// From now on, a lost connection to the X display (the server ended, a forwarded connection
// dropped) ends the program at once with status 1 and one line on stderr. Nothing else runs:
// every destructor that would close a window talks to the dead connection and never returns.
// A request that the display refuses is reported on stderr and the program goes on. SIGPIPE
// is ignored from now on, so that a write to a closed connection, the display's or any other,
// fails with EPIPE instead of ending the program.
void HandleDisplayErrors();

// From now on a lost display ends this process without the line: for a helper process (a
// message box's) whose parent reports the loss itself.
void SilenceDisplayLoss();

// True when Shown is a window of an X display.
bool OnX11(SDL_Window* Shown);

// Waits until the X display has sent every event it made so far; nothing for a window of
// another window system.
void SyncDisplay(SDL_Window* Shown);

// Writes Title into Window's WM_NAME as COMPOUND_TEXT, the form ICCCM gives that property for
// text beyond Latin-1, in place of the bytes SDL leaves there typed as Latin-1. Nothing
// happens for a window of another window system.
void SetCompoundTitle(SDL_Window* Shown, const std::string& Title);

// The same for the X window Handle of Connection.
void SetCompoundTitle(_XDisplay* Connection, unsigned long Handle, const std::string& Title);

// The X resources of the display that shows Shown, as xrdb left them ("name:\tvalue" a
// line); none for a window of another window system or a display without them.
std::optional<std::string> DisplayResources(SDL_Window* Shown);

// Tells the window manager, through the Motif hints beside the decorations SDL put there, that
// the fixed-size window Shown can be moved and closed only: no resizing, minimising or
// maximising. Nothing happens for a window of another window system.
void OfferMoveAndCloseOnly(SDL_Window* Shown);

// The widths of the frame that the window manager puts around Shown, in screen pixels.
struct TFrameExtents {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

// The frame the window manager will give the window Shown, not yet mapped, asked of it ahead
// (_NET_REQUEST_FRAME_EXTENTS); none for a window of another window system or under a window
// manager that does not answer such requests.
std::optional<TFrameExtents> FrameExtents(SDL_Window* Shown);
