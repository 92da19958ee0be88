// The wolf, goat and cabbage game played by clicks in its window, headless on the virtual
// clock: loading, unloading, sailing, the outcomes on the board, hotspots that follow the
// cargo, and restart and close in the middle of a crossing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Clicks.h"
#include "Messages.h"
#include "Pictures.h"
#include "Solution.h"
#include "SysUtils.h"
#include "TestText.h"
#include "Unit2.h"
#include "VKKLodka.h"
#include "VkkWindow.h"
#include "headless/HeadlessDriver.h"

namespace {

// The smallest rectangle that holds every pixel of a picture but its transparent colour.
TRect FigureBox(TBitmap& Obrazok) {
  TCanvas& C = Obrazok.Canvas();
  const TColor Key = C.Pixel(0, Obrazok.Height() - 1);
  TRect Box;
  for (int Y = 0; Y < Obrazok.Height(); ++Y) {
    for (int X = 0; X < Obrazok.Width(); ++X) {
      if (C.Pixel(X, Y) != Key) {
        Box = Union(Box, {X, Y, 1, 1});
      }
    }
  }
  return Box;
}

using F = TForm2;

// Text that can never be had, as on a system without any font.
class TNoFont : public TTextRasteriser {
 public:
  TAlphaMask Render(std::string_view, std::int32_t, std::string_view) override {
    throw Exception("No font found for 'sans-serif'");
  }
};

class GameTest : public TVkkWindowTest {
 protected:
  void SetUp() override {
    TVkkWindowTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    for (const char* Meno : {"vlk", "koza", "kapusta"}) {
      Obrazky.push_back(LoadTransparentBitmap(HInstance, Meno));
      Obrysy.push_back(FigureBox(*Obrazky.back()));
    }
  }

  TVKKBreh* Lavy() { return As<TVKKBreh>(Form2->DajHru()->DajLavyBreh()); }
  TVKKBreh* Pravy() { return As<TVKKBreh>(Form2->DajHru()->DajPravyBreh()); }
  TVKKLodka* Lodka() { return As<TVKKLodka>(Form2->DajHru()->DajLodku()); }

  // Clicks a point of Control that no control above it covers.
  void ClickOn(TControl* Control) {
    if (auto Point = ClickPoint(*Form2, *Control)) {
      HeadlessDriver::Click(Form2, Point->X, Point->Y);
    } else {
      ADD_FAILURE() << Control->Name() << " cannot be clicked";
    }
  }

  // Clicks Control to sail and waits out the crossing.
  void Sail(TControl* Control) {
    ClickOn(Control);
    ASSERT_TRUE(Form2->DajHru()->PrebiehaPrevoz());
    HeadlessDriver::AdvanceClock(1500);
    ASSERT_FALSE(Form2->DajHru()->PrebiehaPrevoz());
  }

  // Empty when the board shows the background, the piece's figure exactly under each visible
  // hotspot and under no hidden one, and the boat, with Texts written over it. A bank
  // hotspot's piece is the kind its Tag names, the piece under the hotspot over the boat's
  // cargo the one aboard.
  std::string BoardMismatch(const std::vector<const char*>& Texts) {
    std::string Chyba;
    auto Ocakavany = std::make_unique<TBitmap>();
    Ocakavany->SetSize(640, 480);
    TCanvas& C = Ocakavany->Canvas();
    TBitmap Pozadie;
    Pozadie.LoadFromResourceName(HInstance, "pozadie");
    C.Draw(1, 1, &Pozadie);
    auto Kresli = [&](TImage* Hotspot, int Druh) {
      if (Hotspot->Visible()) {
        const TRect& Obrys = Obrysy.at(Druh - 1);
        if (Hotspot->Width() != Obrys.Width || Hotspot->Height() != Obrys.Height) {
          Chyba += Hotspot->Name() + " is not the size of its figure; ";
        }
        C.Draw(Hotspot->Left() + 1 - Obrys.X, Hotspot->Top() + 1 - Obrys.Y,
               Obrazky.at(Druh - 1).get());
      }
    };
    for (TImage* Hotspot :
         {Form2->VlkR, Form2->KozaR, Form2->KapustaR, Form2->VlkL, Form2->KozaL, Form2->KapustaL}) {
      Kresli(Hotspot, Hotspot->Tag());
    }
    auto ObrLodka = LoadTransparentBitmap(HInstance, "cln");
    C.Draw(Lodka()->DajX(), Lodka()->DajY(), ObrLodka.get());
    for (TImage* Hotspot : {Form2->NakladL, Form2->NakladR}) {
      Kresli(Hotspot, KindAboard());
    }
    auto Expected = WithMessages(*Ocakavany, Texts);
    return Chyba + PictureMismatch(*Snapshot(*Form2->Image1), *Expected);
  }

