// The wolf, goat and cabbage pieces: what a bank holds, loads, unloads, judges and draws, the
// boat's cargo and drawing, and the scene's mooring at such banks.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "BoardForm.h"
#include "Pictures.h"
#include "Scene.h"
#include "SysUtils.h"
#include "TestBitmaps.h"

namespace {

// Fills both the board and the expected picture, so the two differ only where pieces are drawn.
constexpr TColor kGrey = RGB(90, 90, 90);

class PiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Application.CreateForm(Window);
  }
  void TearDown() override { Application.InitializeHeadless(); }

  TBoardForm* Window = nullptr;
  TVlk Vlk;
  TKoza Koza;
  TKapusta Kapusta;
  // Has no picture, which is enough for the tests that only move cargo. The drawing test makes its
  // own boat.
  TVKKLodka Lodka{0, 0, nullptr};
};

TEST_F(PiecesTest, NewBankKeepsEachStartingPieceInThePlaceOfItsKind) {
  TKamen Kamen;
  // The list is in no special order and holds a piece of no known kind: places go by kind, not by
  // position, and the stranger gets none.
  TVKKBreh Breh(1, 2, 3, 4, {&Kapusta, &Kamen, &Vlk});
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Breh.DajKozu(), nullptr);
  EXPECT_EQ(Breh.DajKapustu(), &Kapusta);
  EXPECT_EQ(Breh.DajLodku(), nullptr);
  EXPECT_EQ(Breh.DajX(), 1);
  EXPECT_EQ(Breh.DajY(), 2);
}

TEST_F(PiecesTest, ZozerAndKompletnyFollowTheTable) {
  struct Case {
    bool Vlk, Koza, Kapusta;
    bool Kompletny;
    std::int32_t Vysledok;
    bool KozaPotom, KapustaPotom;
  };
  // Wolf with goat gives -2 and takes the goat, goat with cabbage gives -1 and takes the cabbage.
  // With all three present nothing is eaten and the result is 0, and that is the one row where
  // Kompletny holds.
  const Case Cases[] = {
      {false, false, false, false, 0, false, false}, {true, false, false, false, 0, false, false},
      {false, true, false, false, 0, true, false},   {false, false, true, false, 0, false, true},
      {true, true, false, false, -2, false, false},  {true, false, true, false, 0, false, true},
      {false, true, true, false, -1, true, false},   {true, true, true, true, 0, true, true},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "wolf " << C.Vlk << ", goat " << C.Koza << ", cabbage " << C.Kapusta);
    // An absent piece is passed as null, which the bank has to skip.
    TVKKBreh Breh(
        0, 0, 0, 0,
        {C.Vlk ? &Vlk : nullptr, C.Koza ? &Koza : nullptr, C.Kapusta ? &Kapusta : nullptr});
    // Asked before Zozer, which removes what it eats from the bank.
    EXPECT_EQ(Breh.Kompletny(), C.Kompletny);
    EXPECT_EQ(Breh.Zozer(), C.Vysledok);
    EXPECT_EQ(Breh.DajVlka(), C.Vlk ? &Vlk : nullptr);
    EXPECT_EQ(Breh.DajKozu(), C.KozaPotom ? &Koza : nullptr);
    EXPECT_EQ(Breh.DajKapustu(), C.KapustaPotom ? &Kapusta : nullptr);
    // What is left is never eaten again.
    EXPECT_EQ(Breh.Zozer(), 0);
    EXPECT_EQ(Breh.DajKozu(), C.KozaPotom ? &Koza : nullptr);
    EXPECT_EQ(Breh.DajKapustu(), C.KapustaPotom ? &Kapusta : nullptr);
  }
}

TEST_F(PiecesTest, NalodLoadsOnePieceStandingHereIntoTheEmptyMooredBoat) {
  TVKKBreh Breh(0, 0, 0, 0, {&Vlk, &Koza, &Kapusta});
  Breh.NastavLodku(&Lodka);
  Breh.Nalod(&Koza);
  EXPECT_EQ(Lodka.DajNaklad(), &Koza);
  // Loading moves the piece: it leaves its place on the bank as it goes aboard.
  EXPECT_EQ(Breh.DajKozu(), nullptr);
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Breh.DajKapustu(), &Kapusta);

  Breh.Nalod(&Vlk);  // the boat carries one piece at most
  EXPECT_EQ(Lodka.DajNaklad(), &Koza);
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
}

