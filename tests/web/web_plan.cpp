// Plays both games in the headless mode and writes what the browser tests compare with and
// replay, into the folder given (made when missing):
//   misionari.bmp, vlk-koza-kapusta.bmp   each game's first board
//   plan.json                             per game, the first board in words, and lines of
//                                         play: each step a click at a client point, a key or
//                                         a wait, and after it the title and the board's state
//                                         and message in words, and for the wolf, goat and
//                                         cabbage the message's red pixels on the last board
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Clicks.h"
#include "Hotspots.h"
#include "JsonText.h"
#include "Solution.h"
#include "Solver.h"
#include "Unit1.h"
#include "Unit2.h"
#include "headless/HeadlessDriver.h"

namespace {

// The form's words as JSON: its name and its controls' names in focus order.
std::string Words(TForm* Form) {
  const TAccessibleView View = Form->AccessibleView();
  std::string Controls;
  for (const TAccessibleControl& Each : View.Controls) {
    Controls += (Controls.empty() ? "" : ", ") + Quoted(Each.Name);
  }
  return "{\"name\": " + Quoted(View.Name) + ", \"controls\": [" + Controls + "]}";
}

// A line of play as JSON, written as it is played.
class TLine {
 public:
  explicit TLine(TForm* Form) : FForm(Form) {}

  void Click(TControl* Control) {
    const auto Point = ClickPoint(*FForm, *Control);
    if (!Point) {
      throw std::runtime_error(Control->Name() + " receives no clicks");
    }
    HeadlessDriver::Click(FForm, Point->X, Point->Y);
    Step("\"click\": [" + std::to_string(Point->X) + ", " + std::to_string(Point->Y) + "]");
  }
  // A key as the browser names it (key, code) and as the class library gets it.
  void Key(const std::string& Name, const std::string& Code, const TKeyStroke& Stroke) {
    HeadlessDriver::PressKey(FForm, Stroke);
    Step("\"key\": [\"" + Name + "\", \"" + Code + "\", " + (Stroke.Shift ? "true" : "false") +
         "]");
  }
  // The arrow keys that bring the focus to Control by the shortest way, then Enter: in a page
  // Tab leaves the board.
  void Choose(TControl* Control) {
    TFocus::TTargets Targets;
    for (const TAccessibleControl& Each : FForm->AccessibleView().Controls) {
      TControl* Target = Named(Each.Id);
      Targets.push_back({Target, FForm->ClickablePoint(Target).value()});
    }
    // Where the focus stands as the number of Tabs that bring it there from none, 0 for none.
    auto Steps = [&](const TControl* At) {
      for (std::size_t I = 0; I < Targets.size(); ++I) {
        if (Targets[I].Control == At) {
          return static_cast<int>(I) + 1;
        }
      }
      return 0;
    };
    const std::pair<TKey, const char*> kArrows[] = {{TKey::Left, "ArrowLeft"},
                                                    {TKey::Right, "ArrowRight"},
                                                    {TKey::Up, "ArrowUp"},
                                                    {TKey::Down, "ArrowDown"}};
    std::vector<int> From(Targets.size() + 1, -1), By(Targets.size() + 1, -1);
    std::vector<int> Queue = {Steps(FForm->Focused())};
    From[static_cast<std::size_t>(Queue[0])] = Queue[0];
    for (std::size_t Next = 0; Next < Queue.size(); ++Next) {
      for (int Arrow = 0; Arrow < 4; ++Arrow) {
        TFocus Focus;
        for (int I = 0; I < Queue[Next]; ++I) {
          Focus.Step(Targets, true);
        }
        Focus.Move(Targets, kArrows[Arrow].first);
        const auto To = static_cast<std::size_t>(Steps(Focus.Current(Targets)));
        if (From[To] < 0) {
          From[To] = Queue[Next];
          By[To] = Arrow;
          Queue.push_back(static_cast<int>(To));
        }
      }
    }
    const int Goal = Steps(Control);
    if (Goal == 0 || From[static_cast<std::size_t>(Goal)] < 0) {
      throw std::runtime_error(Control->Name() + " is out of the arrows' reach");
    }
    std::vector<int> Way;
    for (int At = Goal; At != Queue[0]; At = From[static_cast<std::size_t>(At)]) {
      Way.insert(Way.begin(), By[static_cast<std::size_t>(At)]);
    }
    for (int Arrow : Way) {
      Key(kArrows[Arrow].second, kArrows[Arrow].second, {kArrows[Arrow].first});
    }
    if (FForm->Focused() != Control) {
      throw std::runtime_error(Control->Name() + " never takes the focus");
    }
    Key("Enter", "Enter", {TKey::Enter});
  }
  void Wait(int Ms) {
    HeadlessDriver::AdvanceClock(Ms);
    Step("\"wait\": " + std::to_string(Ms));
  }
  // The red pixels of the board's message, which the browser's font draws in its own shape.
  void Message() {
    auto Board = FForm->ClientImage();
    int Count = 0, Left = Board->Width(), Right = -1, Top = Board->Height(), Bottom = -1;
    for (int Y = 0; Y < Board->Height(); ++Y) {
      for (int X = 0; X < Board->Width(); ++X) {
        if (Board->Canvas().Pixel(X, Y) == clRed) {
          ++Count;
          Left = std::min(Left, X);
          Right = std::max(Right, X);
          Top = std::min(Top, Y);
          Bottom = std::max(Bottom, Y);
        }
      }
    }
    FExtra = ", \"message\": {\"red\": " + std::to_string(Count) + ", \"box\": [" +
             std::to_string(Left) + ", " + std::to_string(Top) + ", " + std::to_string(Right) +
             ", " + std::to_string(Bottom) + "]}";
  }
  std::string Json() const { return "{\"steps\": [" + FSteps + "]" + FExtra + "}"; }

