/*
 * Keeps the missionaries and the cannibals of one bank as two sets of the members 1, 2 and 4, and
 * moves them to and from the moored boat. A full set is 7 and an empty one 0. Nalod serves both
 * kinds of boarding, Vylod brings everyone back, and both do nothing while FLodka is null.
 */
#include "MisionariBreh.h"

#include "MisionariRozlozenie.h"
#include "Platno.h"
#include "SysUtils.h"

TMisionariBreh::TMisionariBreh(std::int32_t X, std::int32_t Y, std::int32_t Misionari,
                               std::int32_t Ludozruti, std::int32_t Dx, std::int32_t Dy,
                               TLodka* Lodka)
    : TBreh(X, Y), FMisionari(Misionari), FLudozruti(Ludozruti), FDx(Dx), FDy(Dy), FLodka(Lodka) {
  FObrMisionar = LoadTransparentBitmap(HInstance, "misionar");
  FObrLudozrut = LoadTransparentBitmap(HInstance, "ludozrut");
}

TMisionariBreh::~TMisionariBreh() = default;

TMisionariLodka* TMisionariBreh::Lodka() const {
  return As<TMisionariLodka>(FLodka);
}

void TMisionariBreh::NalodMisionara(std::int32_t Kto) {
  Nalod(FMisionari, &TMisionariLodka::PridajMisionara, Kto);
}

void TMisionariBreh::NalodLudozruta(std::int32_t Kto) {
  Nalod(FLudozruti, &TMisionariLodka::PridajLudozruta, Kto);
}

void TMisionariBreh::Nalod(std::int32_t& Mnozina, void (TMisionariLodka::*Pridaj)(std::int32_t),
                           std::int32_t Kto) {
  TMisionariLodka* Lodka = this->Lodka();
  if (Lodka == nullptr || Lodka->Pocet() >= MisionariRozlozenie::kKapacita || Mnozina <= 0) {
    return;
  }
  // A negative Kto asks for whichever member is lowest in the set.
  if (Kto < 0) {
    Kto = NajnizsiClen(Mnozina);
  }
  // A boat at its capacity refuses; the figures then stay on the bank.
  const std::int32_t Predtym = Lodka->DajPosadku();
  (Lodka->*Pridaj)(Kto);
  // Subtracting removes members only if Kto is part of Mnozina: 7 - 2 leaves 5, the members 1 and
  // 4.
  if (Lodka->DajPosadku() != Predtym) {
    Mnozina -= Kto;
  }
}

std::int32_t TMisionariBreh::Vylod() {
  TMisionariLodka* Lodka = this->Lodka();
  if (Lodka == nullptr) {
    return 0;
  }
  std::int32_t Misionari = Lodka->VezmiMisionarov();
  std::int32_t Ludozruti = Lodka->VezmiLudozrutov();
  // Adding joins the sets correctly because a member is either ashore or aboard, not both.
  FMisionari += Misionari;
  FLudozruti += Ludozruti;
  return SlovoPosadky(Misionari, Ludozruti);
}

// A bank without missionaries is not outnumbered: the sets 1 and 6 give true, 0 and 7 give false.
bool JePresila(std::int32_t Misionari, std::int32_t Ludozruti) {
  return PocetClenov(Ludozruti) > PocetClenov(Misionari) && Misionari != 0;
}

bool TMisionariBreh::Presila() const {
  return JePresila(FMisionari, FLudozruti);
}

void TMisionariBreh::Nakresli(TPlatno* Platno) {
  TCanvas* Plocha = Platno->DajPlatno();
  const TPoint Bod{DajX(), DajY()};
  const TPoint Posun{FDx, FDy};
  std::int32_t K = 1;
  // K counts places, not figures, so those who stay keep their spots: the set 5 is drawn at places
  // 1 and 3.
  for (std::int32_t Clen = 1; Clen <= 4; Clen *= 2, ++K) {
    if ((FMisionari & Clen) != 0) {
      const TPoint Kde = MisionariRozlozenie::Misionar(Bod, Posun, K);
      Plocha->Draw(Kde.X, Kde.Y, FObrMisionar.get());
    }
  }
  K = 1;
  for (std::int32_t Clen = 1; Clen <= 4; Clen *= 2, ++K) {
    if ((FLudozruti & Clen) != 0) {
      const TPoint Kde = MisionariRozlozenie::Ludozrut(Bod, Posun, K);
      Plocha->Draw(Kde.X, Kde.Y, FObrLudozrut.get());
    }
  }
}
