// Whole turns through clicks on the main window: landing from the seats, sailing, undo and
// the verdicts in the title.
#include <algorithm>
#include <iterator>

#include "OpenModel.h"
#include "Solver.h"
#include "WindowFixture.h"

namespace {

// Drives the game by clicking hotspots and compares the crew words, the arrival word, the visible
// hotspots and the caption with expected values. A crew word keeps missionaries in the high byte
// and cannibals in the low one, with bits 1, 2 and 4 for members 1 to 3, so 257 is the first of
// each. Cross boards and sails one load, Play runs a list of loads through it, and the solver
// supplies lines to a win or a loss. The verdict test instead writes the bank sets directly,
// through OpenGame.
constexpr const char* kTitle = "ĽUDOŽRÚTI A MISIONÁRI";
constexpr const char* kLeftLost = "!!! NA ĽAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!";
constexpr const char* kRightLost = "!!! NA PRAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!";
constexpr const char* kWon = "!!! ÚSPEŠNÝ PREVOZ !!!";

class PlayTest : public WindowTest {
 protected:
  bool BoatLeft() const { return BoatIsLeft(); }

  // Boards the lowest standing members from the boat's bank and sails.
  void Cross(const TCrossingLoad& Load) {
    // The side picks the anchor: KotvaL sails from the left bank, KotvaR from the right. The
    // hotspots are gathered before the first click, because boarding hides them one by one.
    const bool Left = BoatLeft();
    const std::vector<TImage*> Boarding = BoardingHotspots(Load);
    // Too few hotspots means the bank cannot fill the load; stopping here keeps the boat from
    // sailing with a smaller crew than asked.
    ASSERT_EQ(static_cast<int>(Boarding.size()), Load.Missionaries + Load.Cannibals)
        << "too few figures to board";
    for (TImage* Hotspot : Boarding) {
      Click(Hotspot);
    }
    Click(Left ? Form1->KotvaL : Form1->KotvaR);
  }

  // Checks the invariants after each crossing, so a failure points at the crossing that broke them
  // and not at the end of the line.
  void Play(const std::vector<TCrossingLoad>& Crossings) {
    for (const TCrossingLoad& Load : Crossings) {
      Cross(Load);
      ASSERT_EQ(InvariantFault(), "");
    }
  }

  // Replaces the game by one whose crew sets the test can set directly.
  void OpenGame() {
    Hra = PostavHru<TMisionari, TOpenBreh, TOpenLodka>();
    // The casts hold because the game was just built with TOpenBreh as its bank type. Both
    // pointers belong to that game and must be fetched again whenever Hra is replaced.
    OpenLeft = static_cast<TOpenBreh*>(Hra->DajLavyBreh());
    OpenRight = static_cast<TOpenBreh*>(Hra->DajPravyBreh());
  }

  // The figure hotspots visible now but not in Before, in name order.
  std::vector<std::string> NewlyVisible(std::vector<std::string> Before) const {
    // set_difference needs both ranges sorted, and Before is taken by value so that it can be
    // sorted here. Hotspots that vanished are not reported: {L1L, M1L} before and {L1L, L2L} after
    // give {L2L}.
    auto After = VisibleFigures();
    std::sort(After.begin(), After.end());
    std::sort(Before.begin(), Before.end());
    std::vector<std::string> Shown;
    std::set_difference(After.begin(), After.end(), Before.begin(), Before.end(),
                        std::back_inserter(Shown));
    return Shown;
  }

