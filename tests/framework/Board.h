// What the framework's tests share: main windows with the board image, with and without
// timers, and pieces of a wolf, goat and cabbage game.
#pragma once

#include <cstdint>

#include "Naklad.h"
#include "Pictures.h"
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
