// The animated crossing: the scene's Prevez and its animator, tick by tick on the virtual
// clock, with the eating check, the mooring and unloading at the far bank, the messages on
// the board and the finished flag; and what happens when the scene goes, a second crossing is
// asked for or there is no timer.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardForm.h"
#include "Messages.h"
#include "Pictures.h"
#include "Scene.h"
#include "SysUtils.h"
#include "TestText.h"
#include "VKKCasovac.h"
#include "headless/HeadlessDriver.h"

namespace {

// These texts must match what the crossing writes letter for letter, since the tests compare the
// drawn pixels.
constexpr const char* kKozaKapustu = "!!! KOZA ZOŽRALA KAPUSTU !!!";
constexpr const char* kVlkKozu = "!!! VLK ZOŽRAL KOZU !!!";
constexpr const char* kUspech = "NÁKLAD SA PODARILO PREVIEZŤ";

class CrossingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Application.CreateForm(Window);
  }
  void TearDown() override {
    // The scene goes while the window still exists, because a crossing in progress holds on to
    // that window's timer.
    Scena.reset();
    Application.InitializeHeadless();
  }

  // Banks at (160, 230) and (320, 240) holding Lave and Prave, the boat moored at the left or
  // the right one and carrying Naklad. Counts repaints from here.
  void Build(const std::vector<TNaklad*>& Lave, const std::vector<TNaklad*>& Prave, bool VlavoLodka,
             TNaklad* Naklad) {
    // The plain pointers are taken before ownership moves into the scene. They stay valid only
    // until the scene is freed or Build is called again, which replaces all three.
    auto LavyBreh = std::make_unique<TVKKBreh>(160, 230, 20, 80, Lave);
    auto PravyBreh = std::make_unique<TVKKBreh>(320, 240, 120, -130, Prave);
    auto NovaLodka = std::make_unique<TExposedLodka>(0, 0);
    Lavy = LavyBreh.get();
    Pravy = PravyBreh.get();
    Lodka = NovaLodka.get();
    Scena = std::make_unique<TCountingScene>(std::move(LavyBreh), std::move(PravyBreh),
                                             std::move(NovaLodka));
    // Mooring gives the boat its position, which is why it can be created at (0, 0). It also
    // repaints, so the counter is cleared only after it.
    Scena->PresunLodku(VlavoLodka ? Lavy : Pravy);
    Lodka->PridajNaklad(Naklad);
    Scena->Repaints = 0;
  }

  // Empty when the board, from row First down, shows its own repaint with Texts written over
  // it as the crossing writes them. Leaves the board repainted without them.
  std::string Shows(const std::vector<const char*>& Texts, int First = 0) {
    // Must be copied before the repaint below, which wipes the messages off the board.
    auto Shown = Snapshot(*Window->Board());
    // The qualified call passes by the counting override, so checking the board does not change
    // Repaints.
    Scena->TVKK::Nakresli();
    auto Expected = WithMessages(*Snapshot(*Window->Board()), Texts);
    return PictureMismatch(*Shown, *Expected,
                           TRect{0, First, Shown->Width(), Shown->Height() - First});
  }

  void ExpectMooredAt(TVKKBreh* Breh) {
    // The other bank is checked too, because mooring at one bank does not by itself unmoor the
    // boat from the other.
    TVKKBreh* Iny = Breh == Lavy ? Pravy : Lavy;
    EXPECT_EQ(Breh->DajLodku(), Lodka);
    EXPECT_EQ(Iny->DajLodku(), nullptr);
    EXPECT_EQ(Lodka->DajX(), Breh->DajX());
    EXPECT_EQ(Lodka->DajY(), Breh->DajY());
  }

  TBoardForm* Window = nullptr;
  // The pieces are declared before Scena and so destroyed after it. The banks and the boat only
  // point to them.
  TVlk Vlk;
  TKoza Koza;
  TKapusta Kapusta;
  TKoza Koza2;
  TKapusta Kapusta2;
  TVKKBreh* Lavy = nullptr;
  TVKKBreh* Pravy = nullptr;
  TExposedLodka* Lodka = nullptr;
  std::unique_ptr<TCountingScene> Scena;
};

