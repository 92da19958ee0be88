// Plays the missionaries game in the headless mode and writes what the real-window tests
// compare with and replay:
//   plan_clicks first-board FILE.bmp   the first board's client area
//   plan_clicks solution               the client points that play a shortest solution, one
//                                      "x y" a line, then the title the game ends with
//   plan_clicks losing                 the same for a crossing that loses the game
#include <iostream>
#include <string>
#include <vector>

#include "Solver.h"
#include "Unit1.h"

namespace {

// The first client point at which the control receives the click.
bool ClickPoint(TImage* Control, int& X, int& Y) {
  for (Y = Control->Top(); Y < Control->Top() + Control->Height(); ++Y) {
    for (X = Control->Left(); X < Control->Left() + Control->Width(); ++X) {
      if (Form1->ControlAt(X, Y) == Control) {
        return true;
      }
    }
  }
  return false;
}

bool Click(TImage* Control) {
  int X, Y;
  if (!ClickPoint(Control, X, Y)) {
    std::cerr << Control->Name() << " receives no clicks\n";
    return false;
  }
  std::cout << X << ' ' << Y << '\n';
  Application.Click(Form1, X, Y);
  return true;
}

// Plays the crossings with clicks, then writes the title the game shows.
bool PlayCrossings(const std::vector<TCrossingLoad>& Crossings) {
  for (const TCrossingLoad& Load : Crossings) {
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
  Application.Activate(Form1);
  bool Done = false;
  if (What == "first-board" && argc == 3) {
    Form1->ClientImage()->SaveToFile(argv[2]);
    Done = true;
  } else if (What == "solution") {
    Done = PlaySolution();
  } else if (What == "losing") {
    // Two missionaries leave one behind with three cannibals.
    Done = PlayCrossings({{2, 0}});
  } else {
    std::cerr << "usage: plan_clicks first-board FILE.bmp | plan_clicks solution | plan_clicks "
                 "losing\n";
  }
  Form1->Close();
  Application.InitializeHeadless();
  return Done ? 0 : 1;
}
