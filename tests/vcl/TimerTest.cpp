// The timer's cadence on the headless mode's virtual clock.
#include <gtest/gtest.h>

#include "SysUtils.h"
#include "TestForm.h"
#include "headless/HeadlessDriver.h"

namespace {

// Drives a 50 ms timer on a form by moving a virtual clock, so no test waits in real time.
// AdvanceClock runs the ticks that fall due, while ElapseClock, called inside a handler, stands
// for time the handler itself takes. The form's Tick handler logs each tick with its time, and
// tests that install their own handler with SetOnTimer replace it. InitializeHeadless before and
// after each test frees the form and its timer, so Form and Timer must not be used after it.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Form = Application.CreateComponent<TTestForm>(R"(object F: TTestForm
  object Timer1: TTimer
    Interval = 50
    OnTimer = Tick
  end
end
)",
                                                  std::vector<std::string>{},
                                                  std::vector<std::string>{"Timer1"});
    Timer = Form->Timers["Timer1"];
  }
  void TearDown() override { Application.InitializeHeadless(); }

  std::vector<std::string> Ticks(std::initializer_list<int> Times) {
    std::vector<std::string> Result;
    for (int T : Times) {
      Result.push_back("tick " + std::to_string(T));
    }
    return Result;
  }

  TTestForm* Form = nullptr;
  TTimer* Timer = nullptr;
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
  HeadlessDriver::AdvanceClock(49);
  EXPECT_TRUE(Form->Log.empty());
  // The clock now stands at 160, past the ticks at 50, 100 and 150 but short of the one at 200.
  HeadlessDriver::AdvanceClock(111);
  EXPECT_EQ(Form->Log, Ticks({50, 100, 150}));
  Timer->SetEnabled(false);
  HeadlessDriver::AdvanceClock(500);
  EXPECT_EQ(Form->Log.size(), 3u);
}

TEST_F(TimerTest, EnablingStartsAFreshInterval) {
  HeadlessDriver::AdvanceClock(30);
  Timer->SetEnabled(false);
  HeadlessDriver::AdvanceClock(10);
  Timer->SetEnabled(true);  // at 40: the next tick is due at 90, not at 50
  HeadlessDriver::AdvanceClock(60);
  EXPECT_EQ(Form->Log, Ticks({90}));
  Timer->SetEnabled(true);  // already on: the interval runs on
  // The clock goes from 100 to 150. Had the second enabling restarted the interval, the tick would
  // come at 150 instead of 140.
  HeadlessDriver::AdvanceClock(50);
  EXPECT_EQ(Form->Log, Ticks({90, 140}));
}

TEST_F(TimerTest, HandlerThatRestartsTheTimerDelaysTheNextTickByAFullInterval) {
  Timer->SetOnTimer([this](TObject*) {
    Form->Log.push_back("tick " + std::to_string(Application.NowMs()));
    HeadlessDriver::ElapseClock(30);  // the step takes 30 ms
    Timer->SetEnabled(false);
    Timer->SetEnabled(true);
  });
  HeadlessDriver::AdvanceClock(200);
  // The tick at 50 ends at 80 and restarts the timer, which gives 130. That one ends at 160, so
  // the next would be due at 210, beyond the 200 ms.
  EXPECT_EQ(Form->Log, Ticks({50, 130}));
}

TEST_F(TimerTest, SlowHandlerCausesNoBurstOfLateTicks) {
  std::vector<std::uint64_t> Starts;
  Timer->SetOnTimer([&](TObject*) {
    Starts.push_back(Application.NowMs());
    HeadlessDriver::ElapseClock(200);  // four intervals spent inside the handler
  });
  HeadlessDriver::AdvanceClock(1000);
  // At least two starts are needed, or the loop below would compare nothing and pass.
  ASSERT_GE(Starts.size(), 2u);
  for (std::size_t I = 1; I < Starts.size(); ++I) {
    EXPECT_GE(Starts[I] - Starts[I - 1], 200u) << "tick " << I << " came in a burst";
  }
}

TEST_F(TimerTest, ErrorInATickIsShownAndTheTimerGoesOn) {
  int Count = 0;
  Timer->SetOnTimer([&](TObject*) {
    if (++Count == 1) {
      throw Exception("tick failed");
    }
  });
  // Covers the ticks at 50 and 100: the first throws, the second must still come.
  HeadlessDriver::AdvanceClock(100);
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(HeadlessDriver::ShownErrors(), std::vector<std::string>{"tick failed"});
}

TEST_F(TimerTest, FreedTimerNeverFires) {
  Application.InitializeHeadless();  // frees the form and its timer
  HeadlessDriver::AdvanceClock(1000);
  SUCCEED();
}

}  // namespace