TEST_F(CrossingTest, ThirtyTicksOfFiftyMillisecondsJudgeTheBankLeftBehindOnTheSecond) {
  SKIP_WITHOUT_TEXT();
  // The wolf leaves the goat with the cabbage. The far bank holds another goat and cabbage,
  // which nothing judges.
  Build({&Koza, &Kapusta}, {&Koza2, &Kapusta2}, true, &Vlk);
  Scena->Prevez(Lavy, Pravy);
  // Starting a crossing paints nothing. It only casts off, so until the last tick neither bank has
  // the boat.
  EXPECT_EQ(Scena->Repaints, 0);
  EXPECT_TRUE(Window->Timer()->Enabled());
  EXPECT_EQ(Window->Timer()->Interval(), 50u);
  EXPECT_EQ(Lavy->DajLodku(), nullptr);
  EXPECT_EQ(Pravy->DajLodku(), nullptr);
  EXPECT_TRUE(Scena->PrebiehaPrevoz());

  for (int Tik = 1; Tik <= 30; ++Tik) {
    SCOPED_TRACE(testing::Message() << "tick " << Tik);
    // Stopping at 49 ms and then adding 1 pins each tick to an exact multiple of 50 ms.
    HeadlessDriver::AdvanceClock(49);
    EXPECT_EQ(Scena->Repaints, Tik - 1);
    HeadlessDriver::AdvanceClock(1);
    EXPECT_EQ(Lavy->DajKozu(), &Koza);
    // The check runs on the second tick, so the cabbage is still there after the first one.
    EXPECT_EQ(Lavy->DajKapustu(), Tik < 2 ? &Kapusta : nullptr);
    EXPECT_EQ(Pravy->DajKozu(), &Koza2);
    EXPECT_EQ(Pravy->DajKapustu(), &Kapusta2);
    if (Tik < 30) {
      EXPECT_EQ(Scena->Repaints, Tik);
      // Tick 1 gives 165.33, so 165, and tick 29 gives 314.67, so 315. No tick lands on a half, so
      // the way halves are rounded plays no part.
      EXPECT_EQ(Lodka->DajX(), std::lround(160 + Tik * 160.0 / 30));
      EXPECT_EQ(Lodka->DajY(), std::lround(230 + Tik * 10.0 / 30));
      EXPECT_EQ(Lodka->DajNaklad(), &Vlk);
      EXPECT_TRUE(Window->Timer()->Enabled());
      EXPECT_FALSE(Scena->JeKoniec());
      EXPECT_TRUE(Scena->PrebiehaPrevoz());
    } else {
      // The step, the mooring and the repaint after unloading.
      EXPECT_EQ(Scena->Repaints, 32);
    }
    if (Tik < 2) {
      EXPECT_EQ(Shows({}, 440), "");
    } else {
      // Expected on every tick from the second to the last, although each of them repaints the
      // whole board.
      EXPECT_EQ(Shows({kKozaKapustu}, 440), "");
    }
  }

  ExpectMooredAt(Pravy);
  EXPECT_EQ(Lodka->FDx, 0.0);  // a route to the right stops by itself on its last step
  EXPECT_EQ(Lodka->DajNaklad(), nullptr);
  EXPECT_EQ(Pravy->DajVlka(), &Vlk);
  EXPECT_TRUE(Scena->JeKoniec());
  EXPECT_FALSE(Window->Timer()->Enabled());
  EXPECT_FALSE(Scena->PrebiehaPrevoz());
  // Twenty more intervals must add no repaint, which shows that the crossing has really ended.
  HeadlessDriver::AdvanceClock(1000);
  EXPECT_EQ(Scena->Repaints, 32);
}

