// The player's help in the wolf, goat and cabbage window: the hint by F1 and H, and solving by
// F9 until the win or the next click or key, crossings animated at their own speed.
#include <gtest/gtest.h>

#include <functional>

#include "SysUtils.h"
#include "Unit2.h"
#include "VKKBreh.h"
#include "VkkWindow.h"
#include "headless/HeadlessDriver.h"

namespace {

class HelpTest : public TVkkWindowTest {
 protected:
  void Press(TKey Key, char32_t Character = 0) {
    HeadlessDriver::PressKey(Form2, {Key, Character, false, false});
  }
  TVKKPozicia Position() const { return *PoziciaHry(*Form2->DajHru()); }
  bool Won() const {
    return As<TVKKBreh>(Form2->DajHru()->DajLavyBreh())->Kompletny() && Form2->DajHru()->JeKoniec();
  }
  // The goat left alone with the cabbage: the wolf over.
  void Lose() {
    Form2->ClickControl(Form2->VlkR);
    Form2->ClickControl(Form2->LodkaR);
    HeadlessDriver::AdvanceClock(1500);
    ASSERT_TRUE(Form2->DajHru()->JeKoniec());
  }
};

TEST_F(HelpTest, TheHintFocusesTheNextActionsControlSaysItAndChangesNothing) {
  Press(TKey::F1);
  ASSERT_EQ(Form2->Focused(), Form2->KozaR);
  EXPECT_EQ(Form2->AccessibleView().Message, "Rada: naložiť kozu z pravého brehu do loďky");
  EXPECT_EQ(Position(), TVKKPozicia{});
  Press(TKey::Enter);
  Press(TKey::Character, 'h');
  EXPECT_EQ(Form2->Focused(), Form2->LodkaR);
  EXPECT_EQ(Form2->AccessibleView().Message,
            "Rada: prievozník sa plaví z pravého brehu na ľavý breh s nákladom: koza (loďka)");

  Form2->ClickControl(Form2->ZnovuImage);
  Lose();
  const TVKKPozicia Lost = Position();
  Press(TKey::F1);
  EXPECT_EQ(Form2->Focused(), Form2->ZnovuImage);
  EXPECT_EQ(Form2->AccessibleView().Message, "Rada: začať znovu");
  EXPECT_EQ(Position(), Lost);

  // While the boat is on its way no action is taken, and the hint waits.
  Form2->ClickControl(Form2->ZnovuImage);
  Form2->ClickControl(Form2->LodkaR);
  Press(TKey::F1);
  EXPECT_EQ(Form2->AccessibleView().Message, "");
  EXPECT_TRUE(Form2->DajHru()->PrebiehaPrevoz());
}

TEST_F(HelpTest, SolvingWinsFromTheStartAndFromALostGame) {
  for (bool FromLost : {false, true}) {
    Form2->ClickControl(Form2->ZnovuImage);
    if (FromLost) {
      Lose();
    }
    Press(TKey::F9);
    EXPECT_TRUE(Form2->Riesi());
    // Twelve actions and seven crossings, each of 30 steps of 50 ms.
    HeadlessDriver::AdvanceClock(13 * TForm2::kKrokRiesenia + 7 * 1500);
    EXPECT_TRUE(Won()) << FromLost;
    EXPECT_FALSE(Form2->Riesi());
  }
}

TEST_F(HelpTest, AnyClickOrKeyStopsTheSolvingWhereItStands) {
  struct Case {
    const char* What;
    std::function<void()> Touch;
  };
  const Case Cases[] = {
      {"a click on the bare board", [] { HeadlessDriver::Click(Form2, 600, 20); }},
      {"Tab", [this] { Press(TKey::Tab); }},
      {"F9 again", [this] { Press(TKey::F9); }},
  };
  for (const Case& C : Cases) {
    Form2->ClickControl(Form2->ZnovuImage);
    Press(TKey::F9);
    HeadlessDriver::AdvanceClock(2 * TForm2::kKrokRiesenia + 1500);
    C.Touch();
    EXPECT_FALSE(Form2->Riesi()) << C.What;
    HeadlessDriver::AdvanceClock(1500);
    const std::optional<TVKKPozicia> Stopped = PoziciaHry(*Form2->DajHru());
    HeadlessDriver::AdvanceClock(20 * TForm2::kKrokRiesenia + 7 * 1500);
    EXPECT_EQ(PoziciaHry(*Form2->DajHru()), Stopped) << C.What;
    EXPECT_FALSE(Won()) << C.What;
  }
}

}  // namespace
