// How many screen pixels a pixel of the program's own takes on this desktop: a whole factor,
// so that the pictures stay crisp.
#pragma once

#include <optional>
#include <string_view>

struct SDL_Window;

// From the settings a desktop gives: GDK_SCALE as GTK reads it, the whole number it starts
// with ("2.5" gives 2), when that is at least 1; otherwise the Xft.dpi line of the X
// resources at 96 dots per inch a step, rounded down; 1 without either.
int ScaleFromSettings(const char* GdkScale, std::optional<std::string_view> XResources);

// The factor for a client area of Width x Height in the window Shown, on the display that
// shows it.
int DesktopScale(SDL_Window* Shown, int Width, int Height);
