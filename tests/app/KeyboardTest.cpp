// Playing the missionaries game from the keyboard: the focus, Enter on each kind of control,
// the outline, the shortcuts and a whole game by keys alone.
#include <gtest/gtest.h>

#include "Solver.h"
#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"

namespace {

constexpr const char* kWon = "!!! ÚSPEŠNÝ PREVOZ !!!";

// A named key carries no character, so its code stays 0.
TKeyStroke Key(TKey Named, bool Shift = false) {
  return {Named, 0, Shift, false};
}
TKeyStroke Char(char C, bool Shift = false, bool Control = false) {
  return {TKey::Character, static_cast<char32_t>(C), Shift, Control};
}

class KeyboardTest : public WindowTest {
 protected:
  void Press(const TKeyStroke& Stroke) { HeadlessDriver::PressKey(Form1, Stroke); }

  // The names of the controls the focus visits from the first Tab until it comes round.
  std::vector<std::string> TabOrder() {
    std::vector<std::string> Names;
    // The first Tab comes before the loop body, and each later one follows a recorded name. The
    // round ends with the focus on the first control again, which the Shift+Tab check relies on.
    // The limit of 50 ends the loop if the first name never returns.
    for (Press(Key(TKey::Tab)); Names.size() < 50; Press(Key(TKey::Tab))) {
      const std::string Name = Form1->Focused()->Name();
      if (!Names.empty() && Name == Names.front()) {
        break;
      }
      Names.push_back(Name);
    }
    return Names;
  }

  void FocusOn(const TControl* Control) {
    for (int I = 0; I < 50 && Form1->Focused() != Control; ++I) {
      Press(Key(TKey::Tab));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Form1->Focused(), Control);
  }

  // A press on the bare board, where no control takes clicks: it only takes the focus away.
  void PressOnTheBoard() { ClickAt(600, 20); }

