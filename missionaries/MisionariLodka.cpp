/*
 * Works on crew sets as sums of 1, 2 and 4, settles who leaves a clicked seat, and keeps the
 * boat's two sets. Boarding adds to a set, the Vezmi calls empty it, and drawing reads both.
 * Vystupujuci assumes the seating that Nakresli draws, so the two must change together.
 */
#include "MisionariLodka.h"

#include <bit>

#include "MisionariRozlozenie.h"
#include "Platno.h"

std::int32_t PocetClenov(std::int32_t Mnozina) {
  return Mnozina > 0 ? std::popcount(static_cast<std::uint32_t>(Mnozina)) : 0;
}

std::int32_t NajnizsiClen(std::int32_t Mnozina) {
  // Zero would halve to zero for ever, so it must not reach the loop; 6 halves once to the odd 3
  // and gives 2.
  if (Mnozina <= 0) {
    return 0;
  }
  std::int32_t Sonda = 1;
  while (Mnozina % 2 == 0) {
    Mnozina /= 2;
    Sonda *= 2;
  }
  return Sonda;
}

std::int32_t Vystupujuci(std::int32_t Posadka, bool PrveSedadlo) {
  const std::int32_t Misionari = MisionariSlova(Posadka);
  const std::int32_t Ludozruti = LudozrutiSlova(Posadka);
  const std::int32_t Prevaha = PocetClenov(Misionari) - PocetClenov(Ludozruti);
  if (PocetClenov(Misionari) + PocetClenov(Ludozruti) > 1) {
    // One of each has Prevaha 0: seat 1 keeps the missionary and lands the cannibal, seat 2 the
    // reverse. Two of a kind keep the lowest from either seat, so 0x0300 lands 0x0200.
    const bool ZostavaMisionar = PrveSedadlo ? Prevaha >= 0 : Prevaha > 0;
    const std::int32_t Zostava =
        ZostavaMisionar ? SlovoPosadky(NajnizsiClen(Misionari), 0) : NajnizsiClen(Ludozruti);
    return Posadka - Zostava;
  }
  // A single cannibal answers to seat 1 and a single missionary to seat 2; an empty boat has
  // Prevaha 0 and fits neither.
  if ((PrveSedadlo && Prevaha < 0) || (!PrveSedadlo && Prevaha > 0)) {
    return Posadka;
  }
  return 0;
}

TMisionariLodka::TMisionariLodka(std::int32_t X, std::int32_t Y, std::int32_t Kapacita)
    : TLodka(X, Y), FKapacita(Kapacita) {
  FObrLodka = LoadTransparentBitmap(HInstance, "lodka");
  FObrMisionar = LoadTransparentBitmap(HInstance, "misionar");
  FObrLudozrut = LoadTransparentBitmap(HInstance, "ludozrut");
}

TMisionariLodka::~TMisionariLodka() {
  FObrLodka.reset();
  FObrMisionar.reset();
  FObrLudozrut.reset();
}

std::int32_t TMisionariLodka::Pocet() const {
  return PocetClenov(FMisionari) + PocetClenov(FLudozruti);
}

std::int32_t TMisionariLodka::Prevaha() const {
  return PocetClenov(FMisionari) - PocetClenov(FLudozruti);
}

void TMisionariLodka::PridajMisionara(std::int32_t Kto) {
  if (Pocet() < FKapacita) {
    // Addition acts as set union only while Kto is not aboard yet: 1 added to a set of 1 would
    // read as member 2.
    FMisionari += Kto;
  }
}

void TMisionariLodka::PridajLudozruta(std::int32_t Kto) {
  if (Pocet() < FKapacita) {
    FLudozruti += Kto;
  }
}

std::int32_t TMisionariLodka::VezmiMisionarov() {
  std::int32_t Kto = FMisionari;
  FMisionari = 0;
  return Kto;
}

std::int32_t TMisionariLodka::VezmiLudozrutov() {
  std::int32_t Kto = FLudozruti;
  FLudozruti = 0;
  return Kto;
}

void TMisionariLodka::Nakresli(TPlatno* Platno) {
  using MisionariRozlozenie::kSedadlo1;
  using MisionariRozlozenie::kSedadlo2;
  TCanvas* Plocha = Platno->DajPlatno();
  const TPoint Bod{DajX(), DajY()};
  Plocha->Draw(Bod.X, Bod.Y, FObrLodka.get());
  bool Prvy = true;
  // Rising values give the lowest member the first seat of his kind.
  for (std::int32_t Clen = 1; Clen <= 4; Clen *= 2) {
    if ((FLudozruti & Clen) != 0) {
      const TPoint Kde = Bod + (Prvy ? kSedadlo1 : kSedadlo2);
      Plocha->Draw(Kde.X, Kde.Y, FObrLudozrut.get());
      Prvy = false;
    }
  }
  Prvy = true;
  for (std::int32_t Clen = 1; Clen <= 4; Clen *= 2) {
    if ((FMisionari & Clen) != 0) {
      const TPoint Kde = Bod + (Prvy ? kSedadlo2 : kSedadlo1);
      Plocha->Draw(Kde.X, Kde.Y, FObrMisionar.get());
      Prvy = false;
    }
  }
}
