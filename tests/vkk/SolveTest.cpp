// The solver of the wolf, goat and cabbage game against its rules and the window's handlers:
// from every position the game can reach, its solution wins when clicked through and is as
// short as an independent count says; and the hint and solving as the player uses them.
#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "Solution.h"
#include "SysUtils.h"
#include "Unit2.h"
#include "VKKBreh.h"
#include "VkkWindow.h"
#include "headless/HeadlessDriver.h"

namespace {

using TPlaces = std::array<TVKKPozicia::TMiesto, 3>;

// Whether a bank holding the pieces Here (wolf, goat, cabbage) loses one when left alone.
bool Eats(const std::array<bool, 3>& Here) {
  return Here[1] && (Here[0] != Here[2]);
}

// The fewest actions to the win, by Dijkstra over crossings: the first one costs unloading the
// piece aboard when another or none is to go and loading the one that goes, each later one a
// loading when it carries a piece; every crossing costs its sailing. A position where something
// was eaten costs the restart and a game from the start.
int ExpectedActions(const TVKKPozicia& From) {
  for (TVKKPozicia::TMiesto Place : From.Kusy) {
    if (Place == TVKKPozicia::Zozrany) {
      return 1 + ExpectedActions(TVKKPozicia{});
    }
  }
  using TState = std::pair<TPlaces, bool>;  // every piece ashore, and the boat's bank
  std::map<TState, int> Best;
  std::priority_queue<std::pair<int, TState>, std::vector<std::pair<int, TState>>, std::greater<>>
      Open;
  auto Cross = [&](TPlaces Places, bool Left, int Cost, int Aboard) {
    const TVKKPozicia::TMiesto Here = Left ? TVKKPozicia::Vlavo : TVKKPozicia::Vpravo;
    const TVKKPozicia::TMiesto There = Left ? TVKKPozicia::Vpravo : TVKKPozicia::Vlavo;
    for (int Load = -1; Load < 3; ++Load) {
      if (Load >= 0 && Places[Load] != Here && Load != Aboard) {
        continue;
      }
      TPlaces Next = Places;
      if (Aboard >= 0) {
        Next[Aboard] = Here;
      }
      std::array<bool, 3> Left_behind{};
      for (int I = 0; I < 3; ++I) {
        Left_behind[I] = Next[I] == Here && I != Load;
      }
      if (Eats(Left_behind)) {
        continue;
      }
      if (Load >= 0) {
        Next[Load] = There;
      }
      const int Unload = Aboard >= 0 && Load != Aboard;
      const int Loading = Load >= 0 && Load != Aboard;
      const int NextCost = Cost + Unload + Loading + 1;
      const TState S{Next, !Left};
      if (auto At = Best.find(S); At == Best.end() || At->second > NextCost) {
        Best[S] = NextCost;
        Open.push({NextCost, S});
      }
    }
  };
  TPlaces Ashore = From.Kusy;
  int Aboard = -1;
  for (int I = 0; I < 3; ++I) {
    if (Ashore[I] == TVKKPozicia::VLodke) {
      Aboard = I;
      Ashore[I] = From.LodkaVlavo ? TVKKPozicia::Vlavo : TVKKPozicia::Vpravo;
    }
  }
  const TPlaces Won = {TVKKPozicia::Vlavo, TVKKPozicia::Vlavo, TVKKPozicia::Vlavo};
  if (Aboard < 0 && Ashore == Won) {
    return 0;
  }
  Cross(Ashore, From.LodkaVlavo, 0, Aboard);
  while (!Open.empty()) {
    const auto [Cost, S] = Open.top();
    Open.pop();
    if (Best[S] != Cost) {
      continue;
    }
    if (S.first == Won) {
      return Cost;
    }
    Cross(S.first, S.second, Cost, -1);
  }
  return -1;
}

class SolveTest : public TVkkWindowTest {
 protected:
  TControl* ControlOf(const TVKKTah& Tah) const {
    const bool Left = PoziciaHry(*Form2->DajHru())->LodkaVlavo;
    switch (Tah.Druh) {
      case TVKKTah::Nalod: {
        const std::array<TImage*, 3> L = {Form2->VlkL, Form2->KozaL, Form2->KapustaL};
        const std::array<TImage*, 3> R = {Form2->VlkR, Form2->KozaR, Form2->KapustaR};
        return (Left ? L : R).at(Tah.Kto);
      }
      case TVKKTah::Vylod:
        return Left ? Form2->NakladL : Form2->NakladR;
      case TVKKTah::Plav:
        return Left ? Form2->KotvaL : Form2->KotvaR;
      case TVKKTah::Znovu:
        break;
    }
    return Form2->ZnovuImage;
  }

