// The player's help in the missionaries window: the hint by F1 and H, solving by F9 until the
// win or the next click or key, and redo by Ctrl+Y and Ctrl+Shift+Z.
#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"

namespace {

constexpr const char* kLeftLost = "!!! NA ĽAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!";
constexpr const char* kWon = "!!! ÚSPEŠNÝ PREVOZ !!!";

TKeyStroke Key(TKey Named) {
  return {Named, 0, false, false};
}
TKeyStroke Char(char C, bool Shift = false, bool Control = false) {
  return {TKey::Character, static_cast<char32_t>(C), Shift, Control};
}

class HelpTest : public WindowTest {
 protected:
  void Press(const TKeyStroke& Stroke) { HeadlessDriver::PressKey(Form1, Stroke); }
  // Lets the solving take N steps.
  void Steps(int N) { HeadlessDriver::AdvanceClock(std::uint64_t{TForm1::kKrokRiesenia} * N); }

  // What a player can see of the game, plus the crews and the crossing count behind it. The owned
  // picture makes a snapshot movable but not copyable.
  struct TSnapshot {
    std::vector<std::int32_t> Crews;
    std::int32_t Crossings;
    std::string Title;
    std::vector<std::string> Visible;
    std::unique_ptr<TBitmap> Picture;
  };
  TSnapshot Snapshot() const {
    return {Posadky(), Hra->DajPocetPrevozov(), Form1->Caption(), VisibleFigures(),
            Form1->ClientImage()};
  }
  static void ExpectSame(const TSnapshot& A, const TSnapshot& B, const std::string& What) {
    EXPECT_EQ(A.Crews, B.Crews) << What;
    EXPECT_EQ(A.Crossings, B.Crossings) << What;
    EXPECT_EQ(A.Title, B.Title) << What;
    EXPECT_EQ(A.Visible, B.Visible) << What;
    // Differing pixels are summed and judged once, so a changed picture gives one failure instead
    // of thousands. The loops run over A's size, so both pictures must be equally large.
    int Differing = 0;
    for (int Y = 0; Y < A.Picture->Height(); ++Y) {
      for (int X = 0; X < A.Picture->Width(); ++X) {
        Differing += A.Picture->Canvas().Pixel(X, Y) != B.Picture->Canvas().Pixel(X, Y);
      }
    }
    EXPECT_EQ(Differing, 0) << What;
  }

  // The focused control's words as assistive technology has them.
  std::string FocusedName() const {
    const TAccessibleView View = Form1->AccessibleView();
    // Focused is an index into Controls, and negative when nothing has the focus.
    return View.Focused < 0 ? std::string() : View.Controls[View.Focused].Name;
  }
};

TEST_F(HelpTest, TheHintFocusesTheNextActionsControlSaysItAndChangesNothing) {
  struct Case {
    const char* What;
    std::vector<TImage * TForm1::*> Clicks;
    TKeyStroke Stroke;
    const char* Focus;  // the focused control's name, or none for none
    const char* Message;
  };
  // Two missionaries sailing from the start would leave one against three cannibals, so with M2
  // and M3 aboard a full boat one of them has to land first. Once that crossing has been made the
  // game is lost, and the undo is the way on.
  const Case Cases[] = {
      {"the start, F1", {}, Key(TKey::F1), "M1L", "Rada: nalodiť misionára 1 z ľavého brehu"},
      {"the start, H", {}, Char('h'), "M1L", "Rada: nalodiť misionára 1 z ľavého brehu"},
      {"a wrong passenger aboard",
       {&TForm1::M2L, &TForm1::M3L},
       Char('h', true),
       "LodkaL1",
       "Rada: vylodiť misionára na ľavý breh"},
      {"lost",
       {&TForm1::M1L, &TForm1::M2L, &TForm1::KotvaL},
       Key(TKey::F1),
       "UndoImage",
       "Rada: vrátiť posledný prevoz"},
  };
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    for (auto Control : C.Clicks) {
      Click(Form1->*Control);
    }
    const TSnapshot Before = Snapshot();
    Press(C.Stroke);
    ASSERT_NE(Form1->Focused(), nullptr) << C.What;
    EXPECT_EQ(Form1->Focused()->Name(), C.Focus) << C.What;
    EXPECT_EQ(Form1->AccessibleView().Message, C.Message) << C.What;
    // The hint must repeat the focused control's accessible name with a small first letter.
    // Lowering a single byte is enough because these names begin with the ASCII letters N and V.
    EXPECT_EQ(C.Message,
              "Rada: " + std::string(1, static_cast<char>(std::tolower(FocusedName()[0]))) +
                  FocusedName().substr(1))
        << C.What;
    EXPECT_EQ(Posadky(), Before.Crews) << C.What;
    EXPECT_EQ(Form1->Caption(), Before.Title) << C.What;
    EXPECT_EQ(VisibleFigures(), Before.Visible) << C.What;
    // Enter, as on any focused control, takes the hinted action.
    Press(Key(TKey::Enter));
    // Each case hints at a boarding, a landing or an undo, and all of these move somebody between
    // the crews.
    EXPECT_NE(Posadky(), Before.Crews) << C.What;
  }
  // The next input takes the hint's words away again.
  Press(Key(TKey::Tab));
  EXPECT_EQ(Form1->AccessibleView().Message, "");
}

TEST_F(HelpTest, HintedActionsAloneWinAndTheWonGameIsSaidToBeSolved) {
  // The bound ends the test if the hints go round in circles. A solution in the well-known eleven
  // crossings takes at most 22 boardings and 11 sailings, 33 actions, so 40 leaves room.
  for (int I = 0; I < 40 && Form1->Caption() != kWon; ++I) {
    Press(Key(TKey::F1));
    Press(Key(TKey::Enter));
  }
  EXPECT_EQ(Form1->Caption(), kWon);
  Press(Key(TKey::F1));
  EXPECT_EQ(Form1->AccessibleView().Message, "Rada: hra je vyriešená");
}