 private:
  TControl* Named(const std::string& Name) const {
    for (int I = 0; I < FForm->ComponentCount(); ++I) {
      if (FForm->Components(I)->Name() == Name) {
        return dynamic_cast<TControl*>(FForm->Components(I));
      }
    }
    throw std::runtime_error("no control " + Name);
  }

  void Step(const std::string& What) {
    const TAccessibleView View = FForm->AccessibleView();
    FSteps += (FSteps.empty() ? "\n    {" : ",\n    {") + What +
              ", \"title\": " + Quoted(FForm->Caption()) + ", \"state\": " + Quoted(View.State) +
              ", \"message\": " + Quoted(View.Message) + "}";
  }

  TForm* FForm;
  std::string FSteps;
  std::string FExtra;
};

std::string Missionaries(const std::string& Folder) {
  Application.InitializeHeadless();
  Application.CreateForm(Form1);
  Application.Run();
  Form1->ClientImage()->SaveToFile(Folder + "/misionari.bmp");
  const std::string First = Words(Form1);
  TLine Solution(Form1);
  auto Crossings = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  for (const TCrossingLoad& Load : Crossings.value()) {
    const bool Left = BoatIsLeft();
    for (TImage* Hotspot : BoardingHotspots(Load)) {
      Solution.Click(Hotspot);
    }
    Solution.Click(Left ? Form1->KotvaL : Form1->KotvaR);
  }
  // The same by the number keys, Shift with them for cannibals, and Space to sail.
  TLine Keys(Form1);
  Keys.Click(Form1->ZnovuImage);
  for (const TCrossingLoad& Load : Crossings.value()) {
    for (TImage* Hotspot : BoardingHotspots(Load)) {
      // As a US keyboard names the digits' keys, with Shift and without.
      const TKeyStroke Stroke = BoardingKey(Hotspot);
      const char Digit = static_cast<char>(Stroke.Character);
      Keys.Key(std::string(1, Stroke.Shift ? "!@#"[Digit - '1'] : Digit),
               std::string("Digit") + Digit, Stroke);
    }
    Keys.Key(" ", "Space", {TKey::Space});
  }
  // Two missionaries sail away from three cannibals.
  TLine Losing(Form1);
  Losing.Click(Form1->ZnovuImage);
  Losing.Click(Form1->M1L);
  Losing.Click(Form1->M2L);
  Losing.Click(Form1->KotvaL);
  return "{\"words\": " + First + ",\n  \"solution\": " + Solution.Json() +
         ",\n  \"keys\": " + Keys.Json() + ",\n  \"outnumbered\": " + Losing.Json() + "}";
}

std::string WolfGoatCabbage(const std::string& Folder) {
  Application.InitializeHeadless();
  Application.CreateForm(Form2);
  Application.Run();
  Form2->ClientImage()->SaveToFile(Folder + "/vlk-koza-kapusta.bmp");
  const std::string First = Words(Form2);
  using F = TForm2;
  auto Play = [](std::span<const TSolutionStep> Kroky) {
    TLine Line(Form2);
    Line.Click(Form2->ZnovuImage);
    for (const TSolutionStep& Krok : Kroky) {
      if (Krok.Naklad != nullptr) {
        Line.Click(Form2->*Krok.Naklad);
      }
      Line.Click(Form2->*Krok.Plav);
      Line.Wait(1500);
    }
    Line.Message();
    return Line.Json();
  };
  // The solution by the arrow keys and Enter alone.
  TLine Keys(Form2);
  Keys.Click(Form2->ZnovuImage);
  for (const TSolutionStep& Krok : kShortestSolution) {
    if (Krok.Naklad != nullptr) {
      Keys.Choose(Form2->*Krok.Naklad);
    }
    Keys.Choose(Form2->*Krok.Plav);
    Keys.Wait(1500);
  }
  Keys.Message();
  const TSolutionStep GoatEatsCabbage[] = {{&F::VlkR, &F::LodkaR}};
  const TSolutionStep WolfEatsGoat[] = {{&F::KapustaR, &F::LodkaR}};
  return "{\"words\": " + First + ",\n  \"solution\": " + Play(kShortestSolution) +
         ",\n  \"keys\": " + Keys.Json() + ",\n  \"goat-eats-cabbage\": " + Play(GoatEatsCabbage) +
         ",\n  \"wolf-eats-goat\": " + Play(WolfEatsGoat) + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: web_plan FOLDER\n";
    return 2;
  }
  try {
    const std::string Folder = argv[1];
    std::filesystem::create_directories(Folder);
    const std::string Json = "{\"misionari\": " + Missionaries(Folder) +
                             ",\n\"vlk-koza-kapusta\": " + WolfGoatCabbage(Folder) + "}\n";
    Application.InitializeHeadless();
    std::ofstream(Folder + "/plan.json") << Json;
  } catch (const std::exception& Error) {
    std::cerr << "web_plan: " << Error.what() << '\n';
    return 1;
  }
  return 0;
}
