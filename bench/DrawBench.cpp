// The cost of drawing, each beside its floor in the same run, reported as ratios:
//   a full repaint of the missionaries board against one copy of the board's pixels;
//   a click from hit test to composed frame against the same repaint and composition alone;
//   "Znovu" (the game built again) to the window's changed pixels against a boarding click.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "RatioReporter.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "headless/HeadlessDriver.h"

namespace {

// A missionaries game with a full board: four figures ashore, two aboard, 21 cards.
class TFullBoard : public TMisionari {
 public:
  using TMisionari::TMisionari;
  void Fill() {
    FPocetPrevozov = 21;
    for (std::int32_t I = 0; I < 21; ++I) {
      FPrevozy[I] = (I % 5 == 0)   ? SlovoPosadky(0, 3)
                    : (I % 5 == 1) ? SlovoPosadky(0, 1)
                    : (I % 5 == 2) ? SlovoPosadky(1, 1)
                    : (I % 5 == 3) ? SlovoPosadky(1, 0)
                                   : SlovoPosadky(3, 0);
    }
  }
};

std::unique_ptr<TFullBoard> FullBoard() {
  auto Game = PostavHru<TFullBoard>();
  auto* Lavy = As<TMisionariBreh>(Game->DajLavyBreh());
  Lavy->NalodMisionara(1);
  Lavy->NalodLudozruta(1);
  Game->Fill();
  return Game;
}

void StartWindow() {
  Application.InitializeHeadless();
  Application.CreateForm(Form1);
  Application.Run();
}

void BM_BoardCopyFloor(benchmark::State& State) {
  const std::size_t Bytes = 640 * 480 * 4;
  std::vector<std::uint8_t> From(Bytes, 7), To(Bytes);
  for (auto _ : State) {
    std::memcpy(To.data(), From.data(), Bytes);
    benchmark::DoNotOptimize(To.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BoardCopyFloor);

void BM_FullRepaint(benchmark::State& State) {
  StartWindow();
  auto Game = FullBoard();
  for (auto _ : State) {
    Game->Nakresli();
    benchmark::ClobberMemory();
  }
  Game.reset();
  Application.InitializeHeadless();
}
BENCHMARK(BM_FullRepaint);

// The window's frame is composed into a bitmap the size of the client area, as the real mode
// composes into the window's surface.
void BM_RepaintAndComposeFloor(benchmark::State& State) {
  StartWindow();
  TBitmap Frame;
  Frame.SetSize(634, 448);
  for (auto _ : State) {
    Hra->Nakresli();
    Form1->Compose(Frame.Pixels());
  }
  Form1->Close();
  Application.InitializeHeadless();
}
BENCHMARK(BM_RepaintAndComposeFloor);

void BM_ClickToFrame(benchmark::State& State) {
  StartWindow();
  TBitmap Frame;
  Frame.SetSize(634, 448);
  bool Aboard = false;
  for (auto _ : State) {
    // Missionary 3 boards through his hotspot and lands through seat 2, by turns.
    if (Aboard) {
      HeadlessDriver::Click(Form1, 230, 200);
    } else {
      HeadlessDriver::Click(Form1, 250, 300);
    }
    Aboard = !Aboard;
    Form1->Compose(Frame.Pixels());
  }
  Form1->Close();
  Application.InitializeHeadless();
}
BENCHMARK(BM_ClickToFrame);

// The window shown as in the real mode, where a click ends with the changed pixels presented.
void ShowWindow() {
  StartWindow();
  Form1->Present();
}

void Click(TControl* Control) {
  Form1->ClickControl(Control);
  Form1->Present();
}

// A missionary boards, each time from the first board (his landing again not timed).
void BM_BoardingToWindowFloor(benchmark::State& State) {
  ShowWindow();
  for (auto _ : State) {
    Click(Form1->M3L);
    State.PauseTiming();
    Click(Form1->LodkaL2);
    State.ResumeTiming();
  }
  Form1->Close();
  Application.InitializeHeadless();
}
BENCHMARK(BM_BoardingToWindowFloor);

// "Znovu" after a missionary boarded (his boarding not timed).
void BM_RestartToWindow(benchmark::State& State) {
  ShowWindow();
  for (auto _ : State) {
    State.PauseTiming();
    Click(Form1->M3L);
    State.ResumeTiming();
    Click(Form1->ZnovuImage);
  }
  Form1->Close();
  Application.InitializeHeadless();
}
BENCHMARK(BM_RestartToWindow);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter Reporter(
      {{"full repaint / board copy", "BM_FullRepaint", "BM_BoardCopyFloor"},
       {"click to frame / repaint and compose", "BM_ClickToFrame", "BM_RepaintAndComposeFloor"},
       {"restart / boarding, to the window", "BM_RestartToWindow", "BM_BoardingToWindowFloor"}});
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
