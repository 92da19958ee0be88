// One tick of the wolf, goat and cabbage crossing, beside its floor in the same run: the
// repaint of the same board alone, since a tick is a boat step and a repaint.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "Unit2.h"
#include "VKKLodka.h"
#include "headless/HeadlessDriver.h"

namespace {

void StartWindow() {
  Application.InitializeHeadless();
  Application.CreateForm(Form2);
  Application.Activate(Form2);
}

void StopWindow() {
  Form2->Close();
  Application.InitializeHeadless();
}

void BM_RepaintFloor(benchmark::State& State) {
  StartWindow();
  for (auto _ : State) {
    Form2->DajHru()->Nakresli();
    benchmark::ClobberMemory();
  }
  StopWindow();
}
BENCHMARK(BM_RepaintFloor);

void BM_CrossingTick(benchmark::State& State) {
  StartWindow();
  TVKK* Hra = Form2->DajHru();
  for (auto _ : State) {
    if (!Hra->PrebiehaPrevoz()) {
      State.PauseTiming();
      // The farmer crosses alone, back and forth: nothing is eaten and nothing is won.
      auto* Lavy = dynamic_cast<TVKKBreh*>(Hra->DajLavyBreh());
      if (Lavy->DajLodku() != nullptr) {
        Form2->PlavLClick(nullptr);
      } else {
        Form2->PlavRClick(nullptr);
      }
      State.ResumeTiming();
    }
    HeadlessDriver::AdvanceClock(50);
  }
  StopWindow();
}
BENCHMARK(BM_CrossingTick);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter Reporter({{"crossing tick / repaint", "BM_CrossingTick", "BM_RepaintFloor"}});
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