TEST_F(CrossingTest, OutcomeIsWrittenOnTheBoardAndDecidedCrossingsFinishTheGame) {
  SKIP_WITHOUT_TEXT();
  struct Case {
    const char* Name;
    std::vector<TNaklad*> Lave, Prave;
    bool ZLava;
    TNaklad* Naklad;
    // The finished flag set before the crossing; Koniec is the one expected after it.
    bool KoniecPredtym;
    std::vector<const char*> Spravy;
    bool Koniec;
  };
  // Success depends on the left bank alone: all three standing there finish the game whichever way
  // the boat went, while all three on the right bank bring neither a message nor the end. Eating
  // is judged on the bank the boat left.
  const Case Cases[] = {
      {"the cabbage leaves the wolf with the goat",
       {&Vlk, &Koza},
       {},
       true,
       &Kapusta,
       false,
       {kVlkKozu},
       true},
      {"the goat leaves the wolf with the cabbage",
       {&Vlk, &Kapusta},
       {},
       true,
       &Koza,
       false,
       {},
       false},
      {"the empty boat leaves all three behind",
       {&Vlk, &Koza, &Kapusta},
       {},
       true,
       nullptr,
       false,
       {kUspech},
       true},
      {"the goat joins the others on the left bank",
       {&Vlk, &Kapusta},
       {},
       false,
       &Koza,
       false,
       {kUspech},
       true},
      {"the goat joins the others on the right bank",
       {},
       {&Vlk, &Kapusta},
       true,
       &Koza,
       false,
       {},
       false},
      {"all three on the left bank while the right one loses its cabbage",
       {&Koza, &Kapusta},
       {&Koza2, &Kapusta2},
       false,
       &Vlk,
       false,
       {kUspech, kKozaKapustu},
       true},
      {"an undecided crossing keeps a finished game finished",
       {},
       {},
       true,
       nullptr,
       true,
       {},
       true},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The cases share the fixture's pieces, but each gets new banks, so a goat eaten in one case
    // is back in the next.
    Build(C.Lave, C.Prave, C.ZLava, C.Naklad);
    Scena->NastavKoniec(C.KoniecPredtym);
    TCanvas& Plocha = Window->Board()->Canvas();
    // Brush and font are copied by value here, while Plocha goes on referring to the live canvas,
    // so the two can be compared after the crossing.
    const TBrush Stetec = Plocha.Brush;
    const TFont Pismo = Plocha.Font;
    TVKKBreh* Odkial = C.ZLava ? Lavy : Pravy;
    TVKKBreh* Kam = C.ZLava ? Pravy : Lavy;
    Scena->Prevez(Odkial, Kam);
    // One millisecond before the thirtieth tick at 1500. Eating was judged back at 100 ms, yet the
    // finished flag must not change until the boat has arrived.
    HeadlessDriver::AdvanceClock(1499);
    EXPECT_EQ(Scena->JeKoniec(), C.KoniecPredtym);
    HeadlessDriver::AdvanceClock(1);
    EXPECT_FALSE(Scena->PrebiehaPrevoz());
    ExpectMooredAt(Kam);
    EXPECT_EQ(Lodka->DajNaklad(), nullptr);
    // The empty boat has no piece to look for; without this test a null cargo would match any
    // empty place.
    if (C.Naklad != nullptr) {
      EXPECT_TRUE(Kam->DajVlka() == C.Naklad || Kam->DajKozu() == C.Naklad ||
                  Kam->DajKapustu() == C.Naklad);
    }
    EXPECT_EQ(Scena->JeKoniec(), C.Koniec);
    // Writing the messages leaves the canvas as it found it.
    EXPECT_EQ(Plocha.Brush.Style, Stetec.Style);
    EXPECT_EQ(Plocha.Brush.Color, Stetec.Color);
    EXPECT_EQ(Plocha.Font.Color, Pismo.Color);
    EXPECT_EQ(Plocha.Font.Height, Pismo.Height);
    EXPECT_EQ(Plocha.Font.Name, Pismo.Name);
    // Where two messages are listed, their order counts: both are drawn at the same spot, the
    // later one over the earlier.
    EXPECT_EQ(Shows(C.Spravy, 400), "");
  }
}