  // Clicks each action, waits out each crossing and checks that the window reaches what the
  // solver's rules predict.
  void Play(const std::vector<TVKKTah>& Actions) {
    for (const TVKKTah& Tah : Actions) {
      const std::optional<TVKKPozicia> Here = PoziciaHry(*Form2->DajHru());
      ASSERT_TRUE(Here);
      const std::optional<TVKKPozicia> Expected = Zahraj(*Here, Tah);
      ASSERT_TRUE(Expected) << "the solver plans a click that does nothing";
      Form2->ClickControl(ControlOf(Tah));
      if (Tah.Druh == TVKKTah::Plav) {
        ASSERT_TRUE(Form2->DajHru()->PrebiehaPrevoz());
        HeadlessDriver::AdvanceClock(1500);
      }
      ASSERT_EQ(PoziciaHry(*Form2->DajHru()), Expected) << "the rules and the window disagree";
    }
  }

  bool Won() const {
    return As<TVKKBreh>(Form2->DajHru()->DajLavyBreh())->Kompletny() && Form2->DajHru()->JeKoniec();
  }
};

TEST_F(SolveTest, FromTheStartSevenCrossingsAsTheKnownMinimum) {
  const std::vector<TVKKTah> Plan = Vyries(*PoziciaHry(*Form2->DajHru()));
  EXPECT_EQ(std::count(Plan.begin(), Plan.end(), TVKKTah{TVKKTah::Plav}), 7);
  int Loads = 0;
  for (const TSolutionStep& Step : kShortestSolution) {
    Loads += Step.Naklad != nullptr;
  }
  EXPECT_EQ(Plan.size(), std::size(kShortestSolution) + Loads);
  EXPECT_EQ(static_cast<int>(Plan.size()), ExpectedActions(TVKKPozicia{}));
  Play(Plan);
  EXPECT_TRUE(Won());
}

TEST_F(SolveTest, FromEveryReachablePositionTheSolutionWinsAndNoneIsShorter) {
  const std::vector<TVKKTah> All = {{TVKKTah::Nalod, 0}, {TVKKTah::Nalod, 1}, {TVKKTah::Nalod, 2},
                                    {TVKKTah::Vylod},    {TVKKTah::Plav},     {TVKKTah::Znovu}};
  const TVKKPozicia Start;
  ASSERT_EQ(PoziciaHry(*Form2->DajHru()), Start);
  std::map<std::tuple<TPlaces, bool, bool>, std::vector<TVKKTah>> Paths{
      {{Start.Kusy, Start.LodkaVlavo, Start.Koniec}, {}}};
  std::queue<std::pair<TVKKPozicia, std::vector<TVKKTah>>> Open;
  Open.push({Start, {}});
  while (!Open.empty()) {
    auto [Here, Path] = Open.front();
    Open.pop();
    for (const TVKKTah& Tah : All) {
      const std::optional<TVKKPozicia> Next = Zahraj(Here, Tah);
      if (Next &&
          Paths.emplace(std::tuple{Next->Kusy, Next->LodkaVlavo, Next->Koniec}, Path).second) {
        Paths[{Next->Kusy, Next->LodkaVlavo, Next->Koniec}].push_back(Tah);
        std::vector<TVKKTah> Longer = Path;
        Longer.push_back(Tah);
        Open.push({*Next, Longer});
      }
    }
  }
  int Lost = 0;
  for (const auto& [Key, Path] : Paths) {
    Form2->ClickControl(Form2->ZnovuImage);
    Play(Path);
    ASSERT_FALSE(HasFatalFailure());
    const TVKKPozicia Here = *PoziciaHry(*Form2->DajHru());
    const std::vector<TVKKTah> Plan = Vyries(Here);
    Lost += !Plan.empty() && Plan.front() == TVKKTah{TVKKTah::Znovu};
    EXPECT_EQ(static_cast<int>(Plan.size()), ExpectedActions(Here)) << Path.size();
    Play(Plan);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Won()) << "after " << Path.size() << " and " << Plan.size();
  }
  EXPECT_GT(Lost, 0);
  std::printf("%zu positions, %d of them lost\n", Paths.size(), Lost);
}

}  // namespace