TEST_F(PiecesTest, NalodIsRefusedWithoutAMooredBoatAndForAPieceThatIsNotHere) {
  TVKKBreh Breh(0, 0, 0, 0, {&Vlk});
  // The wolf does stand here, so only the missing boat can be the reason for the refusal.
  Breh.Nalod(&Vlk);
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Lodka.DajNaklad(), nullptr);

  Breh.NastavLodku(&Lodka);
  // A second wolf, of the same kind as the one on the bank. The bank must compare the piece
  // itself, or it would load this one or give up its own.
  TVlk InyVlk;
  // The casts give the braced list one element type, which the loop needs to deduce it.
  for (TNaklad* Naklad : {static_cast<TNaklad*>(&Koza), static_cast<TNaklad*>(&InyVlk),
                          static_cast<TNaklad*>(nullptr)}) {
    Breh.Nalod(Naklad);
    EXPECT_EQ(Lodka.DajNaklad(), nullptr);
    EXPECT_EQ(Breh.DajVlka(), &Vlk);
    EXPECT_EQ(Breh.DajKozu(), nullptr);
  }
}

TEST_F(PiecesTest, VylodPutsTheCargoInThePlaceOfItsKindAndTheBoatStaysMoored) {
  TVKKBreh Breh(0, 0, 0, 0, {&Koza});
  Breh.NastavLodku(&Lodka);
  // Put straight into the boat, so the test does not depend on Nalod.
  Lodka.PridajNaklad(&Vlk);
  Breh.Vylod();
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Breh.DajKozu(), &Koza);
  EXPECT_EQ(Lodka.DajNaklad(), nullptr);
  EXPECT_EQ(Breh.DajLodku(), &Lodka);

  Breh.Vylod();  // an empty boat changes nothing
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Breh.DajKozu(), &Koza);
  EXPECT_EQ(Breh.DajKapustu(), nullptr);
  EXPECT_EQ(Breh.DajLodku(), &Lodka);
}

TEST_F(PiecesTest, VylodWithoutAMooredBoatLeavesTheCargoAboard) {
  TVKKBreh Breh(0, 0, 0, 0);
  // The boat is loaded, but this bank was never told of it, so there is nothing it could unload.
  Lodka.PridajNaklad(&Kapusta);
  Breh.Vylod();
  EXPECT_EQ(Lodka.DajNaklad(), &Kapusta);
  EXPECT_EQ(Breh.DajKapustu(), nullptr);
}

TEST_F(PiecesTest, UnloadedPieceOfNoKnownKindLeavesTheBoatAndTakesNoPlace) {
  TKamen Kamen;
  TVKKBreh Breh(0, 0, 0, 0, {&Vlk});
  Breh.NastavLodku(&Lodka);
  Lodka.PridajNaklad(&Kamen);
  Breh.Vylod();
  // The cargo is gone from the boat although no place on the bank took it.
  EXPECT_EQ(Lodka.DajNaklad(), nullptr);
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
  EXPECT_EQ(Breh.DajKozu(), nullptr);
  EXPECT_EQ(Breh.DajKapustu(), nullptr);
}

TEST_F(PiecesTest, BankWithABoatOfAnotherClassRaisesInvalidCast) {
  TLodka Obycajna(0, 0);
  TVKKBreh Breh(0, 0, 0, 0, {&Vlk});
  Breh.NastavLodku(&Obycajna);
  EXPECT_THROW(Breh.Vylod(), EInvalidCast);
  EXPECT_THROW(Breh.Nalod(&Vlk), EInvalidCast);
  // The refused load must fail before the wolf is taken off the bank, or the piece would be lost.
  EXPECT_EQ(Breh.DajVlka(), &Vlk);
}

