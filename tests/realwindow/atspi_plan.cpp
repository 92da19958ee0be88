// Plays a game in the headless mode by the controls' names alone, as assistive technology does,
// and writes as JSON what the accessibility test compares with and replays:
//   atspi_plan misionari | vlk-koza-kapusta
// the window's title and first view (the board's name, each control's name and place, in focus
// order) and lines of play, each a list of steps: the control acted on, how long its animation
// runs, and the title, state and message after it.
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "Hotspots.h"
#include "JsonText.h"
#include "Solution.h"
#include "Solver.h"
#include "Unit1.h"
#include "Unit2.h"
#include "headless/HeadlessDriver.h"

namespace {

std::string FirstView(TForm* Form) {
  const TAccessibleView View = Form->AccessibleView();
  std::string Controls;
  for (const TAccessibleControl& Each : View.Controls) {
    const TRect& B = Each.Bounds;
    Controls += std::string(Controls.empty() ? "" : ",\n    ") + "{\"id\": " + Quoted(Each.Id) +
                ", \"name\": " + Quoted(Each.Name) + ", \"bounds\": [" + std::to_string(B.X) +
                ", " + std::to_string(B.Y) + ", " + std::to_string(B.Width) + ", " +
                std::to_string(B.Height) + "]}";
  }
  return "\"title\": " + Quoted(Form->Caption()) + ", \"name\": " + Quoted(View.Name) +
         ", \"state\": " + Quoted(View.State) + ",\n  \"controls\": [\n    " + Controls + "]";
}

// A line of play, begun from the first board by Restart.
class TLine {
 public:
  TLine(TForm* Form, TControl* Restart) : FForm(Form) { Invoke(Restart); }
  void Invoke(TControl* Control, int AnimationMs = 0) {
    HeadlessDriver::Invoke(FForm, Control->Name());
    HeadlessDriver::AdvanceClock(AnimationMs);
    const TAccessibleView View = FForm->AccessibleView();
    FSteps += std::string(FSteps.empty() ? "" : ",") +
              "\n    {\"invoke\": " + Quoted(Control->Name()) +
              ", \"title\": " + Quoted(FForm->Caption()) + ", \"state\": " + Quoted(View.State) +
              ", \"message\": " + Quoted(View.Message) + "}";
  }
  std::string Json() const { return "[" + FSteps + "]"; }

 private:
  TForm* FForm;
  std::string FSteps;
};

std::string Missionaries() {
  Application.CreateForm(Form1);
  Application.Run();
  const std::string First = FirstView(Form1);
  auto Play = [](const std::vector<TCrossingLoad>& Crossings) {
    TLine Line(Form1, Form1->ZnovuImage);
    for (const TCrossingLoad& Load : Crossings) {
      const bool Left = BoatIsLeft();
      for (TImage* Hotspot : BoardingHotspots(Load)) {
        Line.Invoke(Hotspot);
      }
      Line.Invoke(Left ? Form1->KotvaL : Form1->KotvaR);
    }
    return Line.Json();
  };
  const auto Solution = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  // Two missionaries sail away from three cannibals.
  return "{" + First + ",\n  \"lines\": [" + Play(Solution.value()) + ",\n  " + Play({{2, 0}}) +
         "]}";
}

std::string WolfGoatCabbage() {
  Application.CreateForm(Form2);
  Application.Run();
  const std::string First = FirstView(Form2);
  auto Play = [](std::span<const TSolutionStep> Steps) {
    TLine Line(Form2, Form2->ZnovuImage);
    for (const TSolutionStep& Step : Steps) {
      if (Step.Naklad != nullptr) {
        Line.Invoke(Form2->*Step.Naklad);
      }
      Line.Invoke(Form2->*Step.Plav, 1500);
    }
    return Line.Json();
  };
  using F = TForm2;
  const TSolutionStep GoatEatsCabbage[] = {{&F::VlkR, &F::LodkaR}};
  const TSolutionStep WolfEatsGoat[] = {{&F::KapustaR, &F::LodkaR}};
  return "{" + First + ",\n  \"lines\": [" + Play(kShortestSolution) + ",\n  " +
         Play(GoatEatsCabbage) + ",\n  " + Play(WolfEatsGoat) + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Game = argc == 2 ? argv[1] : "";
  if (Game != "misionari" && Game != "vlk-koza-kapusta") {
    std::cerr << "usage: atspi_plan misionari | vlk-koza-kapusta\n";
    return 2;
  }
  Application.InitializeHeadless();
  std::cout << (Game == "misionari" ? Missionaries() : WolfGoatCabbage()) << '\n';
  Application.InitializeHeadless();
  return 0;
}
