// Checking a board picture region by region against the pictures that must be there.
#pragma once

#include <string>

#include "Graphics.h"

// A part of a sprite: rows Top to Bottom - 1 and columns Left to Right - 1; -1 is the edge.
struct TPart {
  int Top = 0;
  int Bottom = -1;
  int Left = 0;
  int Right = -1;
};

// Empty when the board shows the part of Sprite with its top-left corner at board point
// (X, Y) over the background drawn at (1, 1); otherwise the first pixel that differs.
// Transparent pixels must show the background.
std::string SpriteMismatch(TCanvas& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           TPart Part = {});

// Empty when the board region shows nothing but the background.
std::string BackgroundMismatch(TCanvas& Board, TBitmap& Background, int X, int Y, int Width,
                               int Height);
