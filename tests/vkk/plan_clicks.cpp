// Plays a shortest solution of the wolf, goat and cabbage game headless and prints how to play
// it in the real window: "click X Y" in client coordinates, and "wait" after each click that
// starts a crossing. Fails unless the game ends with all three on the left bank.
// With "first-board FILE.bmp" it writes the first board's client area instead.
#include <iostream>
#include <string>
#include <utility>

#include "Clicks.h"
#include "Solution.h"
#include "SysUtils.h"
#include "Unit2.h"
#include "headless/HeadlessDriver.h"

namespace {

// Clicks and prints a point of Control that no control above it covers.
bool ClickOn(TControl* Control) {
  auto Point = ClickPoint(*Form2, *Control);
  if (!Point) {
    std::cerr << Control->Name() << " cannot be clicked\n";
    return false;
  }
  HeadlessDriver::Click(Form2, Point->X, Point->Y);
  std::cout << "click " << Point->X << ' ' << Point->Y << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Application.InitializeHeadless();
  Application.CreateForm(Form2);
  if (Form2 == nullptr) {
    return 1;
  }
  Application.Run();
  if (argc == 3 && std::string(argv[1]) == "first-board") {
    Form2->ClientImage()->SaveToFile(argv[2]);
    Application.InitializeHeadless();
    return 0;
  }
  for (auto [Naklad, Plav] : kShortestSolution) {
    if ((Naklad != nullptr && !ClickOn(Form2->*Naklad)) || !ClickOn(Form2->*Plav)) {
      return 1;
    }
    std::cout << "wait\n";
    HeadlessDriver::AdvanceClock(1500);
  }
  TVKK* Hra = Form2->DajHru();
  const bool Uspech = Hra->JeKoniec() && As<TVKKBreh>(Hra->DajLavyBreh())->Kompletny();
  Application.InitializeHeadless();
  return Uspech ? 0 : 1;
}
