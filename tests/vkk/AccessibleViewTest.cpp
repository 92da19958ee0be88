// The wolf, goat and cabbage game in words: what each click does, where everything is during
// and after a crossing, and each outcome as the message that the board also shows.
#include <gtest/gtest.h>

#include "Solution.h"
#include "VkkWindow.h"
#include "headless/HeadlessDriver.h"

namespace {

// Works through ClickControl on the controls themselves, so no test here depends on where a
// hotspot lies or what covers it.
class AccessibleViewTest : public TVkkWindowTest {
 protected:
  // A null Naklad sails the boat empty. Returns with the crossing still under way: the caller must
  // advance the clock before the boat lands.
  void Cross(TImage* TForm2::*Naklad, TImage* TForm2::*Plav) {
    if (Naklad != nullptr) {
      Form2->ClickControl(Form2->*Naklad);
    }
    Form2->ClickControl(Form2->*Plav);
  }
};

TEST_F(AccessibleViewTest, TheControlsAndTheStateFollowTheCargo) {
  TAccessibleView View = Form2->AccessibleView();
  EXPECT_EQ(View.Name, "Hracia plocha: vlk, koza a kapusta");
  EXPECT_EQ(View.State,
            "Na ľavom brehu: nič. Na pravom brehu: vlk, koza, kapusta. Prievozník s loďkou je "
            "pri pravom brehu, loďka je prázdna.");
  std::vector<std::string> Names;
  for (const TAccessibleControl& Each : View.Controls) {
    Names.push_back(Each.Name);
  }
  // Looks for exact names in any order, so further controls may be present.
  for (const char* Wanted :
       {"Naložiť kozu z pravého brehu do loďky",
        "Prievozník sa plaví z pravého brehu na ľavý breh bez nákladu (loďka)", "Začať znovu"}) {
    EXPECT_NE(std::find(Names.begin(), Names.end(), Wanted), Names.end()) << Wanted;
  }

  // The clock has not moved yet, so the goat must be named in the boat and on neither bank.
  Cross(&TForm2::KozaR, &TForm2::LodkaR);
  View = Form2->AccessibleView();
  EXPECT_EQ(View.State,
            "Na ľavom brehu: nič. Na pravom brehu: vlk, kapusta. Prievozník sa plaví na ľavý "
            "breh, v loďke: koza.");
  // A crossing takes 30 steps of 50, so 1500 lands the boat and its cargo.
  HeadlessDriver::AdvanceClock(1500);
  View = Form2->AccessibleView();
  EXPECT_EQ(View.State,
            "Na ľavom brehu: koza. Na pravom brehu: vlk, kapusta. Prievozník s loďkou je pri "
            "ľavom brehu, loďka je prázdna.");
  EXPECT_EQ(View.Message, "");
}

TEST_F(AccessibleViewTest, EachOutcomeIsTheMessageFromTheStepThatWritesIt) {
  struct TCase {
    TImage* TForm2::*Naklad;
    const char* Message;
  };
  // Taking the wolf leaves the goat with the cabbage; taking the cabbage leaves the wolf with the
  // goat.
  for (const TCase& Case : {TCase{&TForm2::VlkR, "!!! KOZA ZOŽRALA KAPUSTU !!!"},
                            TCase{&TForm2::KapustaR, "!!! VLK ZOŽRAL KOZU !!!"}}) {
    SCOPED_TRACE(Case.Message);
    // Restarts the game, so the second case does not begin from the first one's lost position.
    HeadlessDriver::PressKey(Form2, {TKey::F2});
    Cross(Case.Naklad, &TForm2::LodkaR);
    HeadlessDriver::AdvanceClock(50);
    EXPECT_EQ(Form2->AccessibleView().Message, "") << "nothing is judged on the first step";
    // At 100 the second step judges the bank left behind, long before the landing.
    HeadlessDriver::AdvanceClock(50);
    EXPECT_EQ(Form2->AccessibleView().Message, Case.Message);
    // Only 1400 of the crossing remained, so this checks that the message outlasts the landing.
    HeadlessDriver::AdvanceClock(1500);
    EXPECT_EQ(Form2->AccessibleView().Message, Case.Message);
  }
  HeadlessDriver::PressKey(Form2, {TKey::F2});
  EXPECT_EQ(Form2->AccessibleView().Message, "");
  for (const auto& [Naklad, Plav] : kShortestSolution) {
    Cross(Naklad, Plav);
    // Each crossing must end before the next clicks, since loading and sailing are ignored while
    // the boat moves.
    HeadlessDriver::AdvanceClock(1500);
  }
  EXPECT_EQ(Form2->AccessibleView().Message, "NÁKLAD SA PODARILO PREVIEZŤ");
}

}  // namespace