  // The hotspot of the bank where the boat is moored lies exactly over the boat's hull, the
  // lowest 41 rows of its picture.
  void ExpectBoatUnderItsHotspot() {
    TImage* Hotspot = Lavy()->DajLodku() != nullptr ? Form2->LodkaL : Form2->LodkaR;
    auto ObrLodka = LoadTransparentBitmap(HInstance, "cln");
    EXPECT_EQ(Hotspot->Left() + 1, Lodka()->DajX());
    EXPECT_EQ(Hotspot->Top() + 1 + Hotspot->Height(), Lodka()->DajY() + ObrLodka->Height());
    EXPECT_EQ(Hotspot->Width(), ObrLodka->Width());
    EXPECT_EQ(Hotspot->Height(), 41);
  }

  // 1 for the wolf, 2 for the goat, 3 for the cabbage aboard; 0 for nothing.
  int KindAboard() {
    TNaklad* Naklad = Lodka()->DajNaklad();
    if (dynamic_cast<TVlk*>(Naklad) != nullptr) {
      return 1;
    }
    if (dynamic_cast<TKoza*>(Naklad) != nullptr) {
      return 2;
    }
    return dynamic_cast<TKapusta*>(Naklad) != nullptr ? 3 : 0;
  }

  std::vector<std::unique_ptr<TBitmap>> Obrazky;
  std::vector<TRect> Obrysy;
};

TEST_F(GameTest, FirstBoardHasEverythingOnTheRightBankWithTheBoatMooredThere) {
  EXPECT_EQ(Form2->Caption(), "VLK, KOZA A KAPUSTA");
  // The messages stand at (40, 444) of the board, 24 rows high; the board lies at (-1, -1).
  EXPECT_GE(Form2->ClientHeight(), 444 + 24 - 1);
  EXPECT_GE(Form2->ClientWidth(), 600);
  EXPECT_EQ(Pravy()->DajLodku(), Lodka());
  EXPECT_EQ(Lavy()->DajLodku(), nullptr);
  EXPECT_TRUE(Pravy()->Kompletny());
  EXPECT_FALSE(Form2->DajHru()->JeKoniec());
  EXPECT_EQ(BoardMismatch({}), "");
  ExpectBoatUnderItsHotspot();
}

TEST_F(GameTest, ShortestSolutionBySevenCrossingsEndsInSuccess) {
  SKIP_WITHOUT_TEXT();
  int Crossing = 0;
  for (const TSolutionStep& S : kShortestSolution) {
    SCOPED_TRACE(testing::Message() << "crossing " << ++Crossing);
    if (S.Naklad != nullptr) {
      ClickOn(Form2->*S.Naklad);
      EXPECT_FALSE((Form2->*S.Naklad)->Visible());
      EXPECT_NE(Lodka()->DajNaklad(), nullptr);
      EXPECT_EQ(BoardMismatch({}), "");
    }
    Sail(Form2->*S.Plav);
    EXPECT_EQ(Lodka()->DajNaklad(), nullptr);
    ExpectBoatUnderItsHotspot();
    if (Crossing < 7) {
      EXPECT_FALSE(Form2->DajHru()->JeKoniec());
      EXPECT_EQ(BoardMismatch({}), "");
    }
  }
  EXPECT_TRUE(Lavy()->Kompletny());
  EXPECT_TRUE(Form2->DajHru()->JeKoniec());
  EXPECT_EQ(BoardMismatch({"NÁKLAD SA PODARILO PREVIEZŤ"}), "");

  // The window shows the message in full: its lowest red row lies inside the client area,
  // not clipped at its edge.
  auto Okno = Form2->ClientImage();
  int Najnizsi = -1;
  for (int Y = 400; Y < Okno->Height(); ++Y) {
    for (int X = 0; X < Okno->Width(); ++X) {
      if (Okno->Canvas().Pixel(X, Y) == RGB(255, 0, 0)) {
        Najnizsi = Y;
      }
    }
  }
  EXPECT_GT(Najnizsi, 440);
  EXPECT_LT(Najnizsi, Form2->ClientHeight() - 1);
}

TEST_F(GameTest, PieceLeftAloneWithItsFoodEatsItAndLoadingIsRefusedAfterwards) {
  SKIP_WITHOUT_TEXT();
  struct Case {
    const char* Name;
    TImage* TForm2::*Naklad;
    TImage* TForm2::*Zjedeny;
    const char* Sprava;
    TImage* TForm2::*Vylodeny;
  };
  const Case Cases[] = {
      {"the goat with the cabbage", &TForm2::VlkR, &TForm2::KapustaR,
       "!!! KOZA ZOŽRALA KAPUSTU !!!", &TForm2::VlkL},
      {"the wolf with the goat", &TForm2::KapustaR, &TForm2::KozaR, "!!! VLK ZOŽRAL KOZU !!!",
       &TForm2::KapustaL},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    ClickOn(Form2->ZnovuImage);
    ClickOn(Form2->*C.Naklad);
    ClickOn(Form2->LodkaR);
    HeadlessDriver::AdvanceClock(50);
    EXPECT_TRUE((Form2->*C.Zjedeny)->Visible());
    HeadlessDriver::AdvanceClock(50);  // the second step judges the bank left behind
    EXPECT_FALSE((Form2->*C.Zjedeny)->Visible());
    EXPECT_FALSE(Form2->DajHru()->JeKoniec());
    HeadlessDriver::AdvanceClock(1400);
    EXPECT_TRUE(Form2->DajHru()->JeKoniec());
    EXPECT_EQ(BoardMismatch({C.Sprava}), "");

    // The piece that crossed cannot be loaded again; the board keeps the message.
    ClickOn(Form2->*C.Vylodeny);
    EXPECT_TRUE((Form2->*C.Vylodeny)->Visible());
    EXPECT_EQ(Lodka()->DajNaklad(), nullptr);
    EXPECT_EQ(BoardMismatch({C.Sprava}), "");
  }
}

TEST_F(GameTest, LoadingTakesOnePieceFromTheBankWhereTheBoatIsAndUnloadingPutsItBack) {
  ClickOn(Form2->KozaR);
  ClickOn(Form2->VlkR);  // the boat carries one piece
  EXPECT_TRUE(Form2->VlkR->Visible());
  EXPECT_NE(Pravy()->DajVlka(), nullptr);
  EXPECT_TRUE(Form2->NakladR->Visible());
  EXPECT_FALSE(Form2->NakladL->Visible());
  EXPECT_EQ(BoardMismatch({}), "");

  ClickOn(Form2->NakladR);
  EXPECT_EQ(Lodka()->DajNaklad(), nullptr);
  EXPECT_TRUE(Form2->KozaR->Visible());
  EXPECT_FALSE(Form2->NakladR->Visible());
  EXPECT_EQ(BoardMismatch({}), "");

  // The boat moored on the left refuses pieces of the right bank, and the right anchor does
  // not sail it.
  Sail(Form2->KotvaR);
  ClickOn(Form2->KapustaR);
  EXPECT_TRUE(Form2->KapustaR->Visible());
  EXPECT_EQ(Lodka()->DajNaklad(), nullptr);
  ClickOn(Form2->KotvaR);
  EXPECT_FALSE(Form2->DajHru()->PrebiehaPrevoz());
  EXPECT_EQ(Lavy()->DajLodku(), Lodka());
}

TEST_F(GameTest, DuringACrossingOnlyRestartActs) {
  ClickOn(Form2->KozaR);
  ClickOn(Form2->KotvaR);
  HeadlessDriver::AdvanceClock(500);
  for (TImage* Hotspot :
       {Form2->VlkR, Form2->KapustaR, Form2->LodkaL, Form2->LodkaR, Form2->KotvaL, Form2->KotvaR}) {
    ClickOn(Hotspot);
  }
  EXPECT_TRUE(Form2->VlkR->Visible());
  EXPECT_TRUE(Form2->KapustaR->Visible());
  HeadlessDriver::AdvanceClock(1000);  // the crossing ends when it would have ended anyway
  EXPECT_EQ(Lavy()->DajLodku(), Lodka());
  EXPECT_NE(Lavy()->DajKozu(), nullptr);
  EXPECT_EQ(BoardMismatch({}), "");

  ClickOn(Form2->KozaL);
  ClickOn(Form2->LodkaL);
  HeadlessDriver::AdvanceClock(700);
  ClickOn(Form2->ZnovuImage);
  EXPECT_FALSE(Form2->DajHru()->PrebiehaPrevoz());
  EXPECT_FALSE(Form2->Timer1->Enabled());
  EXPECT_FALSE(Form2->Timer1->OnTimer());
  HeadlessDriver::AdvanceClock(3000);
  EXPECT_TRUE(Pravy()->Kompletny());
  EXPECT_EQ(Pravy()->DajLodku(), Lodka());
  EXPECT_EQ(BoardMismatch({}), "");
}

TEST_F(GameTest, ClosingDuringACrossingEndsTheProgramCleanly) {
  ClickOn(Form2->KozaR);
  ClickOn(Form2->LodkaR);
  HeadlessDriver::AdvanceClock(700);
  Form2->Close();
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(Form2->DajHru(), nullptr);
  EXPECT_FALSE(Form2->Timer1->Enabled());
  EXPECT_FALSE(Form2->Timer1->OnTimer());
  HeadlessDriver::AdvanceClock(3000);
  EXPECT_TRUE(HeadlessDriver::ShownErrors().empty());
}

}  // namespace

