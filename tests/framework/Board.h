// What the framework's tests share: main windows with the board image, with and without
// timers, the pieces of a wolf, goat and cabbage game, and board pictures to compare.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"
#include "Naklad.h"
#include "TestForm.h"
#include "VKK.h"
#include "VKKBreh.h"
#include "VKKLodka.h"

// The 640 x 480 board image at (-1, -1), then two timers.
struct TBoardWindow : TTestForm {
  explicit TBoardWindow(TComponent* Owner);
  TImage* Board() { return Images["Image1"]; }
  TTimer* Timer() { return Timers["Timer1"]; }
  TTimer* SecondTimer() { return Timers["Timer2"]; }
};

// The board image and no timer.
struct TTimerlessWindow : TTestForm {
  explicit TTimerlessWindow(TComponent* Owner);
  TImage* Board() { return Images["Image1"]; }
};

// A piece of none of the three kinds.
struct TKamen : TNaklad {
  TKamen() : TNaklad("kotva") {}
};

// A boat that shows its step, with the LODKA picture.
struct TExposedLodka : TVKKLodka {
  using TLodka::FDx;
  TExposedLodka(std::int32_t X, std::int32_t Y);
};

// A scene that counts its repaints.
struct TCountingScene : TVKK {
  using TVKK::TVKK;
  void Nakresli() override {
    ++Repaints;
    TVKK::Nakresli();
  }
  int Repaints = 0;
};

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
