// The missionaries game in words: the controls the keyboard reaches, named by what a click on
// them does, the state after each move and the verdict, as assistive technology is given them.
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"

namespace {

class AccessibleViewTest : public WindowTest {
 protected:
  // The name given to the control with the component name Id; empty when it is not listed.
  static std::string NameOf(const TAccessibleView& View, const std::string& Id) {
    auto Found = std::find_if(View.Controls.begin(), View.Controls.end(),
                              [&](const TAccessibleControl& Each) { return Each.Id == Id; });
    return Found != View.Controls.end() ? Found->Name : std::string();
  }
};

TEST_F(AccessibleViewTest, TheFirstBoardListsItsControlsInFocusOrderNamedByWhatAClickDoes) {
  const TAccessibleView View = Form1->AccessibleView();
  EXPECT_EQ(View.Name, "Hracia plocha: ľudožrúti a misionári");
  EXPECT_EQ(View.State,
            "Na ľavom brehu: 3 misionári a 3 ľudožrúti. Na pravom brehu: nikto. Loďka je pri "
            "ľavom brehu, v nej nikto. Prevozov: 0.");
  EXPECT_EQ(View.Message, "");
  EXPECT_EQ(View.Focused, -1);
  EXPECT_EQ(NameOf(View, "M2L"), "Nalodiť misionára 2 z ľavého brehu");
  EXPECT_EQ(NameOf(View, "L3L"), "Nalodiť ľudožrúta 3 z ľavého brehu");
  EXPECT_EQ(NameOf(View, "KotvaL"), "Plaviť sa z ľavého brehu na pravý breh (kotva)");
  EXPECT_EQ(NameOf(View, "LodkaL1"), "Prázdne prvé sedadlo");
  EXPECT_EQ(NameOf(View, "UndoImage"), "Vrátiť posledný prevoz");
  EXPECT_EQ(NameOf(View, "ZnovuImage"), "Začať znovu");
  EXPECT_EQ(NameOf(View, "M1R"), "") << "a hidden figure is not listed";

  // The list is the Tab order: each Tab makes the next one the focused one.
  for (std::size_t I = 0; I < View.Controls.size(); ++I) {
    HeadlessDriver::PressKey(Form1, {TKey::Tab});
    const TAccessibleView Now = Form1->AccessibleView();
    ASSERT_EQ(Now.Focused, static_cast<int>(I));
    EXPECT_EQ(Form1->Focused()->Name(), View.Controls[I].Id);
  }
}

TEST_F(AccessibleViewTest, EachMoveChangesTheStateAndTheSeatsSayWhoLands) {
  Click(Form1->M1L);
  Click(Form1->L1L);
  TAccessibleView View = Form1->AccessibleView();
  EXPECT_EQ(NameOf(View, "LodkaL1"), "Vylodiť ľudožrúta na ľavý breh");
  EXPECT_EQ(NameOf(View, "LodkaL2"), "Vylodiť misionára na ľavý breh");
  EXPECT_NE(View.State.find("v nej 1 misionár a 1 ľudožrút"), std::string::npos) << View.State;

  Click(Form1->KotvaL);
  View = Form1->AccessibleView();
  EXPECT_EQ(View.State,
            "Na ľavom brehu: 2 misionári a 2 ľudožrúti. Na pravom brehu: 1 misionár a 1 "
            "ľudožrút. Loďka je pri pravom brehu, v nej nikto. Prevozov: 1.");
  EXPECT_EQ(NameOf(View, "LodkaL1"), "Prvé sedadlo loďky pri ľavom brehu: loďka tu nie je");
  EXPECT_EQ(View.Message, "");
}

TEST_F(AccessibleViewTest, TheVerdictIsTheMessageUntilTheGameStartsAgain) {
  Click(Form1->M1L);
  Click(Form1->M2L);
  Click(Form1->KotvaL);
  EXPECT_EQ(Form1->AccessibleView().Message, "!!! NA ĽAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!");
  Click(Form1->ZnovuImage);
  EXPECT_EQ(Form1->AccessibleView().Message, "");
}

// What assistive technology does through the view: it finds each control where the control
// lies, moves the focus to it and acts on it as Enter does, and reaches nothing the keyboard
// cannot.
TEST_F(AccessibleViewTest, EachControlLiesWhereItIsAndActsAsEnterDoesOnIt) {
  TAccessibleView View = Form1->AccessibleView();
  for (const TAccessibleControl& Each : View.Controls) {
    const auto* Control = dynamic_cast<const TControl*>(Form1->FindComponent(Each.Id));
    ASSERT_NE(Control, nullptr) << Each.Id;
    EXPECT_EQ(Each.Bounds,
              Intersection({Control->Left(), Control->Top(), Control->Width(), Control->Height()},
                           {0, 0, Form1->ClientWidth(), Form1->ClientHeight()}))
        << Each.Id;
  }

  HeadlessDriver::Focus(Form1, "L2L");
  EXPECT_EQ(Form1->Focused(), Form1->L2L);
  EXPECT_EQ(Lavy()->DajPosadku(), 0x0707) << "the focus alone changes nothing";

  HeadlessDriver::Invoke(Form1, "M2L");
  EXPECT_EQ(Lodka()->DajPosadku(), 0x0200);
  EXPECT_FALSE(Form1->M2L->Visible());
  EXPECT_NE(Form1->Focused(), nullptr) << "the focus passes on from the figure that left";

  for (const char* Unreachable : {"M2L", "M1R", "Image1", "NoSuchControl"}) {
    EXPECT_FALSE(Form1->FocusControl(Unreachable)) << Unreachable;
    HeadlessDriver::Invoke(Form1, Unreachable);
  }
  EXPECT_EQ(Lodka()->DajPosadku(), 0x0200) << "nothing out of reach is acted on";
  EXPECT_EQ(Lavy()->DajPosadku(), 0x0507);
}

}  // namespace
