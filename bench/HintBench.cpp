// The hint in both games beside its floor in the same run: the repaint of the same board that
// every click makes. A hint is a breadth-first search over the game's positions, the focus
// given and the hint's words made.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "Unit1.h"
#include "Unit2.h"
#include "headless/HeadlessDriver.h"

namespace {

template <class TOkno>
void StartWindow(TOkno*& Okno) {
  Application.InitializeHeadless();
  Application.CreateForm(Okno);
  Application.Activate(Okno);
}

void StopWindow(TForm* Okno) {
  Okno->Close();
  Application.InitializeHeadless();
}

void BM_MissionariesRepaintFloor(benchmark::State& State) {
  StartWindow(Form1);
  for (auto _ : State) {
    Hra->Nakresli();
    benchmark::ClobberMemory();
  }
  StopWindow(Form1);
  Hra.reset();
}
BENCHMARK(BM_MissionariesRepaintFloor);

// From the start, the farthest from the win of all positions.
void BM_MissionariesHint(benchmark::State& State) {
  StartWindow(Form1);
  for (auto _ : State) {
    Form1->Poradi();
    benchmark::ClobberMemory();
  }
  StopWindow(Form1);
  Hra.reset();
}
BENCHMARK(BM_MissionariesHint);

void BM_WolfGoatCabbageRepaintFloor(benchmark::State& State) {
  StartWindow(Form2);
  for (auto _ : State) {
    Form2->DajHru()->Nakresli();
    benchmark::ClobberMemory();
  }
  StopWindow(Form2);
}
BENCHMARK(BM_WolfGoatCabbageRepaintFloor);

void BM_WolfGoatCabbageHint(benchmark::State& State) {
  StartWindow(Form2);
  for (auto _ : State) {
    Form2->Poradi();
    benchmark::ClobberMemory();
  }
  StopWindow(Form2);
}
BENCHMARK(BM_WolfGoatCabbageHint);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter Reporter(
      {{"missionaries hint / repaint", "BM_MissionariesHint", "BM_MissionariesRepaintFloor"},
       {"wolf, goat and cabbage hint / repaint", "BM_WolfGoatCabbageHint",
        "BM_WolfGoatCabbageRepaintFloor"}});
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
