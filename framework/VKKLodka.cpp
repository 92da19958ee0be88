/*
 * One pointer holds the whole cargo state: null means an empty boat, so boarding and drawing test
 * it and unloading resets it.
 */
#include "VKKLodka.h"

#include "Platno.h"
#include "VKKRozlozenie.h"

void TVKKLodka::PridajNaklad(TNaklad* Naklad) {
  if (FNaklad == nullptr) {
    FNaklad = Naklad;
  }
}

TNaklad* TVKKLodka::VezmiNaklad() {
  TNaklad* Naklad = FNaklad;
  FNaklad = nullptr;
  return Naklad;
}

void TVKKLodka::Nakresli(TPlatno* Platno) {
  Platno->DajPlatno()->Draw(DajX(), DajY(), FObrazok.get());
  if (FNaklad != nullptr) {
    const TPoint Miesto = TPoint{DajX(), DajY()} + VKKRozlozenie::kNakladVLodke;
    FNaklad->Nakresli(Platno, Miesto.X, Miesto.Y);
  }
}
