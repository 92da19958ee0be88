// Checking a board picture region by region against the pictures that must be there.
#pragma once

#include <string>

#include "Graphics.h"

// Empty when the board shows Sprite with its top-left corner at board point (X, Y) over the
// background drawn at (1, 1), on the sprite's rows First to Last - 1 (all rows by default);
// otherwise the first pixel that differs. Transparent pixels must show the background.
std::string SpriteMismatch(TCanvas& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           int First = 0, int Last = -1);

// Empty when the board region shows nothing but the background.
std::string BackgroundMismatch(TCanvas& Board, TBitmap& Background, int X, int Y, int Width,
                               int Height);
