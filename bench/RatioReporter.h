// The console report of a benchmark run, followed by each measured figure against its floor.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Each ratio: what it says, the measured benchmark, the floor benchmark.
  struct TRatio {
    const char* What;
    std::string Measured;
    std::string Floor;
  };
  explicit TRatioReporter(std::vector<TRatio> Ratios) : FRatios(std::move(Ratios)) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    // With repetitions, the median stands for the benchmark.
    for (const Run& R : Runs) {
      if (R.run_type == Run::RT_Iteration || R.aggregate_name == "median") {
        FTimes[R.run_name.function_name] = R.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const TRatio& R : FRatios) {
      if (FTimes.count(R.Measured) != 0 && FTimes[R.Floor] > 0) {
        std::printf("%-40s %8.2f\n", R.What, FTimes[R.Measured] / FTimes[R.Floor]);
      }
    }
  }

 private:
  std::vector<TRatio> FRatios;
  std::map<std::string, double> FTimes;
};
