// The real main window in the headless mode, shown and activated as the program starts it, with
// helpers to click its controls and to read the game's state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hotspots.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "headless/HeadlessDriver.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks the control where it receives clicks; fails the test when it receives none.
  void Click(TImage* Control);
  void ClickAt(int X, int Y) { HeadlessDriver::Click(Form1, X, Y); }

  TMisionariBreh* Lavy() const { return As<TMisionariBreh>(Hra->DajLavyBreh()); }
  TMisionariBreh* Pravy() const { return As<TMisionariBreh>(Hra->DajPravyBreh()); }
  TMisionariLodka* Lodka() const { return As<TMisionariLodka>(Hra->DajLodku()); }

  // The crew words of the left bank, the right bank and the boat.
  std::vector<std::int32_t> Posadky() const;
  // The names of the visible figure hotspots, left bank first.
  std::vector<std::string> VisibleFigures() const;
  // Empty while every figure hotspot is visible exactly when its figure stands on its bank,
  // every figure is in exactly one crew set and exactly one bank holds the boat, moored at it.
  std::string InvariantFault() const;
};
