// The wolf, goat and cabbage game from the keyboard: the focus and Enter alone win it, and
// F2 and Ctrl+N start again as "Znovu" does.
#include <gtest/gtest.h>

#include "Solution.h"
#include "SysUtils.h"
#include "Unit2.h"
#include "VKKBreh.h"
#include "VkkWindow.h"
#include "headless/HeadlessDriver.h"

namespace {

class KeyboardTest : public TVkkWindowTest {
 protected:
  void Press(TKey Key, char32_t Character = 0, bool Control = false) {
    HeadlessDriver::PressKey(Form2, {Key, Character, false, Control});
  }
  // Tabs to Control and presses Enter on it.
  void Choose(TControl* Control) {
    for (int I = 0; I < 40 && Form2->Focused() != Control; ++I) {
      Press(TKey::Tab);
    }
    ASSERT_EQ(Form2->Focused(), Control) << Control->Name();
    Press(TKey::Enter);
  }
};

TEST_F(KeyboardTest, TheShortestSolutionIsPlayedByTabAndEnterAlone) {
  for (const auto& [Naklad, Plav] : kShortestSolution) {
    if (Naklad != nullptr) {
      Choose(Form2->*Naklad);
    }
    Choose(Form2->*Plav);
    ASSERT_TRUE(Form2->DajHru()->PrebiehaPrevoz());
    HeadlessDriver::AdvanceClock(1500);
  }
  EXPECT_TRUE(As<TVKKBreh>(Form2->DajHru()->DajLavyBreh())->Kompletny());
  EXPECT_TRUE(Form2->DajHru()->JeKoniec());
}

TEST_F(KeyboardTest, F2AndCtrlNStartAgain) {
  for (bool UseF2 : {true, false}) {
    Choose(Form2->KozaR);
    ASSERT_FALSE(Form2->KozaR->Visible());
    if (UseF2) {
      Press(TKey::F2);
    } else {
      Press(TKey::Character, 'n', true);
    }
    EXPECT_TRUE(Form2->KozaR->Visible()) << (UseF2 ? "F2" : "Ctrl+N");
  }
}

}  // namespace
