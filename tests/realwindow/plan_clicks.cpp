// Plays the missionaries game in the headless mode and writes what the real-window tests
// compare with and replay:
//   plan_clicks first-board FILE.bmp   the first board's client area
//   plan_clicks solution               the client points that play a shortest solution, one
//                                      "x y" a line, then the title the game ends with
#include <iostream>
#include <string>

#include "Clicks.h"
#include "Solver.h"
#include "Unit1.h"

namespace {

bool Click(TImage* Control) {
  auto Point = ClickPoint(*Form1, *Control);
  if (!Point) {
    std::cerr << Control->Name() << " receives no clicks\n";
    return false;
  }
  std::cout << Point->X << ' ' << Point->Y << '\n';
  Application.Click(Form1, Point->X, Point->Y);
  return true;
}

bool PlaySolution() {
  auto Solution = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  if (!Solution) {
    return false;
  }
  for (const TCrossingLoad& Load : *Solution) {
    bool Left = dynamic_cast<TMisionariBreh*>(Hra->DajLavyBreh())->DajLodku() != nullptr;
    TImage* Missionaries[] = {Left ? Form1->M1L : Form1->M1R, Left ? Form1->M2L : Form1->M2R,
                              Left ? Form1->M3L : Form1->M3R};
    TImage* Cannibals[] = {Left ? Form1->L1L : Form1->L1R, Left ? Form1->L2L : Form1->L2R,
                           Left ? Form1->L3L : Form1->L3R};
    int WantM = Load.Missionaries, WantL = Load.Cannibals;
    for (TImage* Hotspot : Missionaries) {
      if (WantM > 0 && Hotspot->Visible()) {
        --WantM;
        if (!Click(Hotspot)) {
          return false;
        }
      }
    }
    for (TImage* Hotspot : Cannibals) {
      if (WantL > 0 && Hotspot->Visible()) {
        --WantL;
        if (!Click(Hotspot)) {
          return false;
        }
      }
    }
    if (!Click(Left ? Form1->KotvaL : Form1->KotvaR)) {
      return false;
    }
  }
  std::cout << Form1->Caption() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string What = argc > 1 ? argv[1] : "";
  Application.InitializeHeadless();
  Application.CreateForm(Form1);
  Application.Activate(Form1);
  bool Done = false;
  if (What == "first-board" && argc == 3) {
    Form1->ClientImage()->SaveToFile(argv[2]);
    Done = true;
  } else if (What == "solution") {
    Done = PlaySolution();
  } else {
    std::cerr << "usage: plan_clicks first-board FILE.bmp | plan_clicks solution\n";
  }
  Form1->Close();
  Application.InitializeHeadless();
  return Done ? 0 : 1;
}