TEST_F(PiecesTest, BankAndBoatDrawTheirPicturesInTheirPlaces) {
  // Separate copies for the expected pictures; the drawn boat gets a copy of its own.
  auto ObrLodka = LoadTransparentBitmap(HInstance, "lodka");
  auto ObrVlk = LoadTransparentBitmap(HInstance, "vlk");
  auto ObrKoza = LoadTransparentBitmap(HInstance, "koza");
  auto ObrKapusta = LoadTransparentBitmap(HInstance, "kapusta");
  TVKKLodka Kreslena(0, 0, LoadTransparentBitmap(HInstance, "lodka"));
  // A route of two steps from x 100 to 105 and y 100 to 107: one step puts the boat at
  // (102.5, 103.5), drawn at (102, 104).
  TBreh Zaciatok(100, 100);
  TBreh Koniec(105, 107);
  Kreslena.NastavPolohu(100, 100);
  Kreslena.NastavTrasu(&Zaciatok, &Koniec, 2);
  // Both coordinates land on a half and go to the even neighbour: 102.5 to 102 and 103.5 to 104.
  // Rounding halves up would give 103 for x.
  Kreslena.Posun();

  struct Case {
    const char* Name;
    std::function<void(TPlatno*)> Draw;
    std::vector<std::tuple<TBitmap*, int, int>> Expected;
  };
  // The last two numbers are an offset from the bank: 200 - 50 = 150 and 150 + 60 = 210 is where
  // the wolf goes. The goat stands 80 to its right, the cabbage 40 to the right and 20 lower.
  TVKKBreh Plny(200, 150, -50, 60, {&Vlk, &Koza, &Kapusta});
  TVKKBreh LenKapusta(200, 150, -50, 60, {&Kapusta});
  // The order of the cases matters: the goat goes aboard only in the last one, so the first draws
  // the moored boat without cargo.
  const Case Cases[] = {
      {"a bank with all three and the boat moored there",
       [&](TPlatno* Platno) {
         Plny.NastavLodku(&Kreslena);
         Plny.Nakresli(Platno);
       },
       {{ObrLodka.get(), 102, 104},
        {ObrVlk.get(), 150, 210},
        {ObrKoza.get(), 230, 210},
        {ObrKapusta.get(), 190, 230}}},
      {"a bank with the cabbage alone",
       [&](TPlatno* Platno) { LenKapusta.Nakresli(Platno); },
       {{ObrKapusta.get(), 190, 230}}},
      {"a boat with the goat aboard",
       [&](TPlatno* Platno) {
         Kreslena.PridajNaklad(&Koza);
         Kreslena.Nakresli(Platno);
       },
       {{ObrLodka.get(), 102, 104}, {ObrKoza.get(), 94, 92}}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TCanvas& Board = Window->Board()->Canvas();
    // Brush and pen get the same colour, so the rectangle's border is grey too and nothing of the
    // previous case stays on the board.
    Board.Brush.Color = kGrey;
    Board.Pen.Color = kGrey;
    Board.Rectangle(0, 0, 640, 480);
    TPlatno Platno(Window->Board());
    C.Draw(&Platno);

    auto Expected = SolidBitmap(640, 480, kGrey);
    for (auto [Obrazok, X, Y] : C.Expected) {
      // Drawn in the order listed, which decides what is on top where pictures overlap.
      Expected->Canvas().Draw(X, Y, Obrazok);
    }
    EXPECT_EQ(PictureMismatch(*Snapshot(*Window->Board()), *Expected), "");
  }
  // Relies on the last case having put the goat aboard. The first call takes it out, so the second
  // finds the boat empty.
  EXPECT_EQ(Kreslena.VezmiNaklad(), &Koza);
  EXPECT_EQ(Kreslena.VezmiNaklad(), nullptr);
}

TEST_F(PiecesTest, SceneMoorsTheBoatAtEitherOfItsOwnBanksOnly) {
  auto Lavy = std::make_unique<TVKKBreh>(160, 230, 0, 0);
  auto Pravy = std::make_unique<TVKKBreh>(320, 240, 0, 0);
  // Taken before the banks move into the scene, which owns them from then on.
  TVKKBreh* L = Lavy.get();
  TVKKBreh* R = Pravy.get();
  TCountingScene Scena(
      std::move(Lavy), std::move(Pravy),
      std::make_unique<TVKKLodka>(0, 0, LoadTransparentBitmap(HInstance, "lodka")));
  TLodka* Boat = Scena.DajLodku();

  Scena.PresunLodku(L);
  EXPECT_EQ(L->DajLodku(), Boat);
  EXPECT_EQ(R->DajLodku(), nullptr);
  EXPECT_EQ(Scena.Repaints, 1);

  Scena.PresunLodku(R);  // mooring at one bank does not unmoor the other
  EXPECT_EQ(R->DajLodku(), Boat);
  EXPECT_EQ(L->DajLodku(), Boat);
  EXPECT_EQ(Boat->DajX(), 320);
  EXPECT_EQ(Boat->DajY(), 240);

  TVKKBreh Cudzi(500, 100, 0, 0);
  // The boat goes to the strange bank's position, but that bank is not told of it, since it is not
  // one of the scene's two.
  Scena.PresunLodku(&Cudzi);
  EXPECT_EQ(Cudzi.DajLodku(), nullptr);
  EXPECT_EQ(Boat->DajX(), 500);
  EXPECT_EQ(Boat->DajY(), 100);
  // Each of the three calls repainted once, the one with the strange bank included.
  EXPECT_EQ(Scena.Repaints, 3);
}

}  // namespace
