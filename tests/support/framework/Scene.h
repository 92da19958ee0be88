// Parts of wolf, goat and cabbage scenes that the framework's tests open or add.
#pragma once

#include <cstdint>

#include "Naklad.h"
#include "VKK.h"
#include "VKKBreh.h"
#include "VKKLodka.h"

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