TEST_F(HelpTest, SolvingWinsFromTheStartAndFromALostGameAtAFollowablePace) {
  for (bool FromLost : {false, true}) {
    Click(Form1->ZnovuImage);
    if (FromLost) {
      Click(Form1->M1L);
      Click(Form1->M2L);
      Click(Form1->KotvaL);
      ASSERT_EQ(Form1->Caption(), kLeftLost);
    }
    Press(Key(TKey::F9));
    EXPECT_TRUE(Form1->Riesi());
    const std::vector<std::int32_t> Before = Posadky();
    // The clock stops one tick short of the first step. The whole step added next ends one tick
    // short of the second, so exactly one action falls due between the two checks.
    HeadlessDriver::AdvanceClock(TForm1::kKrokRiesenia - 1);
    EXPECT_EQ(Posadky(), Before) << "nothing before the first step";
    Steps(1);
    EXPECT_NE(Posadky(), Before) << "one action a step";
    // More steps than a solution has actions, even with the undo that a lost game needs first; the
    // solving has to end by itself at the win.
    Steps(60);
    EXPECT_EQ(Form1->Caption(), kWon) << FromLost;
    EXPECT_FALSE(Form1->Riesi());
    EXPECT_EQ(InvariantFault(), "");
  }
}

TEST_F(HelpTest, AnyClickOrKeyStopsTheSolvingWhereItStands) {
  struct Case {
    const char* What;
    std::function<void()> Touch;
  };
  const Case Cases[] = {
      {"a click on the bare board", [this] { ClickAt(600, 20); }},
      {"a click on a figure", [this] { Click(Form1->L3L); }},
      {"Tab", [this] { Press(Key(TKey::Tab)); }},
      {"F9 again", [this] { Press(Key(TKey::F9)); }},
  };
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    Press(Key(TKey::F9));
    Steps(3);
    C.Touch();
    EXPECT_FALSE(Form1->Riesi()) << C.What;
    // The crews are read after the touch, so whatever the click or key itself does is not mistaken
    // for a further solving step.
    const std::vector<std::int32_t> Stopped = Posadky();
    // Far enough for a solving that still ran to move somebody.
    Steps(20);
    EXPECT_EQ(Posadky(), Stopped) << C.What;
    EXPECT_NE(Form1->Caption(), kWon) << C.What;
  }
}

TEST_F(HelpTest, RedoAfterThreeUndosPutsBackBoardCardsAndTitle) {
  // Three crossings, with a passenger boarded after the third.
  const std::vector<TImage * TForm1::*> Turns[] = {
      {&TForm1::L1L, &TForm1::L2L, &TForm1::KotvaL},
      {&TForm1::L1R, &TForm1::KotvaR},
      {&TForm1::L1L, &TForm1::L3L, &TForm1::KotvaL},
  };
  std::vector<TSnapshot> After;
  for (const auto& Turn : Turns) {
    for (auto Control : Turn) {
      Click(Form1->*Control);
    }
    After.push_back(Snapshot());
  }
  Click(Form1->L1R);
  // The last snapshot is taken again with the cannibal aboard, so the third redo must also put him
  // back in the boat, although the first undo sent him ashore.
  After.back() = Snapshot();
  for (int I = 0; I < 3; ++I) {
    Click(Form1->UndoImage);
  }
  ASSERT_EQ(Hra->DajPocetPrevozov(), 0);
  // Both shortcuts take turns, which shows that they work on the same list of undone crossings.
  const TKeyStroke Redo[] = {Char('y', false, true), Char('z', true, true), Char('y', false, true)};
  for (std::size_t I = 0; I < 3; ++I) {
    Press(Redo[I]);
    ExpectSame(Snapshot(), After[I], "redo " + std::to_string(I + 1));
    EXPECT_EQ(InvariantFault(), "");
  }
  // With the list used up, a further redo must leave the board as it is.
  Press(Redo[0]);
  ExpectSame(Snapshot(), After[2], "nothing more to redo");

  // A lost crossing comes back lost.
  Click(Form1->ZnovuImage);
  Click(Form1->M1L);
  Click(Form1->M2L);
  Click(Form1->KotvaL);
  ASSERT_EQ(Form1->Caption(), kLeftLost);
  const TSnapshot Lost = Snapshot();
  Click(Form1->UndoImage);
  Press(Redo[1]);
  ExpectSame(Snapshot(), Lost, "a lost crossing");
  // The finished flag is not part of a snapshot, so it is checked separately.
  EXPECT_TRUE(Hra->JeKoniec());
}

TEST_F(HelpTest, ANewCrossingOrARestartForgetsWhatWasUndone) {
  for (bool Restart : {false, true}) {
    Click(Form1->ZnovuImage);
    Click(Form1->L1L);
    Click(Form1->L2L);
    Click(Form1->KotvaL);
    Click(Form1->UndoImage);
    if (Restart) {
      // The undo has already brought back the starting board, so what the restart has to clear
      // here is the undone crossing.
      Click(Form1->ZnovuImage);
    } else {
      // The new crossing takes a missionary and a cannibal where the undone one took two
      // cannibals, so a redo that still worked would show in the crews. It leaves two against two
      // and one against one, and the game goes on.
      Click(Form1->M1L);
      Click(Form1->L1L);
      Click(Form1->KotvaL);
    }
    const TSnapshot Before = Snapshot();
    Press(Char('y', false, true));
    ExpectSame(Snapshot(), Before, Restart ? "after a restart" : "after a new crossing");
  }
}

}  // namespace