  TOpenBreh* OpenLeft = nullptr;
  TOpenBreh* OpenRight = nullptr;
};

// A lone cannibal answers to seat 1 and a lone missionary to seat 2. With one of each, seat 1
// lands the cannibal and seat 2 the missionary; with two of a kind, either seat lands the higher
// numbered one, whatever the boarding order.
TEST_F(PlayTest, SeatClicksLandTheFigureDrawnAtThatSeat) {
  struct Case {
    const char* What;
    std::vector<TImage * TForm1::*> Board;
    TImage* TForm1::*Seat;
    // The arrival word is negative for a landing on the left bank. A click that lands nobody keeps
    // the earlier -4, so where a case lands cannibal 3 again only BoatAfter and Shown tell it from
    // a click without effect.
    std::int32_t BoatAfter, Prichod;
    const char* Shown;  // the hotspot shown by the landing, or ""
  };
  // Each case starts with cannibal 3 landed through seat 1, so the arrival word is -4.
  const Case Cases[] = {
      {"empty boat, seat 1", {}, &TForm1::LodkaL1, 0, -4, ""},
      {"empty boat, seat 2", {}, &TForm1::LodkaL2, 0, -4, ""},
      {"lone cannibal, seat 1", {&TForm1::L2L}, &TForm1::LodkaL1, 0, -2, "L2L"},
      {"lone cannibal, seat 2", {&TForm1::L2L}, &TForm1::LodkaL2, 2, -4, ""},
      {"lone missionary, seat 1", {&TForm1::M3L}, &TForm1::LodkaL1, 1024, -4, ""},
      {"lone missionary, seat 2", {&TForm1::M3L}, &TForm1::LodkaL2, 0, -1024, "M3L"},
      {"one of each, seat 1", {&TForm1::M2L, &TForm1::L3L}, &TForm1::LodkaL1, 512, -4, "L3L"},
      {"one of each, seat 2", {&TForm1::M2L, &TForm1::L3L}, &TForm1::LodkaL2, 4, -512, "M2L"},
      {"two cannibals, seat 1", {&TForm1::L1L, &TForm1::L3L}, &TForm1::LodkaL1, 1, -4, "L3L"},
      {"two cannibals, seat 2", {&TForm1::L3L, &TForm1::L1L}, &TForm1::LodkaL2, 1, -4, "L3L"},
      {"two missionaries, seat 1",
       {&TForm1::M1L, &TForm1::M2L},
       &TForm1::LodkaL1,
       256,
       -512,
       "M2L"},
      {"two missionaries, seat 2",
       {&TForm1::M2L, &TForm1::M1L},
       &TForm1::LodkaL2,
       256,
       -512,
       "M2L"},
      {"seat of the other bank", {&TForm1::M1L}, &TForm1::LodkaR2, 256, -4, ""},
  };
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    Click(Form1->L3L);
    Click(Form1->LodkaL1);
    ASSERT_EQ(Form1->DajPrichod(), -4);
    for (auto Figure : C.Board) {
      Click(Form1->*Figure);
    }
    // Taken after boarding, when the passengers' hotspots are hidden, so that the landed figure's
    // hotspot counts as new.
    auto Before = VisibleFigures();
    Click(Form1->*C.Seat);
    EXPECT_EQ(Lodka()->DajPosadku(), C.BoatAfter) << C.What;
    EXPECT_EQ(Form1->DajPrichod(), C.Prichod) << C.What;
    EXPECT_EQ(InvariantFault(), "") << C.What;
    EXPECT_EQ(NewlyVisible(Before),
              *C.Shown ? std::vector<std::string>{C.Shown} : std::vector<std::string>{})
        << C.What;
  }
}

TEST_F(PlayTest, SeatClicksAtTheRightBankGiveAPositiveWord) {
  Click(Form1->L1L);
  Click(Form1->L3L);
  Click(Form1->KotvaL);
  // The sail landed both cannibals, so they have to board again before a seat has anyone to land:
  // the boat holds 1 + 4 = 5, and seat 1 then lands 4 and leaves 1.
  Click(Form1->L1R);
  Click(Form1->L3R);
  Click(Form1->LodkaR1);
  EXPECT_EQ(Form1->DajPrichod(), 4);
  EXPECT_TRUE(Form1->L3R->Visible());
  EXPECT_EQ(Lodka()->DajPosadku(), 1);
  Click(Form1->LodkaR2);
  EXPECT_EQ(Form1->DajPrichod(), 4) << "seat 2 lands no lone cannibal";
  Click(Form1->LodkaR1);
  EXPECT_EQ(Form1->DajPrichod(), 1);
  EXPECT_EQ(InvariantFault(), "");
}

TEST_F(PlayTest, ArrivalWordsShowTheHotspotsTheyName) {
  struct Case {
    std::vector<TImage * TForm1::*> Clicks;
    std::int32_t Word;
    std::vector<std::string> Shown;
  };
  // The cases run on from one another: the second sails back the pair the first brought over. The
  // third carries missionaries 1 and 3 (256 + 1024 = 1280) and leaves one missionary with three
  // cannibals, a lost game, so the later cases restart first.
  const Case Cases[] = {
      {{&TForm1::M1L, &TForm1::L1L, &TForm1::KotvaL}, 257, {"L1R", "M1R"}},
      {{&TForm1::M1R, &TForm1::L1R, &TForm1::KotvaR}, -257, {"L1L", "M1L"}},
      {{&TForm1::M1L, &TForm1::M3L, &TForm1::KotvaL}, 1280, {"M1R", "M3R"}},
      {{&TForm1::ZnovuImage, &TForm1::L1L, &TForm1::L2L, &TForm1::KotvaL, &TForm1::L1R,
        &TForm1::L2R, &TForm1::KotvaR},
       -3,
       {"L1L", "L2L"}},
      {{&TForm1::ZnovuImage, &TForm1::UndoImage}, 0, {}},
  };
  for (const Case& C : Cases) {
    auto Before = VisibleFigures();
    for (std::size_t I = 0; I + 1 < C.Clicks.size(); ++I) {
      Click(Form1->*C.Clicks[I]);
    }
    auto Boarded = VisibleFigures();  // before the last click, which lands the arrivals
    Click(Form1->*C.Clicks.back());
    EXPECT_EQ(Form1->DajPrichod(), C.Word);
    EXPECT_EQ(NewlyVisible(Boarded), C.Shown) << C.Word;
    EXPECT_EQ(InvariantFault(), "") << C.Word;
  }
}

