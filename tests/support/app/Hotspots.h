// The main window's figure hotspots, for tests and planners that choose figures by bank.
#pragma once

#include <vector>

#include "Unit1.h"

// The figure hotspots of a bank, missionaries 1 to 3, then cannibals 1 to 3.
std::vector<TImage*> FigureHotspots(bool Lavy);
