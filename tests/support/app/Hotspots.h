// The main window's figure hotspots, for tests and planners that choose figures by bank.
#pragma once

#include <vector>

#include "Solver.h"
#include "Unit1.h"

// The figure hotspots of a bank, missionaries 1 to 3, then cannibals 1 to 3.
std::vector<TImage*> FigureHotspots(bool Lavy);

// The key that boards the figure of Hotspot from the bank where the boat is: its number, with
// Shift for a cannibal.
TKeyStroke BoardingKey(const TImage* Hotspot);

// Whether the boat is moored at the left bank.
bool BoatIsLeft();

// The hotspots whose clicks board Load from the bank where the boat is: the lowest standing
// missionaries, then the lowest standing cannibals; fewer when too few stand there.
std::vector<TImage*> BoardingHotspots(const TCrossingLoad& Load);
