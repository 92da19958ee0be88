// Plays the missionaries game in the headless mode and writes what the real-window tests
// compare with and replay:
//   plan_clicks first-board FILE.bmp   the first board's client area
//   plan_clicks solution [FILE.bmp]    the client points that play a shortest solution, one
//                                      "x y" a line, then the title the game ends with; and
//                                      the client area it ends with, into FILE.bmp
//   plan_clicks losing                 the same for a crossing that loses the game
#include <iostream>
#include <string>
#include <vector>

#include "Clicks.h"
#include "Hotspots.h"
#include "Solver.h"
#include "Unit1.h"
#include "headless/HeadlessDriver.h"

namespace {

bool Click(TImage* Control) {
  auto Point = ClickPoint(*Form1, *Control);
  if (!Point) {
    std::cerr << Control->Name() << " receives no clicks\n";
    return false;
  }
  std::cout << Point->X << ' ' << Point->Y << '\n';
  HeadlessDriver::Click(Form1, Point->X, Point->Y);
  return true;
}

// Plays the crossings with clicks, then writes the title the game shows.
bool PlayCrossings(const std::vector<TCrossingLoad>& Crossings) {
  for (const TCrossingLoad& Load : Crossings) {
    const bool Left = BoatIsLeft();
    for (TImage* Hotspot : BoardingHotspots(Load)) {
      if (!Click(Hotspot)) {
        return false;
      }
    }
    if (!Click(Left ? Form1->KotvaL : Form1->KotvaR)) {
      return false;
    }
  }
  std::cout << Form1->Caption() << '\n';
  return true;
}

bool PlaySolution() {
  auto Solution = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  return Solution && PlayCrossings(*Solution);
}

}  // namespace

int main(int argc, char** argv) {
  std::string What = argc > 1 ? argv[1] : "";
  Application.InitializeHeadless();
  Application.CreateForm(Form1);
  Application.Run();
  bool Done = false;
  if (What == "first-board" && argc == 3) {
    Form1->ClientImage()->SaveToFile(argv[2]);
    Done = true;
  } else if (What == "solution" && argc <= 3) {
    Done = PlaySolution();
    if (Done && argc == 3) {
      Form1->ClientImage()->SaveToFile(argv[2]);
    }
  } else if (What == "losing") {
    // Two missionaries leave one behind with three cannibals.
    Done = PlayCrossings({{2, 0}});
  } else {
    std::cerr << "usage: plan_clicks first-board FILE.bmp | plan_clicks solution [FILE.bmp] | "
                 "plan_clicks losing\n";
  }
  Form1->Close();
  Application.InitializeHeadless();
  return Done ? 0 : 1;
}
