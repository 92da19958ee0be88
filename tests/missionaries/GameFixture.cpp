#include "GameFixture.h"

std::ostream& operator<<(std::ostream& Out, const TStav& S) {
  return Out << "left " << S.LavyM << "/" << S.LavyL << ", right " << S.PravyM << "/" << S.PravyL
             << ", boat " << S.LodkaM << "/" << S.LodkaL << " at (" << S.LodkaX << ", " << S.LodkaY
             << "), held by" << (S.LavyDrzi ? " left" : "") << (S.PravyDrzi ? " right" : "")
             << ", crossings " << S.Prevozov;
}

void TOpenGame::Nakresli() {
  TMisionari::Nakresli();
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
  auto R = std::make_unique<TOpenBreh>(320, 240, 0, 0, -40, -140, nullptr);
  auto B = std::make_unique<TOpenLodka>(150, 75, 2);
  auto L = std::make_unique<TOpenBreh>(160, 230, 7, 7, -80, 50, nullptr);
  Lavy = L.get();
  Pravy = R.get();
  Lodka = B.get();
  Hra = std::make_unique<TOpenGame>(std::move(L), std::move(R), std::move(B));
  Hra->PresunLodku(Lavy);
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
  Odchod->NastavLodku(nullptr);
  Prichod->Vylod();
  Hra->Nakresli();
}