TEST_F(CrossingTest, SceneReportsEachStepAndTheEndOfTheCrossing) {
  SKIP_WITHOUT_TEXT();
  Build({&Koza, &Kapusta}, {}, true, &Vlk);
  struct Report {
    int Repaints;
    bool Kapusta, VlkVpravo;
    // Lets whole vectors of reports be compared in a single expectation below.
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> Reports;
  // The callback holds the local Reports by reference, so the crossing must be over before the
  // test returns.
  Scena->OnPrevoz = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Scena.get());
    Reports.push_back(
        {Scena->Repaints, Lavy->DajKapustu() != nullptr, Pravy->DajVlka() != nullptr});
  };
  Scena->Prevez(Lavy, Pravy);
  HeadlessDriver::AdvanceClock(1500);
  // The first report comes before the eating check has taken the cabbage.
  std::vector<Report> Expected = {{1, true, false}};
  for (int Tik = 2; Tik <= 30; ++Tik) {
    Expected.push_back({Tik, false, false});
  }
  // No report shows 31 repaints: mooring and unloading are over before the last one is sent. That
  // makes 31 reports, 30 for the steps and one for the end.
  Expected.push_back({32, false, true});  // after unloading, with nothing running any more
  EXPECT_EQ(Reports, Expected);
  EXPECT_FALSE(Scena->PrebiehaPrevoz());
}

TEST_F(CrossingTest, OneStepRunsNoEatingCheckAndTwoStepsJudgeOnTheLastTick) {
  SKIP_WITHOUT_TEXT();
  for (std::int32_t Krokov : {1, 2}) {
    SCOPED_TRACE(testing::Message() << Krokov << " steps");
    Build({&Koza, &Kapusta}, {}, true, &Vlk);
    // Prevez makes thirty steps, so the animator is driven directly to get other counts. As a
    // local of the loop body it is freed before the next Build replaces the scene it was given.
    auto Animator = TCasovac::Vytvor<TVKKCasovac>();
    // The route has to be set before Spusti, since the first tick already moves the boat along it.
    Animator->Priprav(Scena.get(), Lavy, Pravy, Krokov);
    Animator->NastavInterval(50);
    Animator->Spusti();
    HeadlessDriver::AdvanceClock(50);
    EXPECT_EQ(Lavy->DajKapustu(), &Kapusta);
    // Adds nothing for one step, whose crossing ended at 50 ms, and one more tick for two steps.
    HeadlessDriver::AdvanceClock(50 * (Krokov - 1));
    ExpectMooredAt(Pravy);
    EXPECT_EQ(Pravy->DajVlka(), &Vlk);
    EXPECT_EQ(Lavy->DajKapustu(), Krokov == 1 ? &Kapusta : nullptr);
    // With a single step the second tick never comes, so nothing is judged and the game stays
    // open, though the goat was left with the cabbage.
    EXPECT_EQ(Scena->JeKoniec(), Krokov == 2);
    if (Krokov == 1) {
      EXPECT_EQ(Shows({}, 400), "");
    } else {
      EXPECT_EQ(Shows({kKozaKapustu}, 400), "");
    }
  }
}

TEST_F(CrossingTest, RouteToTheLeftNeverStopsByItselfButArrivesAfterThirtySteps) {
  Build({}, {}, false, &Koza);
  Scena->Prevez(Pravy, Lavy);
  HeadlessDriver::AdvanceClock(29 * 50);
  // After 29 steps of 160 / 30 to the left, 320 - 154.67 is 165.33, so 165.
  EXPECT_EQ(Lodka->DajX(), 165);
  HeadlessDriver::AdvanceClock(50);
  ExpectMooredAt(Lavy);
  // The step is still negative after arrival, so it is the count of thirty steps that ended this
  // crossing.
  EXPECT_LT(Lodka->FDx, 0.0);  // the stop test never fired
  EXPECT_EQ(Lavy->DajKozu(), &Koza);
  HeadlessDriver::AdvanceClock(1000);
  // One more step would have carried the boat on to about 155.
  EXPECT_EQ(Lodka->DajX(), 160);
  EXPECT_EQ(Scena->Repaints, 32);
}

