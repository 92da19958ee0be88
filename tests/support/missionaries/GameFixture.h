// A missionaries game built as the game start builds it, on a test main window, with its
// banks, boat and history open to the tests, and a record of the state at every repaint.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "BoardForm.h"
#include "Misionari.h"
#include "OpenModel.h"

// Everything a move may change, as crew sets.
struct TStav {
  std::int32_t LavyM, LavyL, PravyM, PravyL, LodkaM, LodkaL;
  std::int32_t LodkaX, LodkaY;
  bool LavyDrzi, PravyDrzi;  // whether each bank refers to the boat
  std::int32_t Prevozov;
  bool operator==(const TStav&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TStav& S);

class TOpenGame : public TMisionari {
 public:
  using TMisionari::FPrevozy;
  using TMisionari::TMisionari;
  void Nakresli() override;
  std::vector<TStav> Kresby;  // the state at each repaint
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TStav Stav() const;
  // Boarding and unloading as the window's handlers do them.
  void Prevez(bool ZLava);

  TBoardForm* Form = nullptr;
  std::unique_ptr<TOpenGame> Hra;
  TOpenBreh* Lavy = nullptr;
  TOpenBreh* Pravy = nullptr;
  TOpenLodka* Lodka = nullptr;
  TBitmap Pozadie;
};
