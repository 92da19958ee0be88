/*
 * Builds a missionaries game from the opened bank and boat types and lets tests read its whole
 * state as one TStav value. A snapshot comes either from Stav on request or from TOpenGame, which
 * adds one to Kresby at every repaint. Both list the fields in TStav's order, which the aggregate
 * initialisation depends on.
 */
#include "GameFixture.h"

std::ostream& operator<<(std::ostream& Out, const TStav& S) {
  return Out << "left " << S.LavyM << "/" << S.LavyL << ", right " << S.PravyM << "/" << S.PravyL
             << ", boat " << S.LodkaM << "/" << S.LodkaL << " at (" << S.LodkaX << ", " << S.LodkaY
             << "), held by" << (S.LavyDrzi ? " left" : "") << (S.PravyDrzi ? " right" : "")
             << ", crossings " << S.Prevozov;
}

void TOpenGame::Nakresli() {
  TMisionari::Nakresli();
  // The casts hold because SetUp passes TOpenBreh and TOpenLodka to PostavHru.
  auto* L = static_cast<TOpenBreh*>(DajLavyBreh());
  auto* R = static_cast<TOpenBreh*>(DajPravyBreh());
  auto* B = static_cast<TOpenLodka*>(DajLodku());
  Kresby.push_back({L->FMisionari, L->FLudozruti, R->FMisionari, R->FLudozruti, B->FMisionari,
                    B->FLudozruti, B->DajX(), B->DajY(), L->DajLodku() != nullptr,
                    R->DajLodku() != nullptr, FPocetPrevozov});
}

void GameTest::SetUp() {
  Application.InitializeHeadless();
  Application.CreateForm(Form);
  Hra = PostavHru<TOpenGame, TOpenBreh, TOpenLodka>();
  Lavy = static_cast<TOpenBreh*>(Hra->DajLavyBreh());
  Pravy = static_cast<TOpenBreh*>(Hra->DajPravyBreh());
  Lodka = static_cast<TOpenLodka*>(Hra->DajLodku());
  // Repaints made while the game was being built are dropped, so Kresby starts with the test's
  // own.
  Hra->Kresby.clear();
  Pozadie.LoadFromResourceName(HInstance, "pozadie");
}

void GameTest::TearDown() {
  Hra.reset();
  Application.InitializeHeadless();
}

TStav GameTest::Stav() const {
  return {Lavy->FMisionari,
          Lavy->FLudozruti,
          Pravy->FMisionari,
          Pravy->FLudozruti,
          Lodka->FMisionari,
          Lodka->FLudozruti,
          Lodka->DajX(),
          Lodka->DajY(),
          Lavy->DajLodku() != nullptr,
          Pravy->DajLodku() != nullptr,
          Hra->DajPocetPrevozov()};
}

void GameTest::Prevez(bool ZLava) {
  TOpenBreh* Odchod = ZLava ? Lavy : Pravy;
  TOpenBreh* Prichod = ZLava ? Pravy : Lavy;
  Hra->Prevez(Odchod, Prichod);
  // The departing bank gives up the boat only after the crossing, and the repaint comes last, so
  // the final entry of Kresby shows the crew already unloaded.
  Odchod->NastavLodku(nullptr);
  Prichod->Vylod();
  Hra->Nakresli();
}