TEST_F(PlayTest, VerdictRunsAllThreeTestsAndTheLastThatHoldsStands) {
  struct Case {
    std::int32_t LeftM, LeftL, RightM, RightL;
    const char* Title;
  };
  // The numbers are member sets, not counts: 1 against 3 is one missionary facing two cannibals.
  // The third case fails on both banks and keeps the right bank's title, the fourth fails on the
  // left but wins with everyone on the right. Equal numbers, or a bank without missionaries, lose
  // nothing.
  const Case Cases[] = {{1, 3, 6, 4, kLeftLost}, {6, 4, 1, 3, kRightLost}, {1, 3, 1, 6, kRightLost},
                        {1, 6, 7, 7, kWon},      {3, 3, 4, 0, kTitle},     {0, 7, 7, 0, kTitle}};
  for (const Case& C : Cases) {
    OpenGame();
    OpenLeft->FMisionari = C.LeftM;
    OpenLeft->FLudozruti = C.LeftL;
    OpenRight->FMisionari = C.RightM;
    OpenRight->FLudozruti = C.RightL;
    Form1->AktualizujBrehy();
    EXPECT_EQ(Form1->Caption(), C.Title) << C.LeftM << C.LeftL << C.RightM << C.RightL;
    // This compares pointers, which works because the table takes its titles from the same
    // constants; a title spelled out in the table could differ here even with equal text.
    EXPECT_EQ(Hra->JeKoniec(), C.Title != kTitle);
  }
  // The last case left banks without a verdict, so judging again gives the plain title while the
  // flag set here has to survive.
  Hra->NastavKoniec(true);
  Form1->AktualizujBrehy();
  EXPECT_EQ(Form1->Caption(), kTitle);
  EXPECT_TRUE(Hra->JeKoniec()) << "a verdict never clears the finished flag";
}

TEST_F(PlayTest, OneTurnAndAnUndo) {
  Click(Form1->L1L);
  Click(Form1->M1L);
  // The words are the left bank, the right bank and the boat. With the first of each aboard,
  // members 2 and 3 stay behind, and 2 + 4 = 6.
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(6, 6), 0, 257}));
  Click(Form1->KotvaL);
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(6, 6), 257, 0}));
  EXPECT_EQ(Form1->DajPrichod(), 257);
  EXPECT_TRUE(Form1->M1R->Visible() && Form1->L1R->Visible());
  EXPECT_EQ(Form1->Caption(), kTitle);
  EXPECT_EQ(Hra->DajPocetPrevozov(), 1);

  Click(Form1->UndoImage);
  EXPECT_EQ(Form1->DajPrichod(), -257);
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(7, 7), 0, 0}));
  EXPECT_EQ(Hra->DajPocetPrevozov(), 0);
  EXPECT_EQ(InvariantFault(), "");
  EXPECT_EQ(Form1->Caption(), kTitle);
}

TEST_F(PlayTest, ShortestSolutionWinsAfterElevenCrossingsAndUndoReopensIt) {
  auto Solution = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  ASSERT_TRUE(Solution);
  ASSERT_EQ(Solution->size(), 11u);
  Play(*Solution);
  EXPECT_EQ(Form1->Caption(), kWon);
  EXPECT_TRUE(Hra->JeKoniec());
  EXPECT_EQ(Pravy()->DajPosadku(), SlovoPosadky(7, 7));

  Click(Form1->UndoImage);
  EXPECT_EQ(Form1->Caption(), kTitle);
  EXPECT_FALSE(Hra->JeKoniec());
  EXPECT_EQ(InvariantFault(), "");
  // The undo put the last crew back on the left bank, so the same load can board and win again.
  Cross(Solution->back());
  EXPECT_EQ(Form1->Caption(), kWon);
}

