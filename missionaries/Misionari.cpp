/*
 * Plays crossings at once and keeps them as a history that can be walked both ways. Zaznamenaj
 * appends each crew word to FPrevozy; Spat takes the last one off and pushes it onto FZrusene,
 * from which Znovu sails it again. PresunLodku moors the boat at the new bank without releasing
 * the old one, so Spat and Znovu do that themselves, and only after boarding. Both tell the
 * departure and arrival banks apart by which one holds the boat, so just one may hold it when they
 * are called.
 */
#include "Misionari.h"

#include <string>

#include "SysUtils.h"

// Later tests overwrite earlier ones: with both banks outnumbered the right one is reported. Six
// is the whole company, three of each kind, so nobody may be missing from the right bank for
// success.
TVerdikt PosudBrehy(std::int32_t Lavy, std::int32_t Pravy) {
  TVerdikt Verdikt = TVerdikt::Pokracuje;
  if (JePresila(MisionariSlova(Lavy), LudozrutiSlova(Lavy))) {
    Verdikt = TVerdikt::PresilaVlavo;
  }
  if (JePresila(MisionariSlova(Pravy), LudozrutiSlova(Pravy))) {
    Verdikt = TVerdikt::PresilaVpravo;
  }
  if (PocetClenov(MisionariSlova(Pravy)) + PocetClenov(LudozrutiSlova(Pravy)) == 6) {
    Verdikt = TVerdikt::Uspech;
  }
  return Verdikt;
}

TMisionari::TMisionari(std::unique_ptr<TMisionariBreh> LavyBreh,
                       std::unique_ptr<TMisionariBreh> PravyBreh,
                       std::unique_ptr<TMisionariLodka> Lodka)
    : TVKK(std::move(LavyBreh), std::move(PravyBreh), std::move(Lodka)) {
  for (std::int32_t I = -2; I <= 2; ++I) {
    auto Karticka = std::make_unique<TBitmap>();
    Karticka->LoadFromResourceName(HInstance, "karticka" + std::to_string(I + 2));
    FKarticky[I + 2] = std::move(Karticka);
  }
}

TMisionari::~TMisionari() {
  for (auto& Karticka : FKarticky) {
    Karticka.reset();
  }
}

// A bank that is not one of this scene's two only lends its coordinates: the boat moves there
// without being moored.
void TMisionari::PresunLodku(TBreh* Breh) {
  DajLodku()->NastavPolohu(Breh->DajX(), Breh->DajY());
  if (auto* Misionarsky = dynamic_cast<TMisionariBreh*>(Breh)) {
    if (Breh == DajLavyBreh() || Breh == DajPravyBreh()) {
      Misionarsky->NastavLodku(DajLodku());
    }
  }
  Nakresli();
}

void TMisionari::Prevez(TBreh*, TBreh* Kam) {
  FZrusene.clear();
  Zaznamenaj(Kam);
}

void TMisionari::Zaznamenaj(TBreh* Kam) {
  PresunLodku(Kam);
  // After the last allowed crossing the game is finished, so no crossing follows it until an
  // undo; the history's one spare entry therefore always suffices.
  FPrevozy.at(FPocetPrevozov) = As<TMisionariLodka>(DajLodku())->DajPosadku();
  ++FPocetPrevozov;
  // The 20th crossing brings the count to 20 and play goes on; the 21st fills the last entry,
  // index 20, and finishes the game.
  if (FPocetPrevozov > kMaxPrevozov) {
    NastavKoniec(true);
  }
}

void TMisionari::Nakresli() {
  TVKK::Nakresli();
  if (FPlatno == nullptr) {
    return;
  }
  for (std::int32_t J = 0; J < FPocetPrevozov; ++J) {
    const std::int32_t Slovo = FPrevozy[J];
    // Two missionaries give 2 and the card at index 4, one of each gives 0 and index 2, two
    // cannibals give -2 and index 0.
    const std::int32_t D = PocetClenov(MisionariSlova(Slovo)) - PocetClenov(LudozrutiSlova(Slovo));
    const TRect Ram =
        TRect::At(MisionariRozlozenie::Karticka(J, DajVysku()), MisionariRozlozenie::kKarticka);
    FPlatno->Rectangle(Ram.X, Ram.Y, Ram.Right(), Ram.Bottom());
    FPlatno->Draw(Ram.X, Ram.Y, FKarticky.at(D + 2).get());
  }
}