TEST_F(CrossingTest, FreeingTheSceneMidCrossingStopsItsAnimator) {
  Build({&Koza}, {}, true, &Vlk);
  Scena->Prevez(Lavy, Pravy);
  // Ten of the thirty ticks have run, so the boat is between the banks and the next tick is
  // pending.
  HeadlessDriver::AdvanceClock(500);
  Scena.reset();
  EXPECT_FALSE(Window->Timer()->Enabled());
  // With no handler left, the timer cannot reach the animator that went with the scene.
  EXPECT_FALSE(Window->Timer()->OnTimer());
  HeadlessDriver::AdvanceClock(2000);
  EXPECT_TRUE(HeadlessDriver::ShownErrors().empty());

  // A scene made afresh crosses on the same timer.
  Build({}, {&Koza}, true, &Vlk);
  Scena->Prevez(Lavy, Pravy);
  HeadlessDriver::AdvanceClock(1500);
  ExpectMooredAt(Pravy);
  EXPECT_EQ(Pravy->DajVlka(), &Vlk);
}

TEST_F(CrossingTest, SecondCrossingIsRefusedWhileOneRunsAndAllowedAfterIt) {
  Build({}, {}, true, &Vlk);
  Scena->Prevez(Lavy, Pravy);
  HeadlessDriver::AdvanceClock(500);
  // Asked for in both directions, and neither call may turn the boat round or start the count
  // again. The first crossing still ends 1500 ms after it began, with its usual 32 repaints.
  Scena->Prevez(Pravy, Lavy);
  Scena->Prevez(Lavy, Pravy);
  HeadlessDriver::AdvanceClock(1000);
  ExpectMooredAt(Pravy);
  EXPECT_EQ(Pravy->DajVlka(), &Vlk);
  EXPECT_EQ(Scena->Repaints, 32);

  Scena->Prevez(Pravy, Lavy);
  HeadlessDriver::AdvanceClock(1500);
  ExpectMooredAt(Lavy);
  // The counter was not cleared in between, so the second crossing adds its own 32.
  EXPECT_EQ(Scena->Repaints, 64);
}

TEST_F(CrossingTest, WithoutATimerTheBoatStaysMooredWhereItIs) {
  // Replaces the window from SetUp, which has timers, by one that has none.
  Application.InitializeHeadless();
  TTimerlessBoardForm* Timerless = nullptr;
  Application.CreateForm(Timerless);
  Build({&Koza}, {}, true, &Vlk);
  Scena->Prevez(Lavy, Pravy);
  EXPECT_FALSE(Scena->PrebiehaPrevoz());
  HeadlessDriver::AdvanceClock(2000);
  // The boat must not be cast off when nothing can move it, or it would be left at neither bank.
  ExpectMooredAt(Lavy);
  EXPECT_EQ(Lodka->DajNaklad(), &Vlk);
  EXPECT_EQ(Scena->Repaints, 0);
}

TEST_F(CrossingTest, BanksOfAnotherClassRaiseInvalidCastAndNoCrossingStarts) {
  TVKK Obycajna(std::make_unique<TBreh>(160, 230), std::make_unique<TBreh>(320, 240),
                std::make_unique<TVKKLodka>(0, 0, nullptr));
  // Mooring works with plain banks; it is Prevez that needs the derived class. The boat's x of
  // 160, set here, must be unchanged at the end.
  Obycajna.PresunLodku(Obycajna.DajLavyBreh());
  EXPECT_THROW(Obycajna.Prevez(Obycajna.DajLavyBreh(), Obycajna.DajPravyBreh()), EInvalidCast);
  EXPECT_FALSE(Obycajna.PrebiehaPrevoz());
  HeadlessDriver::AdvanceClock(2000);
  EXPECT_EQ(Obycajna.DajLodku()->DajX(), 160);
}

}  // namespace
