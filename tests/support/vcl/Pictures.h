// Comparing pictures pixel for pixel. Every pixel test compares through PictureMismatch, which
// on a failure leaves the actual picture, the expected one and a picture of their difference in
// the test's output folder, so that a failure can be looked at.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ExtCtrls.h"
#include "Graphics.h"
#include "Pixels.h"

// Empty when Actual and Expected have the same size and the same pixels within Region (the
// whole picture by default). Otherwise says how many pixels differ and their bounding box, and
// writes N-actual.bmp, N-expected.bmp and N-difference.bmp (the differing pixels red, the rest
// of Region faded, outside it grey) for the test's Nth failed comparison into its output folder:
// $TEST_OUTPUT_DIR (or test-output in the working folder), then Suite.Test.
std::string PictureMismatch(TBitmap& Actual, TBitmap& Expected,
                            std::optional<TRect> Region = std::nullopt);

// A copy of what the image shows now.
std::unique_ptr<TBitmap> Snapshot(TImage& Image);

// A part of a sprite: rows Top to Bottom - 1 and columns Left to Right - 1; -1 is the edge.
struct TPart {
  int Top = 0;
  int Bottom = -1;
  int Left = 0;
  int Right = -1;
};

// Empty when the board image shows the part of Sprite with its top-left corner at board point
// (X, Y) over Background drawn at (1, 1): a transparent sprite's transparent pixels must show
// the background.
std::string SpriteMismatch(TImage& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           TPart Part = {});

// Empty when the board region shows nothing but Background drawn at (1, 1).
std::string BackgroundMismatch(TImage& Board, TBitmap& Background, int X, int Y, int Width,
                               int Height);
