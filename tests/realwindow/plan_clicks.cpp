// Plays a game in the headless mode and writes what its real-window tests compare with and
// replay:
//   plan_clicks GAME first-board FILE.bmp   the first board's client area
//   plan_clicks GAME solution [FILE.bmp]    the plan of a shortest solution; and the client area
//                                           it ends with, into FILE.bmp
//   plan_clicks misionari losing            the plan of a crossing that loses the game
// GAME is misionari or vlk-koza-kapusta. A plan is a line a step: "click X Y" at a client point,
// "wait" after a click that starts a crossing the window animates, and last "title TITLE", the
// title the game ends with. The wolf, goat and cabbage game's solution fails unless all three
// end on the left bank.
#include <iostream>
#include <string>
#include <vector>

#include "Clicks.h"
#include "Hotspots.h"
#include "Solution.h"
#include "Solver.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "Unit2.h"
#include "headless/HeadlessDriver.h"

namespace {

// The time a crossing of the wolf, goat and cabbage game takes, and more.
constexpr std::uint64_t kCrossingMs = 1500;

// Clicks where a press reaches Control, and writes the click.
bool Click(TForm* Form, TControl* Control) {
  auto Point = ClickPoint(*Form, *Control);
  if (!Point) {
    std::cerr << Control->Name() << " receives no clicks\n";
    return false;
  }
  std::cout << "click " << Point->X << ' ' << Point->Y << '\n';
  HeadlessDriver::Click(Form, Point->X, Point->Y);
  return true;
}

// Plays the missionaries game's crossings: the boarding, then the anchor.
bool PlayCrossings(const std::vector<TCrossingLoad>& Crossings) {
  for (const TCrossingLoad& Load : Crossings) {
    const bool Left = BoatIsLeft();
    for (TImage* Hotspot : BoardingHotspots(Load)) {
      if (!Click(Form1, Hotspot)) {
        return false;
      }
    }
    if (!Click(Form1, Left ? Form1->KotvaL : Form1->KotvaR)) {
      return false;
    }
  }
  return true;
}

bool PlayMissionariesSolution() {
  auto Solution = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  return Solution && PlayCrossings(*Solution);
}

bool PlayWolfGoatCabbageSolution() {
  for (auto [Naklad, Plav] : kShortestSolution) {
    if ((Naklad != nullptr && !Click(Form2, Form2->*Naklad)) || !Click(Form2, Form2->*Plav)) {
      return false;
    }
    std::cout << "wait\n";
    HeadlessDriver::AdvanceClock(kCrossingMs);
  }
  TVKK* Hra = Form2->DajHru();
  return Hra->JeKoniec() && As<TVKKBreh>(Hra->DajLavyBreh())->Kompletny();
}

// The game's main form, made; none when it could not be.
TForm* CreateGame(bool Missionaries) {
  if (Missionaries) {
    Application.CreateForm(Form1);
    return Form1;
  }
  Application.CreateForm(Form2);
  return Form2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Game = argc > 1 ? argv[1] : "";
  const std::string What = argc > 2 ? argv[2] : "";
  const bool Missionaries = Game == "misionari";
  const bool Known = (Missionaries || Game == "vlk-koza-kapusta") &&
                     ((What == "first-board" && argc == 4) || (What == "solution" && argc <= 4) ||
                      (What == "losing" && Missionaries && argc == 3));
  if (!Known) {
    std::cerr << "usage: plan_clicks misionari|vlk-koza-kapusta first-board FILE.bmp\n"
                 "       plan_clicks misionari|vlk-koza-kapusta solution [FILE.bmp]\n"
                 "       plan_clicks misionari losing\n";
    return 2;
  }
  Application.InitializeHeadless();
  TForm* Form = CreateGame(Missionaries);
  if (Form == nullptr) {
    return 1;
  }
  Application.Run();
  bool Done = true;
  if (What == "solution") {
    Done = Missionaries ? PlayMissionariesSolution() : PlayWolfGoatCabbageSolution();
  } else if (What == "losing") {
    // Two missionaries leave one behind with three cannibals.
    Done = PlayCrossings({{2, 0}});
  }
  if (Done && What != "first-board") {
    std::cout << "title " << Form->Caption() << '\n';
  }
  if (Done && argc == 4) {
    Form->ClientImage()->SaveToFile(argv[3]);
  }
  Form->Close();
  Application.InitializeHeadless();
  return Done ? 0 : 1;
}
