// The boat of the wolf, goat and cabbage variant: carries at most one piece of cargo and
// draws it above its own picture, which it owns. The cargo is not owned.
#pragma once

#include <cstdint>
#include <memory>

#include "Graphics.h"
#include "Lodka.h"
#include "Naklad.h"

class TVKKLodka : public TLodka {
 public:
  TVKKLodka(std::int32_t X, std::int32_t Y, std::unique_ptr<TGraphic> Obrazok)
      : TLodka(X, Y), FObrazok(std::move(Obrazok)) {}

  TNaklad* DajNaklad() const { return FNaklad; }
  // Takes Naklad aboard while the boat is empty; a loaded boat refuses it.
  void PridajNaklad(TNaklad* Naklad);
  // Hands over the cargo aboard, nil when there is none, and leaves the boat empty.
  TNaklad* VezmiNaklad();

  // The picture at the rounded position, the cargo VKKRozlozenie::kNakladVLodke from it.
  void Nakresli(TPlatno* Platno) override;

 protected:
  TNaklad* FNaklad = nullptr;  // not owned
  std::unique_ptr<TGraphic> FObrazok;
};
