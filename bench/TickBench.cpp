// One tick of the wolf, goat and cabbage crossing, beside its floor in the same run: the
// repaint of the same board alone, since a tick is a boat step and a repaint.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "Unit2.h"
#include "VKKLodka.h"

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
    Application.AdvanceClock(50);
  }
  StopWindow();
}
BENCHMARK(BM_CrossingTick);

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    // With repetitions, the median stands for the benchmark.
    for (const Run& R : Runs) {
      if (R.run_type == Run::RT_Iteration || R.aggregate_name == "median") {
        Times[R.run_name.function_name] = R.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (Times["BM_RepaintFloor"] > 0) {
      std::printf("%-40s %8.2f\n", "crossing tick / repaint",
                  Times["BM_CrossingTick"] / Times["BM_RepaintFloor"]);
    }
  }

 private:
  std::map<std::string, double> Times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
