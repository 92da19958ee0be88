// Board pictures to compare: copies of what an image shows, the messages as the animated
// crossing writes them, and pixel-exact comparison.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Graphics.h"

// A bitmap loaded from the program's resources, transparent, as the pieces draw it.
std::unique_ptr<TBitmap> Picture(const char* Name);
// A copy of what the image shows now.
std::unique_ptr<TBitmap> Snapshot(TImage& Image);
// Board with Texts written over it, one after the other, as the crossing writes its messages:
// pure red, 24 pixels high, no box, at (40, height - 36).
std::unique_ptr<TBitmap> WithMessages(TBitmap& Board, const std::vector<const char*>& Texts);
// Empty when both pictures are equal on rows First to Last - 1 (all rows by default);
// otherwise the first pixel that differs.
std::string Mismatch(TBitmap& Actual, TBitmap& Expected, int First = 0, int Last = -1);
