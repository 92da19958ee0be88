// The stepper: its binding to the main window's first timer, the creation that reaches the
// most derived Inicializuj, the cadence of its steps, and what freeing it does to the timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardForm.h"
#include "Casovac.h"
#include "SysUtils.h"
#include "VKKCasovac.h"
#include "headless/HeadlessDriver.h"

namespace {

// Makes FKrok readable, which shows whether Inicializuj ran: it is 1 after creation with a timer
// and 0 without one.
struct TExposedAnimator : TVKKCasovac {
  using TVKKCasovac::FKrok;
  using TVKKCasovac::TVKKCasovac;
};

// Logs its hooks with the clock and the timer's state; runs Steps steps of Duration ms each.
class TRecorder : public TCasovac {
 public:
  TRecorder(TKluc Kluc, std::vector<std::string>& Log, int Steps, int Duration = 0)
      : TCasovac(Kluc), FLog(Log), FSteps(Steps), FDuration(Duration) {}

 protected:
  void Inicializuj() override { FLog.push_back("init"); }
  // FDone rises at the start of each step, so with FSteps 3 the answer turns false during the
  // third step and the stepper finishes right after it.
  bool Pokracovat() override { return FDone < FSteps; }
  void Krok() override {
    ++FDone;
    // The note is taken before the clock moves, so the log holds the time at which a step began,
    // not the time at which it ended.
    Note("step");
    HeadlessDriver::ElapseClock(FDuration);
  }
  void Dokonci() override { Note("done"); }

 private:
  void Note(const std::string& What) {
    FLog.push_back(What + " " + std::to_string(Application.NowMs()) +
                   (FTimer->Enabled() ? " on" : " off"));
  }

  // Refers to the caller's log, which must outlive the recorder. The tests' recorders are locals,
  // so they go before the fixture's Log does.
  std::vector<std::string>& FLog;
  int FSteps;
  int FDuration;
  int FDone = 0;
};

// A recorder whose step number FailingStep raises once it is logged.
class TStumbler : public TRecorder {
 public:
  TStumbler(TKluc Kluc, std::vector<std::string>& Log, int Steps, int FailingStep)
      : TRecorder(Kluc, Log, Steps), FFailingStep(FailingStep) {}

 protected:
  void Krok() override {
    // The base step comes first, so a step that raises has already been logged and counted in
    // FDone. Otherwise it would not count towards the end and the stepper would run one step more.
    TRecorder::Krok();
    if (++FSteps == FFailingStep) {
      throw Exception("step " + std::to_string(FSteps) + " failed");
    }
  }

 private:
  int FFailingStep;
  int FSteps = 0;
};

class CasovacTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Application.CreateForm(Window);
  }
  void TearDown() override { Application.InitializeHeadless(); }

  // Creates a recorder, sets its 50 ms interval and starts it on the main window's first timer.
  // The caller must keep the result, because freeing it ends the ticking.
  std::unique_ptr<TRecorder> Started(int Steps, int Duration = 0) {
    auto Recorder = TCasovac::Vytvor<TRecorder>(Log, Steps, Duration);
    Recorder->NastavInterval(50);
    Recorder->Spusti();
    return Recorder;
  }

  TBoardForm* Window = nullptr;
  std::vector<std::string> Log;
};

TEST_F(CasovacTest, CreationReachesTheAnimatorsOwnInicializujWhenThereIsATimer) {
  // Switched on beforehand, so that finding the timer off below proves that the creation did it.
  Window->Timer()->SetEnabled(true);
  auto Prvy = TCasovac::Vytvor<TExposedAnimator>();
  EXPECT_EQ(Prvy->DajTimer(), Window->Timer());  // the first of the window's two timers
  EXPECT_FALSE(Window->Timer()->Enabled());
  EXPECT_EQ(Prvy->FKrok, 1);

  Window->SecondTimer()->SetEnabled(true);
  auto Druhy = TCasovac::Vytvor<TExposedAnimator>(Window->SecondTimer());
  EXPECT_EQ(Druhy->DajTimer(), Window->SecondTimer());
  EXPECT_FALSE(Window->SecondTimer()->Enabled());
  EXPECT_EQ(Druhy->FKrok, 1);
}

TEST_F(CasovacTest, WithoutATimerInicializujDoesNotRunAndNothingCanStartIt) {
  for (bool MainWindow : {false, true}) {
    SCOPED_TRACE(MainWindow ? "a main window without a timer" : "no main window");
    // Drops the window that SetUp made, so the first pass really has no main window.
    Application.InitializeHeadless();
    if (MainWindow) {
      TTimerlessBoardForm* Timerless = nullptr;
      Application.CreateForm(Timerless);
    }
    auto Animator = TCasovac::Vytvor<TExposedAnimator>();
    EXPECT_EQ(Animator->DajTimer(), nullptr);
    EXPECT_EQ(Animator->FKrok, 0);
    Animator->NastavInterval(50);
    Animator->Spusti();
    EXPECT_FALSE(Animator->Bezi());

    Log.clear();
    auto Recorder = Started(3);
    HeadlessDriver::AdvanceClock(1000);
    // Even "init" is missing, although the recorder was told to start and twenty intervals have
    // passed.
    EXPECT_TRUE(Log.empty());
  }
}