  // What a player can tell a position by: the crews, the window title and the painted client area.
  struct TSnapshot {
    std::vector<std::int32_t> Crews;
    std::string Title;
    std::unique_ptr<TBitmap> Picture;
  };
  TSnapshot Snapshot() const { return {Posadky(), Form1->Caption(), Form1->ClientImage()}; }
  static void ExpectSame(const TSnapshot& A, const TSnapshot& B, const std::string& What) {
    EXPECT_EQ(A.Crews, B.Crews) << What;
    EXPECT_EQ(A.Title, B.Title) << What;
    int Differing = 0;
    for (int Y = 0; Y < A.Picture->Height(); ++Y) {
      for (int X = 0; X < A.Picture->Width(); ++X) {
        // Differing pixels are summed up, so a wrong picture gives one failure with a count
        // instead of one for each pixel.
        Differing += A.Picture->Canvas().Pixel(X, Y) != B.Picture->Canvas().Pixel(X, Y);
      }
    }
    EXPECT_EQ(Differing, 0) << What;
  }
};

TEST_F(KeyboardTest, TabVisitsWhatAClickCouldReachInReadingOrder) {
  // By the top edge, then the left: the seats above the boats, the boats and anchors, the
  // figures, then the undo arrow and "Znovu".
  EXPECT_EQ(TabOrder(),
            (std::vector<std::string>{"LodkaL2", "LodkaL1", "LodkaR2", "LodkaR1", "KotvaR",
                                      "LodkaL", "LodkaR", "KotvaL", "M1L", "M2L", "M3L", "L1L",
                                      "L2L", "L3L", "UndoImage", "ZnovuImage"}));
  // One missionary and one cannibal cross, so M1L drops out of the round and M1R joins it.
  Click(Form1->M1L);
  Click(Form1->L1L);
  Click(Form1->KotvaL);
  const std::vector<std::string> After = TabOrder();
  EXPECT_EQ(std::count(After.begin(), After.end(), "M1R"), 1);
  EXPECT_EQ(std::count(After.begin(), After.end(), "M1L"), 0);
  EXPECT_EQ(After.front(), "M1R");  // the right bank's figures stand highest
  // Shift+Tab goes back the same way.
  Press(Key(TKey::Tab, true));
  // TabOrder stopped on the first control, so one step back wraps round to the last.
  EXPECT_EQ(Form1->Focused()->Name(), After.back());
}

TEST_F(KeyboardTest, ArrowsMoveToTheNearestControlThatWay) {
  // The left bank draws its missionaries at x 134, 188 and 242, and each cannibal 20 left of and
  // 42 below the missionary of his number. That is why Down from M1L reaches L1L.
  FocusOn(Form1->M2L);
  Press(Key(TKey::Right));
  EXPECT_EQ(Form1->Focused(), Form1->M3L);
  Press(Key(TKey::Left));
  Press(Key(TKey::Left));
  EXPECT_EQ(Form1->Focused(), Form1->M1L);
  Press(Key(TKey::Down));
  EXPECT_EQ(Form1->Focused(), Form1->L1L);
  Press(Key(TKey::Left));  // nothing further left on that row: the focus stays
  EXPECT_EQ(Form1->Focused(), Form1->L1L);
}

TEST_F(KeyboardTest, EnterOnEachKindOfControlActsAsAClickOnIt) {
  struct Case {
    const char* What;
    std::vector<TImage*> Before;  // clicks that set the scene
    TImage* Control;
  };
  // Before holds the clicks that make the control useful: a seat needs a passenger, the boat and
  // the anchor need a crew, and undo needs a recorded crossing.
  const Case Cases[] = {
      {"figure", {}, Form1->M2L},
      {"seat", {Form1->L1L}, Form1->LodkaL1},
      {"boat", {Form1->M1L, Form1->L1L}, Form1->LodkaL},
      {"anchor", {Form1->L1L, Form1->L2L}, Form1->KotvaL},
      {"undo", {Form1->L1L, Form1->KotvaL}, Form1->UndoImage},
      {"restart", {Form1->L1L}, Form1->ZnovuImage},
  };
  for (const Case& C : Cases) {
    // Both runs begin with a restart and repeat the same clicks, so the final action is the only
    // difference between the snapshots.
    Click(Form1->ZnovuImage);
    for (TImage* Each : C.Before) {
      Click(Each);
    }
    Click(C.Control);
    const TSnapshot Clicked = Snapshot();

    Click(Form1->ZnovuImage);
    for (TImage* Each : C.Before) {
      Click(Each);
    }
    FocusOn(C.Control);
    Press(Key(TKey::Enter));
    // Drops the focus, whose outline would otherwise make the picture differ from the one left by
    // the mouse.
    PressOnTheBoard();
    ExpectSame(Clicked, Snapshot(), C.What);
  }
}

TEST_F(KeyboardTest, TheOutlineComesWithTheKeyboardAndGoesWithTheMouse) {
  // Taken before the first Tab, to show at the end that the outline leaves no pixel behind.
  const TSnapshot Untouched = Snapshot();
  Press(Key(TKey::Tab));
  TControl* Focused = Form1->Focused();
  ASSERT_NE(Focused, nullptr);
  // The outline is sampled halfway down the left side: black one pixel outside the control, yellow
  // two pixels outside.
  const int MidY = Focused->Top() + Focused->Height() / 2;
  EXPECT_EQ(Form1->ClientPixel(Focused->Left() - 1, MidY), clBlack);
  EXPECT_EQ(Form1->ClientPixel(Focused->Left() - 2, MidY), RGB(255, 220, 0));
  PressOnTheBoard();
  EXPECT_EQ(Form1->Focused(), nullptr);
  ExpectSame(Untouched, Snapshot(), "after a press on the board");
}

TEST_F(KeyboardTest, EachShortcutActsAsItsControl) {
  struct Case {
    const char* What;
    std::vector<TImage*> Before;
    TKeyStroke Stroke;
    TImage* Control;
  };
  const Case Cases[] = {
      {"1", {}, Char('1'), Form1->M1L},
      {"Shift+3", {}, Char('3', true), Form1->L3L},
      {"2 on the right bank", {Form1->M1L, Form1->L1L, Form1->KotvaL}, Char('2'), Form1->M2R},
      {"2 when that one is gone", {Form1->L2L, Form1->KotvaL}, Char('2', true), Form1->L2R},
      {"Space", {Form1->L1L}, Key(TKey::Space), Form1->LodkaL},
      {"Ctrl+Z", {Form1->L1L, Form1->KotvaL}, Char('z', false, true), Form1->UndoImage},
      {"Backspace", {Form1->L1L, Form1->KotvaL}, Key(TKey::Backspace), Form1->UndoImage},
      {"F2", {Form1->L1L}, Key(TKey::F2), Form1->ZnovuImage},
      {"Ctrl+N", {Form1->L1L}, Char('n', false, true), Form1->ZnovuImage},
  };
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    for (TImage* Each : C.Before) {
      Click(Each);
    }
    // A hidden control stands for a key that must do nothing. After missionary 1 and cannibal 1
    // have crossed, missionary 2 is still on the left, so M2R is hidden and the expected board is
    // the one before the key.
    if (C.Control->Visible()) {
      Click(C.Control);
    }
    const TSnapshot Clicked = Snapshot();
    Click(Form1->ZnovuImage);
    for (TImage* Each : C.Before) {
      Click(Each);
    }
    Press(C.Stroke);
    // Unlike in the Enter test, no press on the board comes first, so the picture must match
    // straight after the shortcut.
    ExpectSame(Clicked, Snapshot(), C.What);
  }
}

TEST_F(KeyboardTest, EscapeAndCtrlQCloseTheWindow) {
  for (const TKeyStroke& Stroke : {Key(TKey::Escape), Char('q', false, true)}) {
    // The first key has already closed its window, so each key gets a fresh one. TearDown comes
    // first because the framework has already called SetUp for this test.
    TearDown();
    SetUp();
    Press(Stroke);
    EXPECT_TRUE(Application.Terminated());
  }
}

TEST_F(KeyboardTest, TheShortestSolutionPlayedByKeysAloneWins) {
  // The goal is an empty left bank; the search result is checked before it is dereferenced below.
  auto Crossings = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  ASSERT_TRUE(Crossings);
  for (const TCrossingLoad& Load : *Crossings) {
    for (TImage* Hotspot : BoardingHotspots(Load)) {
      // Each load boards by its figures' keys and Space then sails. Checking the invariants after
      // every crossing stops the game at the first faulty one instead of at the verdict.
      Press(BoardingKey(Hotspot));
    }
    Press(Key(TKey::Space));
    ASSERT_EQ(InvariantFault(), "");
  }
  EXPECT_EQ(Form1->Caption(), kWon);
}

}  // namespace
