// Crew sets, the boat's and the banks' boarding and unloading, outnumbering, and how banks and
// boat draw their figures.
#include "GameFixture.h"
#include "MisionariRozlozenie.h"
#include "Pictures.h"

namespace {

TEST(CrewSet, CountsAndFindsTheLowestMember) {
  struct Case {
    std::int32_t Set, Count, Lowest;
  };
  const Case Cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {4, 1, 4},
                        {3, 2, 1}, {5, 2, 1}, {6, 2, 2}, {7, 3, 1}};
  for (const Case& C : Cases) {
    EXPECT_EQ(PocetClenov(C.Set), C.Count) << C.Set;
    EXPECT_EQ(NajnizsiClen(C.Set), C.Lowest) << C.Set;
  }
}

TEST_F(GameTest, BoatCountsItsLoad) {
  struct Case {
    std::int32_t M, L, Pocet, Prevaha, Posadka;
  };
  const Case Cases[] = {{0, 0, 0, 0, 0},  {5, 0, 2, 2, 1280}, {1, 1, 2, 0, 257},
                        {0, 2, 1, -1, 2}, {4, 0, 1, 1, 1024}, {0, 5, 2, -2, 5}};
  for (const Case& C : Cases) {
    Lodka->FMisionari = C.M;
    Lodka->FLudozruti = C.L;
    EXPECT_EQ(Lodka->Pocet(), C.Pocet) << C.M << "/" << C.L;
    EXPECT_EQ(Lodka->Prevaha(), C.Prevaha) << C.M << "/" << C.L;
    EXPECT_EQ(Lodka->DajPosadku(), C.Posadka) << C.M << "/" << C.L;
  }
}

TEST_F(GameTest, BoatAddsOnlyBelowItsCapacityAndAddsASetOfTwoAtOnce) {
  Lodka->PridajLudozruta(3);
  EXPECT_EQ(Lodka->Pocet(), 2);
  Lodka->PridajMisionara(1);
  EXPECT_EQ(Lodka->FMisionari, 0);
  EXPECT_EQ(Lodka->VezmiLudozrutov(), 3);
  EXPECT_EQ(Lodka->VezmiMisionarov(), 0);
  EXPECT_EQ(Lodka->Pocet(), 0);
}

TEST_F(GameTest, BoardingObeysItsLimits) {
  struct Case {
    const char* What;
    bool Moored;
    std::int32_t BankM, BankL, BoatM, BoatL;
    bool Missionary;
    std::int32_t Kto;
    std::int32_t WantBankM, WantBankL, WantBoatM, WantBoatL;
  };
  const Case Cases[] = {
      {"no boat moored", false, 7, 7, 0, 0, true, 1, 7, 7, 0, 0},
      {"two aboard", true, 7, 7, 1, 1, false, 4, 7, 7, 1, 1},
      {"no missionary on the bank", true, 0, 7, 0, 0, true, 2, 0, 7, 0, 0},
      {"one of two missionaries", true, 5, 0, 0, 0, true, 4, 1, 0, 4, 0},
      {"the lowest missionary", true, 6, 0, 0, 0, true, -1, 4, 0, 2, 0},
      {"the lowest cannibal", true, 0, 5, 2, 0, false, -1, 0, 4, 2, 1},
      {"two cannibals at once", true, 0, 3, 0, 0, false, 3, 0, 0, 0, 3},
      {"nobody", true, 7, 7, 0, 0, true, 0, 7, 7, 0, 0},
  };
  for (const Case& C : Cases) {
    Lavy->NastavLodku(C.Moored ? Lodka : nullptr);
    Lavy->FMisionari = C.BankM;
    Lavy->FLudozruti = C.BankL;
    Lodka->FMisionari = C.BoatM;
    Lodka->FLudozruti = C.BoatL;
    if (C.Missionary) {
      Lavy->NalodMisionara(C.Kto);
    } else {
      Lavy->NalodLudozruta(C.Kto);
    }
    EXPECT_EQ(
        (std::vector{Lavy->FMisionari, Lavy->FLudozruti, Lodka->FMisionari, Lodka->FLudozruti}),
        (std::vector{C.WantBankM, C.WantBankL, C.WantBoatM, C.WantBoatL}))
        << C.What;
  }
}

TEST_F(GameTest, BoardingOneAtATimeTakesTwoAndTheThirdStays) {
  for (int I = 0; I < 3; ++I) {
    Lavy->NalodMisionara(-1);
  }
  EXPECT_EQ(Lavy->FMisionari, 4);
  EXPECT_EQ(Lodka->FMisionari, 3);
}

TEST_F(GameTest, BoatAtItsCapacityRefusesAndTheFigureStaysOnTheBank) {
  auto Small = std::make_unique<TOpenLodka>(0, 0, 1);
  Lavy->NastavLodku(Small.get());
  Lavy->NalodMisionara(1);
  Lavy->NalodMisionara(2);  // the bank's limit of two lets it through, the boat's does not
  EXPECT_EQ(Small->FMisionari, 1);
  EXPECT_EQ(Lavy->FMisionari, 6);
  Lavy->NastavLodku(Lodka);
}

