// The missionaries' boat: carries missionaries and cannibals as two crew sets and draws them
// in its two seats.
//
// A crew set holds up to three members of one kind, numbered 1, 2, 3 and carried as the bit
// values 1, 2, 4; a crew word holds a missionaries set and a cannibals set (SlovoPosadky).
#pragma once

#include <cstdint>
#include <memory>

#include "Graphics.h"
#include "Lodka.h"

// The number of members in a crew set.
std::int32_t PocetClenov(std::int32_t Mnozina);
// The value of the lowest member of a non-empty crew set; 0 for an empty one.
std::int32_t NajnizsiClen(std::int32_t Mnozina);

// The crew word of a missionaries set and a cannibals set: missionaries in the second byte,
// cannibals in the lowest.
constexpr std::int32_t SlovoPosadky(std::int32_t Misionari, std::int32_t Ludozruti) {
  return Misionari * 256 + Ludozruti;
}
// The missionaries set and the cannibals set of a crew word that is not negative.
constexpr std::int32_t MisionariSlova(std::int32_t Slovo) {
  return Slovo / 256;
}
constexpr std::int32_t LudozrutiSlova(std::int32_t Slovo) {
  return Slovo % 256;
}

// Who a click on a seat of a boat carrying the crew word Posadka puts ashore, as a crew word; 0
// for nobody. Seat 1 (PrveSedadlo) holds the first cannibal aboard, seat 2 the first missionary,
// and a second one of the same kind sits at the other seat; with two aboard, the one drawn at
// the other seat stays, the lowest member of his kind.
std::int32_t Vystupujuci(std::int32_t Posadka, bool PrveSedadlo);

class TMisionariLodka : public TLodka {
 public:
  // Raises EResNotFound when a picture is missing; what was loaded is freed again.
  TMisionariLodka(std::int32_t X, std::int32_t Y, std::int32_t Kapacita);
  ~TMisionariLodka() override;

  std::int32_t Pocet() const;
  std::int32_t Prevaha() const;
  std::int32_t DajPosadku() const { return SlovoPosadky(FMisionari, FLudozruti); }

  // Add the members Kto while fewer than the capacity are aboard.
  void PridajMisionara(std::int32_t Kto);
  void PridajLudozruta(std::int32_t Kto);
  // Hand over everyone of one kind, leaving none of it aboard.
  std::int32_t VezmiMisionarov();
  std::int32_t VezmiLudozrutov();

  // The boat, then the first cannibal at seat 1 and the first missionary at seat 2, a second
  // one of the same kind at the other seat (the seats: MisionariRozlozenie).
  void Nakresli(TPlatno* Platno) override;

 protected:
  std::int32_t FLudozruti = 0;
  std::int32_t FMisionari = 0;
  std::int32_t FKapacita;
  std::unique_ptr<TBitmap> FObrLodka;
  std::unique_ptr<TBitmap> FObrMisionar;
  std::unique_ptr<TBitmap> FObrLudozrut;
};
