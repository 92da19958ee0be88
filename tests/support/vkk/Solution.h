// The wolf, goat and cabbage game's shortest solution, as the hotspots that play it.
#pragma once

#include "Unit2.h"

// One crossing of a solution: the hotspot of the piece to load, or none, and the boat's or the
// anchor's hotspot to sail with.
struct TSolutionStep {
  TImage* TForm2::*Naklad;
  TImage* TForm2::*Plav;
};

// Seven crossings: the goat over, back empty, the wolf over, the goat back, the cabbage over,
// back empty, the goat over.
inline constexpr TSolutionStep kShortestSolution[] = {
    {&TForm2::KozaR, &TForm2::LodkaR},    {nullptr, &TForm2::KotvaL},
    {&TForm2::VlkR, &TForm2::KotvaR},     {&TForm2::KozaL, &TForm2::LodkaL},
    {&TForm2::KapustaR, &TForm2::LodkaR}, {nullptr, &TForm2::LodkaL},
    {&TForm2::KozaR, &TForm2::KotvaR},
};
