#include "DesktopScale.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "Pixels.h"
#include "XDisplay.h"

namespace {

// A whole number of at least 1 that Text holds entirely, if it does.
std::optional<int> WholeFactor(std::string_view Text) {
  int Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Value < 1) {
    return std::nullopt;
  }
  return Value;
}

// The value of the resource Name in the X resources' text, one "name:\tvalue" a line.
std::optional<std::string_view> Resource(std::string_view Resources, std::string_view Name) {
  while (!Resources.empty()) {
    const std::size_t End = std::min(Resources.find('\n'), Resources.size());
    std::string_view Line = Resources.substr(0, End);
    Resources.remove_prefix(std::min(End + 1, Resources.size()));
    if (Line.substr(0, Name.size()) != Name || Line.substr(Name.size(), 1) != ":") {
      continue;
    }
    Line.remove_prefix(Name.size() + 1);
    while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t')) {
      Line.remove_prefix(1);
    }
    return Line;
  }
  return std::nullopt;
}

// The whole number that Text starts with, as GTK reads GDK_SCALE (blanks, a sign and digits,
// whatever follows them aside: "2.5" is 2), if it is at least 1.
std::optional<int> LeadingFactor(std::string_view Text) {
  const std::size_t Start = Text.find_first_not_of(" \t\n\v\f\r");
  if (Start == std::string_view::npos) {
    return std::nullopt;
  }
  Text.remove_prefix(Start);
  if (Text.front() == '+') {
    Text.remove_prefix(1);
  }
  int Value = 0;
  const auto Read = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Read.ec != std::errc() || Value < 1) {
    return std::nullopt;
  }
  return Value;
}

}  // namespace

int ScaleFromSettings(const char* GdkScale, std::optional<std::string_view> XResources) {
  if (GdkScale != nullptr) {
    if (auto Factor = LeadingFactor(GdkScale)) {
      return *Factor;
    }
  }
  if (XResources) {
    if (auto Dpi = Resource(*XResources, "Xft.dpi")) {
      // Xft.dpi may carry a fraction ("144.0"): only the whole dots count.
      const std::string_view Whole = Dpi->substr(0, Dpi->find('.'));
      if (auto Dots = WholeFactor(Whole)) {
        return std::max(1, *Dots / 96);
      }
    }
  }
  return 1;
}

int DesktopScale(SDL_Window* Shown, int Width, int Height) {
  // The settings are X11's. A Wayland compositor scales the window itself, through the window's
  // high-density buffer, and the program's own pixels stay its points there.
  if (!OnX11(Shown)) {
    return 1;
  }
  const std::optional<std::string> XResources = DisplayResources(Shown);
  const int Wanted = ScaleFromSettings(std::getenv("GDK_SCALE"), XResources);
  SDL_Rect Area;
  const int DisplayIndex = SDL_GetWindowDisplayIndex(Shown);
  if (Wanted == 1 || DisplayIndex < 0 || SDL_GetDisplayUsableBounds(DisplayIndex, &Area) != 0) {
    // Without the work area's size, the window keeps the program's own size.
    return 1;
  }
  // The frame does not scale with the window: what is left of the work area holds the client.
  const TFrameExtents Frame = FrameExtents(Shown).value_or(TFrameExtents{});
  return FittingScale(Wanted, Width, Height, Area.w - Frame.Left - Frame.Right,
                      Area.h - Frame.Top - Frame.Bottom);
}
