// A bank of the missionaries game: the figures standing on it, drawn in fixed places beside
// its mooring point, and the boat moored at it.
#pragma once

#include <cstdint>
#include <memory>

#include "Breh.h"
#include "Graphics.h"
#include "MisionariLodka.h"

// True when the cannibals Ludozruti outnumber the missionaries Misionari, at least one of whom
// is there (crew sets): the rule that judges a bank.
bool JePresila(std::int32_t Misionari, std::int32_t Ludozruti);

class TMisionariBreh : public TBreh {
 public:
  // Raises EResNotFound when a picture is missing; what was loaded is freed again.
  TMisionariBreh(std::int32_t X, std::int32_t Y, std::int32_t Misionari, std::int32_t Ludozruti,
                 std::int32_t Dx, std::int32_t Dy, TLodka* Lodka);
  ~TMisionariBreh() override;

  void NastavLodku(TLodka* Lodka) { FLodka = Lodka; }
  TLodka* DajLodku() const { return FLodka; }
  std::int32_t PocetMisionarov() const { return PocetClenov(FMisionari); }
  std::int32_t PocetLudozrutov() const { return PocetClenov(FLudozruti); }
  // The crew word of the figures standing here.
  std::int32_t DajPosadku() const { return SlovoPosadky(FMisionari, FLudozruti); }

  // Board the members Kto into the moored boat while it holds fewer than two; a negative Kto
  // stands for the lowest member of that kind on this bank. A refused boarding changes
  // nothing.
  void NalodMisionara(std::int32_t Kto);
  void NalodLudozruta(std::int32_t Kto);
  // Puts everyone aboard the moored boat ashore here; returns their crew word, 0 for nobody.
  std::int32_t Vylod();
  // True when cannibals outnumber the missionaries standing here, at least one of whom is here.
  bool Presila() const;

  // Missionary k and cannibal k in their places beside (X + Dx, Y + Dy), as the layout gives
  // them (MisionariRozlozenie::Misionar, Ludozrut); absent members leave gaps.
  void Nakresli(TPlatno* Platno) override;

 protected:
  std::int32_t FMisionari;
  std::int32_t FLudozruti;
  std::int32_t FDx;
  std::int32_t FDy;
  TLodka* FLodka;  // the moored boat, always a TMisionariLodka; not owned
  std::unique_ptr<TBitmap> FObrMisionar;
  std::unique_ptr<TBitmap> FObrLudozrut;

 private:
  TMisionariLodka* Lodka() const;
  // Boards the members Kto of the crew set Mnozina of this bank through the boat's Pridaj.
  void Nalod(std::int32_t& Mnozina, void (TMisionariLodka::*Pridaj)(std::int32_t),
             std::int32_t Kto);
};
