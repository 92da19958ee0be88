/*
 * Keeps a bank's cargo in one slot per kind and passes pieces to and from the moored boat by
 * moving pointers, freeing none. Nalod and Vylod do nothing while no boat is moored. Zozer applies
 * the rule in Zozratie to the slots and empties that of the eaten piece.
 */
#include "VKKBreh.h"

#include "SysUtils.h"
#include "VKKLodka.h"
#include "VKKRozlozenie.h"

TVKKBreh::TVKKBreh(std::int32_t X, std::int32_t Y, std::int32_t Dx, std::int32_t Dy,
                   const std::vector<TNaklad*>& Naklad)
    : TBreh(X, Y), FDx(Dx), FDy(Dy) {
  for (TNaklad* Kus : Naklad) {
    Uloz(Kus);
  }
}

void TVKKBreh::Nalod(TNaklad* Naklad) {
  if (FLodka == nullptr || Naklad == nullptr) {
    return;
  }
  auto* Lodka = As<TVKKLodka>(FLodka);
  if (Lodka->DajNaklad() != nullptr) {
    return;
  }
  // A piece that is in no slot of this bank matches nothing, so bank and boat stay as they are.
  for (TNaklad** Miesto : {&FVlk, &FKoza, &FKapusta}) {
    if (*Miesto == Naklad) {
      *Miesto = nullptr;
      Lodka->PridajNaklad(Naklad);
      return;
    }
  }
}

void TVKKBreh::Vylod() {
  if (FLodka == nullptr) {
    return;
  }
  Uloz(As<TVKKLodka>(FLodka)->VezmiNaklad());
}

// Null fails each cast and changes no slot; a second piece of a kind replaces the first.
void TVKKBreh::Uloz(TNaklad* Naklad) {
  if (dynamic_cast<TVlk*>(Naklad) != nullptr) {
    FVlk = Naklad;
  }
  if (dynamic_cast<TKoza*>(Naklad) != nullptr) {
    FKoza = Naklad;
  }
  if (dynamic_cast<TKapusta*>(Naklad) != nullptr) {
    FKapusta = Naklad;
  }
}

// All three together give 0, as do wolf and cabbage without the goat.
std::int32_t Zozratie(bool Vlk, bool Koza, bool Kapusta) {
  if (!Vlk && Koza && Kapusta) {
    return TVKKBreh::kKozaZozralaKapustu;
  }
  if (Vlk && Koza && !Kapusta) {
    return TVKKBreh::kVlkZozralKozu;
  }
  return 0;
}

std::int32_t TVKKBreh::Zozer() {
  const std::int32_t Vysledok = Zozratie(FVlk != nullptr, FKoza != nullptr, FKapusta != nullptr);
  if (Vysledok == kKozaZozralaKapustu) {
    FKapusta = nullptr;
  }
  if (Vysledok == kVlkZozralKozu) {
    FKoza = nullptr;
  }
  return Vysledok;
}

bool TVKKBreh::Kompletny() const {
  return FVlk != nullptr && FKoza != nullptr && FKapusta != nullptr;
}

void TVKKBreh::Nakresli(TPlatno* Platno) {
  if (FLodka != nullptr) {
    FLodka->Nakresli(Platno);
  }
  TNaklad* const Kusy[] = {FVlk, FKoza, FKapusta};
  for (std::size_t I = 0; I < VKKRozlozenie::kMiesta.size(); ++I) {
    if (Kusy[I] != nullptr) {
      const TPoint Posun = VKKRozlozenie::kMiesta[I].Posun;
      Kusy[I]->Nakresli(Platno, FX + FDx + Posun.X, FY + FDy + Posun.Y);
    }
  }
}
