// The shortest way to the win from any position of the missionaries game, counted in the
// player's actions: a breadth-first search over the game's own rules of boarding (the boat's
// capacity), landing (Vystupujuci), crossing (the history's limit) and judging (PosudBrehy).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "MisionariLodka.h"

// Where everyone stands, as the window's clicks see it: crew words of the two banks and the
// boat, the boat's bank, the finished flag and the crews of the recorded crossings, first first.
struct TMisionariPozicia {
  std::int32_t Lavy = SlovoPosadky(7, 7);
  std::int32_t Pravy = 0;
  std::int32_t Lodka = 0;
  bool LodkaVlavo = true;
  bool Koniec = false;
  std::vector<std::int32_t> Prevozy;
  friend bool operator==(const TMisionariPozicia&, const TMisionariPozicia&) = default;
};

// One action of the player: boarding a member from the bank where the boat is, landing from a
// seat of the boat, sailing, or the undo.
struct TMisionariTah {
  enum TDruh { NalodMisionara, NalodLudozruta, Vylod, Plav, Spat };
  TDruh Druh;
  // Boarding: the member's value (1, 2, 4); landing: the seat (1, 2); otherwise 0.
  std::int32_t Kto = 0;
  friend bool operator==(const TMisionariTah&, const TMisionariTah&) = default;
};

// The position after Tah, as the window's handlers make it; none when the click does nothing.
std::optional<TMisionariPozicia> Zahraj(const TMisionariPozicia& Pozicia, const TMisionariTah& Tah);

// A shortest list of actions from Pozicia to all six on the right bank; empty when they stand
// there already. The undo comes in only where no win lies ahead any more (the game is lost or
// its crossings ran out), as often as it takes; never as a shortcut.
std::vector<TMisionariTah> Vyries(const TMisionariPozicia& Pozicia);
