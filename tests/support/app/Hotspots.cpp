/*
 * Maps between crew figures, their hotspots and the keys that board them. The bank with the boat
 * decides which six hotspots count, in an order that the index arithmetic here relies on.
 */
#include "Hotspots.h"

#include <algorithm>

#include "SysUtils.h"

std::vector<TImage*> FigureHotspots(bool Lavy) {
  return Lavy ? std::vector{Form1->M1L, Form1->M2L, Form1->M3L, Form1->L1L, Form1->L2L, Form1->L3L}
              : std::vector{Form1->M1R, Form1->M2R, Form1->M3R, Form1->L1R, Form1->L2R, Form1->L3R};
}

TKeyStroke BoardingKey(const TImage* Hotspot) {
  const std::vector<TImage*> Figures = FigureHotspots(BoatIsLeft());
  const auto At = std::find(Figures.begin(), Figures.end(), Hotspot) - Figures.begin();
  // Index 4, the second cannibal, gives 4 % 3 = 1, hence the key '2' with Shift.
  return {TKey::Character, static_cast<char32_t>(U'1' + At % 3), At >= 3, false};
}

bool BoatIsLeft() {
  return As<TMisionariBreh>(Hra->DajLavyBreh())->DajLodku() != nullptr;
}

std::vector<TImage*> BoardingHotspots(const TCrossingLoad& Load) {
  const std::vector<TImage*> Hotspots = FigureHotspots(BoatIsLeft());
  std::vector<TImage*> Chosen;
  for (int Kind = 0; Kind < 2; ++Kind) {
    int Wanted = Kind == 0 ? Load.Missionaries : Load.Cannibals;
    for (int K = 0; K < 3 && Wanted > 0; ++K) {
      // Figures without a visible hotspot are passed over and don't use up Wanted.
      if (Hotspots[Kind * 3 + K]->Visible()) {
        Chosen.push_back(Hotspots[Kind * 3 + K]);
        --Wanted;
      }
    }
  }
  return Chosen;
}
