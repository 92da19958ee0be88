// Painters for every picture the game shows.
#pragma once

#include <string>
#include <vector>

#include "raster.h"

namespace picgen {

// River banks of the background, as the first water row (far, upper bank) and the first row of
// the near, lower bank below the water, for a background column x.
int FarShore(int x);
int NearShore(int x);
// Top row of the front hills, below which the upper bank's meadow begins.
int HillLine(int x);
// Verifies that every placed picture lands on the right kind of ground; returns the problems.
std::vector<std::string> CheckLayout();

Image Background();
Image Boat();
Image CargoBoat();
Image Missionary();
Image Cannibal();
Image MainIcon();
// The programs' icons for desktops, square, drawn at each size from the same design.
Image MissionariesIcon(int size);
Image GoatIcon(int size);
// Width of the outlines in an icon of the given size: the designs' one pixel at their own size,
// growing more slowly than the icon so large icons gain detail rather than heavier lines.
constexpr int IconLineWidth(int size) {
  return size < 96 ? 1 : size / 48;
}
// Crew cards: 0 two cannibals, 1 one cannibal, 2 missionary and cannibal, 3 one missionary,
// 4 two missionaries.
Image Card(int kind);
Image Wolf();
Image Goat();
Image Cabbage();
Image RestartButton();
Image UndoArrow();
Image Anchor();

}  // namespace picgen
