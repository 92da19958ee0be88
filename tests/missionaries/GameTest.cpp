// The missionaries game: mooring, crossings and their history strip, and undo.
#include "GameFixture.h"
#include "MisionariRozlozenie.h"
#include "Pictures.h"

namespace {

constexpr TStav kStart{7, 7, 0, 0, 0, 0, 160, 230, true, false, 0};

TEST_F(GameTest, MooringAtTheOtherBankLeavesTheFirstOneHoldingTheBoat) {
  Hra->PresunLodku(Pravy);
  EXPECT_EQ(Stav(), (TStav{7, 7, 0, 0, 0, 0, 320, 240, true, true, 0}));
  Hra->PresunLodku(Pravy);
  EXPECT_EQ(Hra->Kresby.size(), 2u) << "each mooring repaints";
}

TEST_F(GameTest, ACrossingAndItsUndoStepByStep) {
  Lavy->NalodLudozruta(1);
  Lavy->NalodLudozruta(2);
  EXPECT_EQ(Stav(), (TStav{7, 4, 0, 0, 0, 3, 160, 230, true, false, 0}));

  Hra->Prevez(Lavy, Pravy);
  ASSERT_EQ(Hra->Kresby.size(), 1u);
  EXPECT_EQ(Hra->Kresby[0], (TStav{7, 4, 0, 0, 0, 3, 320, 240, true, true, 0}))
      << "drawn at the far bank before the crossing is recorded";
  EXPECT_EQ(Stav(), (TStav{7, 4, 0, 0, 0, 3, 320, 240, true, true, 1}));
  EXPECT_EQ(Hra->FPrevozy[0], 3);

  Lavy->NastavLodku(nullptr);
  EXPECT_EQ(Pravy->Vylod(), 3);
  Hra->Kresby.clear();

  EXPECT_EQ(Hra->Spat(), -3);
  ASSERT_EQ(Hra->Kresby.size(), 2u) << "undo draws twice";
  EXPECT_EQ(Hra->Kresby[0], (TStav{7, 4, 0, 3, 0, 0, 160, 230, true, true, 1}))
      << "the empty boat back at the left bank, the crew still on the right one";
  EXPECT_EQ(Hra->Kresby[1], kStart);
  EXPECT_EQ(Stav(), kStart);
  EXPECT_FALSE(Hra->JeKoniec());
}

TEST_F(GameTest, UndoWithNothingRecordedChangesAndDrawsNothing) {
  Lavy->NalodMisionara(1);
  TStav Before = Stav();
  EXPECT_EQ(Hra->Spat(), 0);
  EXPECT_EQ(Stav(), Before);
  EXPECT_TRUE(Hra->Kresby.empty());
  EXPECT_EQ(Hra->DajVylodenych(), 0);
}

TEST_F(GameTest, UndoWalksTheHistoryBackToTheStart) {
  Lavy->NalodLudozruta(1);
  Lavy->NalodLudozruta(2);
  Prevez(true);  // cannibals 1 and 2 across: crew word 3
  Pravy->NalodLudozruta(1);
  Prevez(false);  // cannibal 1 back: crew word 1
  EXPECT_EQ(Stav(), (TStav{7, 5, 0, 2, 0, 0, 160, 230, true, false, 2}));

  EXPECT_EQ(Hra->Spat(), 1);
  EXPECT_EQ(Stav(), (TStav{7, 4, 0, 3, 0, 0, 320, 240, false, true, 1}));
  EXPECT_EQ(Hra->Spat(), -3);
  EXPECT_EQ(Stav(), kStart);
  EXPECT_EQ(Hra->Spat(), 0);
  EXPECT_EQ(Stav(), kStart);
}

TEST_F(GameTest, TwoMissionariesCrossAsWord768AndGoBackTogether) {
  Lavy->NalodMisionara(1);
  Lavy->NalodMisionara(2);
  Prevez(true);
  EXPECT_EQ(Hra->FPrevozy[0], 768);
  EXPECT_EQ(Hra->Spat(), -768);
  EXPECT_EQ(Stav(), kStart);
}

TEST_F(GameTest, HistoryStripDrawsOneCardPerCrossingChosenByItsCrew) {
  TBitmap Karticky[5];
  for (int I = 0; I < 5; ++I) {
    Karticky[I].LoadFromResourceName(HInstance, "karticka" + std::to_string(I));
  }
  Hra->Nakresli();
  EXPECT_EQ(BackgroundMismatch(*Form->Board(), Pozadie, 10, 400, 530, 40), "") << "no cards yet";

  // Crews alternate direction; each word's missionaries minus cannibals picks the card.
  struct Crossing {
    bool Missionaries[3], Cannibals[3];
    int Card;
  };
  const Crossing Crossings[] = {{{false, false, false}, {true, true, false}, 0},
                                {{false, false, false}, {true, false, false}, 1},
                                {{true, false, false}, {true, false, false}, 2},
                                {{true, false, false}, {false, false, false}, 3},
                                {{true, true, false}, {false, false, false}, 4}};
  bool ZLava = true;
  for (const Crossing& C : Crossings) {
    TOpenBreh* Breh = ZLava ? Lavy : Pravy;
    for (int K = 0; K < 3; ++K) {
      if (C.Cannibals[K]) {
        Breh->NalodLudozruta(1 << K);
      }
      if (C.Missionaries[K]) {
        Breh->NalodMisionara(1 << K);
      }
    }
    Prevez(ZLava);
    ZLava = !ZLava;
  }
  for (int J = 0; J < 5; ++J) {
    const TPoint Kde = MisionariRozlozenie::Karticka(J, Form->Board()->Height());
    EXPECT_EQ(SpriteMismatch(*Form->Board(), Karticky[Crossings[J].Card], Pozadie, Kde.X, Kde.Y),
              "")
        << "card " << J;
  }
  EXPECT_EQ(BackgroundMismatch(*Form->Board(), Pozadie, 135, 400, 400, 40), "");
}

TEST_F(GameTest, TheTwentyFirstCrossingIsRecordedDrawnUndoneAndFinishesTheGame) {
  for (int I = 1; I <= 21; ++I) {
    (I % 2 == 1 ? Lavy : Pravy)->NalodLudozruta(1);
    Prevez(I % 2 == 1);
    EXPECT_EQ(Hra->JeKoniec(), I == 21) << "after crossing " << I;
  }
  EXPECT_EQ(Hra->DajPocetPrevozov(), 21);
  TBitmap Karticka;
  Karticka.LoadFromResourceName(HInstance, "karticka1");
  const TPoint Posledna = MisionariRozlozenie::Karticka(20, Form->Board()->Height());
  EXPECT_EQ(SpriteMismatch(*Form->Board(), Karticka, Pozadie, Posledna.X, Posledna.Y), "");

  EXPECT_EQ(Hra->Spat(), -1);  // the 21st went to the right, cannibal 1 returns to the left
  EXPECT_FALSE(Hra->JeKoniec());
  EXPECT_EQ(Stav(), (TStav{7, 7, 0, 0, 0, 0, 160, 230, true, false, 20}));
}

TEST_F(GameTest, UndoFirstPutsPassengersWhoBoardedSinceTheCrossingAshore) {
  struct Case {
    const char* What;
    std::int32_t BoardM, BoardL;  // boarded at the right bank after the crossing of 257
    std::int32_t Vylodeni;
  };
  const Case Cases[] = {{"the crossing's own missionary", 1, 0, 256},
                        {"both of its crew", 1, 1, 257},
                        {"nobody", 0, 0, 0}};
  for (const Case& C : Cases) {
    SetUp();
    Lavy->NalodMisionara(1);
    Lavy->NalodLudozruta(1);
    Prevez(true);
    Pravy->NalodMisionara(C.BoardM);
    Pravy->NalodLudozruta(C.BoardL);
    EXPECT_EQ(Hra->Spat(), -257) << C.What;
    EXPECT_EQ(Hra->DajVylodenych(), C.Vylodeni) << C.What;
    EXPECT_EQ(Stav(), kStart) << C.What;
  }
}

}  // namespace