TEST_F(PlayTest, LosingLinesFinishTheGameUntilAnUndo) {
  struct Case {
    std::function<bool(const TPuzzleState&)> Goal;
    const char* Title;
  };
  const Case Cases[] = {{LeftOutnumbered, kLeftLost}, {RightOutnumbered, kRightLost}};
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    auto Line = ShortestCrossings(C.Goal);
    ASSERT_TRUE(Line);
    Play(*Line);
    EXPECT_EQ(Form1->Caption(), C.Title);
    ASSERT_TRUE(Hra->JeKoniec());

    // Boarding is refused without a repaint; the board keeps a mark drawn on it.
    TCanvas& Board = Form1->Image1->Canvas();
    // A one-pixel mark in a colour of its own: redrawing the board would paint over it, so finding
    // it later shows that the refused clicks drew nothing.
    Board.Pen.Color = RGB(1, 2, 3);
    Board.Rectangle(600, 20, 601, 21);
    auto Before = Posadky();
    for (bool Left : {true, false}) {
      for (TImage* Hotspot : FigureHotspots(Left)) {
        if (Hotspot->Visible()) {
          Click(Hotspot);
        }
      }
    }
    EXPECT_EQ(Posadky(), Before);
    EXPECT_EQ(Board.Pixel(600, 20), RGB(1, 2, 3));

    Click(Form1->UndoImage);
    EXPECT_EQ(Form1->Caption(), kTitle);
    EXPECT_FALSE(Hra->JeKoniec());
    EXPECT_EQ(InvariantFault(), "");
  }
}

// With missionaries 1 and 2 aboard, the left bank alone holds one missionary and three cannibals.
// Judging it now would call the game lost, so an undo without a recorded crossing must return
// before any verdict.
TEST_F(PlayTest, UndoWithNothingRecordedDoesNothingAtAllNotEvenJudge) {
  Click(Form1->M1L);
  Click(Form1->M2L);
  const std::vector<std::string> Shown = VisibleFigures();
  Click(Form1->UndoImage);
  EXPECT_EQ(Form1->Caption(), kTitle) << "passengers count on neither bank";
  EXPECT_FALSE(Hra->JeKoniec());
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(4, 7), 0, SlovoPosadky(3, 0)}));
  EXPECT_EQ(VisibleFigures(), Shown);
  // Seat 2 lands missionary 2, the higher of the two, so missionary 3 then joins missionary 1: 1 +
  // 4 = 5.
  Click(Form1->LodkaL2);
  Click(Form1->UndoImage);
  Click(Form1->M3L);
  EXPECT_EQ(Lodka()->DajPosadku(), SlovoPosadky(5, 0)) << "boarding goes on";
  EXPECT_EQ(Form1->Caption(), kTitle);
  EXPECT_EQ(InvariantFault(), "");
}

// The first two clicks find the boat empty, and the right bank's controls find it at the other
// bank. Only the last click sails, and it shows that the boat's own hotspot works like the anchor.
TEST_F(PlayTest, SailingNeedsTheBoatAtThatBankWithSomeoneAboard) {
  Click(Form1->KotvaL);
  Click(Form1->LodkaL);
  Click(Form1->L1L);
  Click(Form1->KotvaR);
  Click(Form1->LodkaR);
  EXPECT_EQ(Hra->DajPocetPrevozov(), 0);
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(7, 6), 0, 1}));
  EXPECT_EQ(Form1->Caption(), kTitle);
  Click(Form1->LodkaL);
  EXPECT_EQ(Hra->DajPocetPrevozov(), 1);
}

TEST_F(PlayTest, UndoAfterBoardingAtTheArrivalBankKeepsEveryFigureAndHotspotRight) {
  Click(Form1->M1L);
  Click(Form1->L1L);
  Click(Form1->KotvaL);
  // The right bank now holds only cannibal 1, while the recorded crew is still 257. The undo has
  // to land the passenger before taking the crew off: 1 + 256 - 257 = 0.
  Click(Form1->M1R);  // the crossing's own missionary boards again
  ASSERT_EQ(Lodka()->DajPosadku(), 256);
  Click(Form1->UndoImage);
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(7, 7), 0, 0}));
  EXPECT_EQ(InvariantFault(), "");
  EXPECT_EQ(Hra->DajPocetPrevozov(), 0);

  // The same with two cannibals, whose bits share one byte: 2 on the bank plus 1 aboard, less the
  // crew of 3, leaves 0.
  Click(Form1->L1L);
  Click(Form1->L2L);
  Click(Form1->KotvaL);
  Click(Form1->L1R);
  Click(Form1->UndoImage);
  EXPECT_EQ(InvariantFault(), "");
  EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(7, 7), 0, 0}));
}

}  // namespace