TEST_F(GameTest, WithoutAFontEachOutcomeIsStillDecidedAndItsErrorShownOnce) {
  Application.InitializeHeadless(std::make_unique<TNoFont>());
  Application.CreateForm(Form2);
  Application.Run();
  const std::vector<std::string> NoFont{"No font found for 'sans-serif'"};

  // The wolf leaves the goat with the cabbage: the message is due on 29 steps and at the end.
  ClickOn(Form2->VlkR);
  Sail(Form2->LodkaR);
  EXPECT_EQ(Lavy()->DajLodku(), Lodka());
  EXPECT_NE(Lavy()->DajVlka(), nullptr);
  EXPECT_TRUE(Form2->DajHru()->JeKoniec());
  EXPECT_EQ(HeadlessDriver::ShownErrors(), NoFont);
  EXPECT_EQ(BoardMismatch({}), "");

  // The game plays on: a new game to its success, whose message fails at the very end.
  ClickOn(Form2->ZnovuImage);
  for (const TSolutionStep& S : kShortestSolution) {
    if (S.Naklad != nullptr) {
      ClickOn(Form2->*S.Naklad);
    }
    Sail(Form2->*S.Plav);
  }
  EXPECT_TRUE(Lavy()->Kompletny());
  EXPECT_EQ(Lavy()->DajLodku(), Lodka());
  EXPECT_TRUE(Form2->DajHru()->JeKoniec());
  EXPECT_EQ(HeadlessDriver::ShownErrors(), (std::vector<std::string>{NoFont[0], NoFont[0]}));
  EXPECT_EQ(BoardMismatch({}), "");
}
