// The messages of the animated crossing as the board must show them.
#pragma once

#include <memory>
#include <vector>

#include "Graphics.h"

// Board with Texts written over it, one after the other, as the crossing writes its messages:
// pure red, 24 pixels high, no box, at (40, height - 36).
std::unique_ptr<TBitmap> WithMessages(TBitmap& Board, const std::vector<const char*>& Texts);
