#include "VKKLodka.h"

#include "Platno.h"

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
    FNaklad->Nakresli(Platno, DajX() - 8, DajY() - 12);
  }
}