std::int32_t TMisionari::Spat() {
  FVylodeni = 0;
  if (FPocetPrevozov <= 0) {
    return 0;
  }
  auto* Lavy = As<TMisionariBreh>(DajLavyBreh());
  auto* Pravy = As<TMisionariBreh>(DajPravyBreh());
  const bool PristalVlavo = Lavy->DajLodku() != nullptr;
  TMisionariBreh* Prichod = PristalVlavo ? Lavy : Pravy;
  TMisionariBreh* Odchod = PristalVlavo ? Pravy : Lavy;

  // Whoever boarded since the crossing goes ashore first, so that the boat takes back exactly
  // the recorded crew, which then stands on the arrival bank.
  const std::int32_t Vylodeni = Prichod->Vylod();
  FVylodeni = Prichod == Lavy ? -Vylodeni : Vylodeni;

  PresunLodku(Odchod);
  const std::int32_t Slovo = FPrevozy[FPocetPrevozov - 1];
  // The crew boards through Prichod, which still holds the boat although it is already moored at
  // Odchod. Letting go of the boat any earlier would make both calls do nothing.
  Prichod->NalodMisionara(MisionariSlova(Slovo));
  Prichod->NalodLudozruta(LudozrutiSlova(Slovo));
  Prichod->NastavLodku(nullptr);
  const std::int32_t Vratili = Odchod->Vylod();
  --FPocetPrevozov;
  FZrusene.push_back({Slovo, Vylodeni});
  // The crossing taken back may have been the one that finished the game.
  NastavKoniec(false);
  Nakresli();
  return Odchod == Lavy ? -Vratili : Vratili;
}

std::int32_t TMisionari::Znovu() {
  if (FZrusene.empty()) {
    return 0;
  }
  const TZrusenyPrevoz Prevoz = FZrusene.back();
  FZrusene.pop_back();
  auto* Lavy = As<TMisionariBreh>(DajLavyBreh());
  auto* Pravy = As<TMisionariBreh>(DajPravyBreh());
  TMisionariBreh* Odchod = Lavy->DajLodku() != nullptr ? Lavy : Pravy;
  TMisionariBreh* Prichod = Odchod == Lavy ? Pravy : Lavy;

  // The crossing's crew has stood on this bank since it came back: no crossing can have
  // carried anyone away since.
  Odchod->Vylod();
  Odchod->NalodMisionara(MisionariSlova(Prevoz.Posadka));
  Odchod->NalodLudozruta(LudozrutiSlova(Prevoz.Posadka));
  // Goes past Prevez, which would clear the crossings still waiting in FZrusene. The crew must
  // still be aboard here, because its word is read from the boat; unloading therefore follows.
  Zaznamenaj(Prichod);
  Odchod->NastavLodku(nullptr);
  const std::int32_t Prisli = Prichod->Vylod();
  FZnovuNalodeni = Prevoz.Vylodeni;
  Nakresli();
  return Prichod == Lavy ? -Prisli : Prisli;
}

// Only the first FPocetPrevozov entries are handed out: Spat lowers the count without erasing, so
// words of crossings taken back may remain behind them.
TMisionariPozicia TMisionari::DajPoziciu() const {
  auto* Lavy = As<TMisionariBreh>(DajLavyBreh());
  auto* Pravy = As<TMisionariBreh>(DajPravyBreh());
  return {Lavy->DajPosadku(),
          Pravy->DajPosadku(),
          As<TMisionariLodka>(DajLodku())->DajPosadku(),
          Lavy->DajLodku() != nullptr,
          JeKoniec(),
          {FPrevozy.begin(), FPrevozy.begin() + FPocetPrevozov}};
}
