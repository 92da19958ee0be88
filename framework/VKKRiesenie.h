// The shortest way to the win from any position of the wolf, goat and cabbage game, counted in
// the player's actions: a breadth-first search over the game's own rules of loading (one piece
// in an empty boat), crossing and eating (Zozratie), and success (all three on the left bank).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "VKK.h"

// Where the wolf, the goat and the cabbage are (in this order), the bank of the moored boat and
// the finished flag, between two crossings.
struct TVKKPozicia {
  enum TMiesto { Vlavo, Vpravo, VLodke, Zozrany };
  std::array<TMiesto, 3> Kusy = {Vpravo, Vpravo, Vpravo};
  bool LodkaVlavo = false;
  bool Koniec = false;
  friend bool operator==(const TVKKPozicia&, const TVKKPozicia&) = default;
};

// One action of the player: loading a piece (Kto 0 wolf, 1 goat, 2 cabbage) at the boat's bank,
// unloading it there, sailing, or starting again.
struct TVKKTah {
  enum TDruh { Nalod, Vylod, Plav, Znovu };
  TDruh Druh;
  std::size_t Kto = 0;
  friend bool operator==(const TVKKTah&, const TVKKTah&) = default;
};

// The scene's position; none while a crossing runs, when no action is taken.
std::optional<TVKKPozicia> PoziciaHry(const TVKK& Hra);

// The position after Tah once any crossing it starts is over; none when the click does nothing.
std::optional<TVKKPozicia> Zahraj(const TVKKPozicia& Pozicia, const TVKKTah& Tah);

// A shortest list of actions from Pozicia to the win; empty when the game is won already. The
// restart comes in only where no win lies ahead (something was eaten), never as a shortcut.
std::vector<TVKKTah> Vyries(const TVKKPozicia& Pozicia);