TEST_F(GameTest, UnloadingPutsEveryoneAshoreAndReturnsTheirCrewWord) {
  Lavy->FMisionari = 5;
  Lavy->FLudozruti = 6;
  Lodka->FMisionari = 2;
  Lodka->FLudozruti = 1;
  EXPECT_EQ(Lavy->Vylod(), 513);
  EXPECT_EQ(Lavy->FMisionari, 7);
  EXPECT_EQ(Lavy->FLudozruti, 7);
  EXPECT_EQ(Lodka->Pocet(), 0);
  EXPECT_EQ(Lavy->Vylod(), 0);
  EXPECT_EQ(Lavy->DajLodku(), Lodka) << "the boat stays moored";
  Lodka->FMisionari = 1;
  EXPECT_EQ(Pravy->Vylod(), 0) << "no boat moored on the right";
  EXPECT_EQ(Lodka->FMisionari, 1);
}

TEST_F(GameTest, OutnumberingNeedsAMissionaryOnTheBank) {
  struct Case {
    std::int32_t M, L;
    bool Presila;
  };
  const Case Cases[] = {{1, 3, true},  {3, 7, true},  {0, 7, false},
                        {3, 3, false}, {7, 0, false}, {4, 1, false}};
  for (const Case& C : Cases) {
    Pravy->FMisionari = C.M;
    Pravy->FLudozruti = C.L;
    EXPECT_EQ(Pravy->Presila(), C.Presila) << C.M << "/" << C.L;
  }
}

TEST_F(GameTest, BankDrawsEachFigureInItsOwnPlaceLeavingGapsForAbsentOnes) {
  using namespace MisionariRozlozenie;
  auto ObrMisionar = LoadTransparentBitmap(HInstance, "misionar");
  auto ObrLudozrut = LoadTransparentBitmap(HInstance, "ludozrut");
  TImage& Board = *Form->Board();

  Lavy->FMisionari = 4;
  Lavy->FLudozruti = 2;
  Pravy->FMisionari = 0;
  Pravy->FLudozruti = 0;
  Hra->Nakresli();
  const TPoint M3 = Misionar(kLavyBreh, kLavyPosun, 3), L2 = Ludozrut(kLavyBreh, kLavyPosun, 2);
  const TPoint M1 = Misionar(kLavyBreh, kLavyPosun, 1), L1 = Ludozrut(kLavyBreh, kLavyPosun, 1);
  EXPECT_EQ(SpriteMismatch(Board, *ObrMisionar, Pozadie, M3.X, M3.Y), "");
  EXPECT_EQ(SpriteMismatch(Board, *ObrLudozrut, Pozadie, L2.X, L2.Y), "");
  EXPECT_EQ(BackgroundMismatch(Board, Pozadie, M1.X, M1.Y, 39, 40), "") << "missionary 1's gap";
  EXPECT_EQ(BackgroundMismatch(Board, Pozadie, L1.X, L1.Y, 30, 75), "") << "cannibal 1's gap";
  EXPECT_EQ(BackgroundMismatch(Board, Pozadie, 300, 90, 200, 130), "") << "an empty bank";
}

TEST_F(GameTest, BoatDrawsItsPassengersInTheirSeats) {
  using namespace MisionariRozlozenie;
  auto ObrMisionar = LoadTransparentBitmap(HInstance, "misionar");
  auto ObrLudozrut = LoadTransparentBitmap(HInstance, "ludozrut");
  auto Obrazok = LoadTransparentBitmap(HInstance, "lodka");
  enum TSeat { Empty, Missionary, Cannibal };
  struct Case {
    std::int32_t M, L;
    TSeat Seat1, Seat2;
  };
  const Case Cases[] = {{0, 0, Empty, Empty},       {0, 2, Cannibal, Empty},
                        {4, 0, Empty, Missionary},  {1, 1, Cannibal, Missionary},
                        {0, 5, Cannibal, Cannibal}, {5, 0, Missionary, Missionary}};
  TImage& Board = *Form->Board();
  Lavy->FMisionari = Lavy->FLudozruti = 0;  // keep the bank's figures out of the seats' rows
  const int X = kLavyBreh.X, Y = kLavyBreh.Y;
  for (const Case& C : Cases) {
    Lodka->FMisionari = C.M;
    Lodka->FLudozruti = C.L;
    Hra->Nakresli();
    EXPECT_EQ(SpriteMismatch(Board, *Obrazok, Pozadie, X, Y, {.Top = 29}), "") << C.M << "/" << C.L;
    int SeatX[] = {X + kSedadlo1.X, X + kSedadlo2.X};
    TSeat Seats[] = {C.Seat1, C.Seat2};
    for (int S = 0; S < 2; ++S) {
      // The rows above the boat show the figure in that seat, or the river. Two missionaries
      // overlap by nine columns, so seat 2 is judged right of that.
      const int Skip = S == 1 ? 9 : 0;
      std::string Mismatch =
          Seats[S] == Empty
              ? BackgroundMismatch(Board, Pozadie, SeatX[S] + Skip, Y + kSedadlo1.Y, 30 - Skip, 48)
              : SpriteMismatch(Board, Seats[S] == Cannibal ? *ObrLudozrut : *ObrMisionar, Pozadie,
                               SeatX[S], Y + kSedadlo1.Y,
                               {.Top = 0, .Bottom = 48, .Left = Skip, .Right = 30});
      EXPECT_EQ(Mismatch, "") << "seat " << S + 1 << " with " << C.M << "/" << C.L;
    }
  }
}

}  // namespace
