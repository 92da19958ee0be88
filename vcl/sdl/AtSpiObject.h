// One object of the accessibility tree as AT-SPI asks after it: what the bridge answers for
// it, whatever it stands for (the application, a window's frame, its board, a control).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

// AT-SPI's numbers for the roles and states used here (AtspiRole, AtspiStateType).
namespace AtSpi {
constexpr std::uint32_t RoleFrame = 23;
constexpr std::uint32_t RolePanel = 39;
constexpr std::uint32_t RolePushButton = 43;
constexpr std::uint32_t RoleApplication = 75;
constexpr std::uint32_t RoleNotification = 101;

constexpr int StateActive = 1;
constexpr int StateEnabled = 8;
constexpr int StateFocusable = 11;
constexpr int StateFocused = 12;
constexpr int StateSensitive = 24;
constexpr int StateShowing = 25;
constexpr int StateVisible = 30;

// The object paths below which the objects lie, and the application's own.
constexpr const char* PathPrefix = "/org/a11y/atspi/accessible";
constexpr const char* RootPath = "/org/a11y/atspi/accessible/root";
}  // namespace AtSpi

struct TAtSpiObject {
  std::string Name;
  std::string Description;
  std::string Id;  // a control's component name
  std::uint32_t Role = 0;
  std::string Parent;                 // its path; empty for the desktop
  std::vector<std::string> Children;  // their paths
  int IndexInParent = 0;
  std::uint64_t States = 0;  // bit N for the state N
  // Where it lies on the screen, and where its window's client area lies: none for an object
  // with no place (the application).
  std::optional<TRect> Extents;
  TRect Window;
  bool Clickable = false;  // has the click action
  bool Live = false;       // its name is read out as it changes

  bool Has(int State) const { return (States >> State & 1) != 0; }
};