TEST_F(CasovacTest, EachStepRunsWithTheTimerOffAndTheLastOneFinishes) {
  auto Recorder = Started(3);
  EXPECT_TRUE(Recorder->Bezi());
  // One millisecond before the third step is due at 150, two steps have run and the stepper must
  // still be going.
  HeadlessDriver::AdvanceClock(149);
  EXPECT_TRUE(Recorder->Bezi());
  HeadlessDriver::AdvanceClock(1000);
  EXPECT_EQ(Log, (std::vector<std::string>{"init", "step 50 off", "step 100 off", "step 150 off",
                                           "done 150 off"}));
  EXPECT_FALSE(Window->Timer()->Enabled());
  EXPECT_FALSE(Recorder->Bezi());
}

TEST_F(CasovacTest, SlowStepsDelayTheNextStepByAFullIntervalInsteadOfCausingABurst) {
  // Each step takes 120 ms of virtual time and the 50 ms interval counts from its end: 50 + 120 +
  // 50 = 220, then 220 + 120 + 50 = 390. The last step ends at 390 + 120 = 510, which is when
  // "done" is logged.
  auto Recorder = Started(3, 120);
  HeadlessDriver::AdvanceClock(2000);
  EXPECT_EQ(Log, (std::vector<std::string>{"init", "step 50 off", "step 220 off", "step 390 off",
                                           "done 510 off"}));
}

TEST_F(CasovacTest, AStepThatRaisesIsShownOnceAndTheStepperStillRunsToItsEnd) {
  // Step 2 raises in the middle of the run and step 3 at its very end, where Dokonci still has to
  // follow the failed step.
  for (int Failing : {2, 3}) {
    SCOPED_TRACE("step " + std::to_string(Failing) + " of 3 raises");
    Application.InitializeHeadless();
    Application.CreateForm(Window);
    Log.clear();
    auto Stumbler = TCasovac::Vytvor<TStumbler>(Log, 3, Failing);
    Stumbler->NastavInterval(50);
    Stumbler->Spusti();
    // Reaches step 2 exactly, so in the first pass the stepper is checked right after the step
    // that raised.
    HeadlessDriver::AdvanceClock(100);
    EXPECT_TRUE(Stumbler->Bezi());
    HeadlessDriver::AdvanceClock(1000);
    EXPECT_EQ(Log, (std::vector<std::string>{"init", "step 50 off", "step 100 off", "step 150 off",
                                             "done 150 off"}));
    EXPECT_EQ(HeadlessDriver::ShownErrors(),
              std::vector<std::string>{"step " + std::to_string(Failing) + " failed"});
    EXPECT_FALSE(Stumbler->Bezi());
  }
}

TEST_F(CasovacTest, BaseHooksTickOnWithoutEnd) {
  // The base class itself, with no hook overridden: 10000 ms are 200 intervals, and it still runs
  // after them.
  auto Casovac = TCasovac::Vytvor<TCasovac>();
  Casovac->NastavInterval(50);
  Casovac->Spusti();
  HeadlessDriver::AdvanceClock(10000);
  EXPECT_TRUE(Casovac->Bezi());
}

TEST_F(CasovacTest, FreedStepperGetsNoMoreTicksAndLeavesAnotherStepperAlone) {
  auto Recorder = Started(10);
  // Past the step at 50 and before the one due at 100, so the recorder is freed while a tick is
  // pending.
  HeadlessDriver::AdvanceClock(75);
  Recorder.reset();
  EXPECT_FALSE(Window->Timer()->Enabled());
  // The handler must be empty as well as the timer off, or enabling the timer again would call
  // into the freed stepper.
  EXPECT_FALSE(Window->Timer()->OnTimer());
  HeadlessDriver::AdvanceClock(1000);
  EXPECT_EQ(Log, (std::vector<std::string>{"init", "step 50 off"}));

  // A stepper whose timer another one took over leaves that one running when it goes.
  Log.clear();
  auto Prvy = Started(10);
  // Takes over the timer that Prvy has just started on, so Prvy logs its "init" but never gets a
  // step.
  auto Druhy = Started(2);
  EXPECT_FALSE(Prvy->Bezi());
  Prvy.reset();
  // The clock stands at 75 + 1000 = 1075 when Druhy starts, hence its steps at 1125 and 1175.
  HeadlessDriver::AdvanceClock(1000);
  EXPECT_EQ(Log, (std::vector<std::string>{"init", "init", "step 1125 off", "step 1175 off",
                                           "done 1175 off"}));
}

}  // namespace
