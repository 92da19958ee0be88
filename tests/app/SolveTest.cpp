// The solver against the game's rules and the window's handlers: from every position the game
// can reach, its solution wins when clicked through and is as short as an independent count
// says; and the hint, solving and redo as the player uses them.
#include <algorithm>
#include <bit>
#include <map>
#include <queue>
#include <set>
#include <tuple>

#include "Solver.h"
#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"

namespace {

constexpr const char* kWon = "!!! ÚSPEŠNÝ PREVOZ !!!";

int Members(std::int32_t Set) {
  return std::popcount(static_cast<unsigned>(Set));
}

// Counts only: missionaries and cannibals on the left bank, the boat included while it lies
// there, and the crossings made so far.
struct TCounts {
  int M, C;
  bool BoatLeft;
  int Crossings;
  auto operator<=>(const TCounts&) const = default;
};

bool Lost(int M, int C) {
  return (M > 0 && C > M) || (3 - M > 0 && 3 - C > 3 - M);
}

// The fewest actions to the win without the undo, by Dijkstra over crossings: the first one
// costs the landings and boardings that turn the load aboard (M, C) into the one it carries,
// each later one a boarding per passenger; every crossing costs its sailing. None when no win
// lies ahead within the game's 21 crossings.
std::optional<int> ForwardActions(TCounts From, int AboardM, int AboardC, int StandingM,
                                  int StandingC) {
  using TItem = std::pair<int, TCounts>;
  std::priority_queue<TItem, std::vector<TItem>, std::greater<>> Open;
  std::map<TCounts, int> Best;
  auto Relax = [&](const TCounts& Here, int Cost, int AvailM, int AvailC, int HaveM, int HaveC) {
    for (int M = 0; M <= 2; ++M) {
      for (int C = 0; C + M <= 2; ++C) {
        if (M + C == 0 || M > AvailM || C > AvailC || Here.Crossings > 20) {
          continue;
        }
        const int Sign = Here.BoatLeft ? -1 : 1;
        const TCounts Next{Here.M + Sign * M, Here.C + Sign * C, !Here.BoatLeft,
                           Here.Crossings + 1};
        const int NextCost = Cost + std::abs(M - HaveM) + std::abs(C - HaveC) + 1;
        const bool Won = Next.M == 0 && Next.C == 0;
        if (!Won && (Lost(Next.M, Next.C) || Next.Crossings > 20)) {
          continue;  // finished
        }
        if (auto At = Best.find(Next); At == Best.end() || At->second > NextCost) {
          Best[Next] = NextCost;
          Open.push({NextCost, Next});
        }
      }
    }
  };
  Relax(From, 0, StandingM + AboardM, StandingC + AboardC, AboardM, AboardC);
  while (!Open.empty()) {
    const auto [Cost, Here] = Open.top();
    Open.pop();
    if (Best[Here] != Cost) {
      continue;
    }
    if (Here.M == 0 && Here.C == 0) {
      return Cost;
    }
    const int AvailM = Here.BoatLeft ? Here.M : 3 - Here.M;
    const int AvailC = Here.BoatLeft ? Here.C : 3 - Here.C;
    Relax(Here, Cost, AvailM, AvailC, 0, 0);
  }
  return std::nullopt;
}

// The length of a shortest solution as the hint promises it: the forward way when there is
// one, otherwise the undo and then the same again.
int ExpectedActions(TMisionariPozicia P) {
  int Undos = 0;
  for (;;) {
    const int LeftM = Members(MisionariSlova(P.Lavy)), LeftC = Members(LudozrutiSlova(P.Lavy));
    const int RightM = Members(MisionariSlova(P.Pravy)), RightC = Members(LudozrutiSlova(P.Pravy));
    const int AboardM = Members(MisionariSlova(P.Lodka)),
              AboardC = Members(LudozrutiSlova(P.Lodka));
    if (RightM + RightC == 6) {
      return Undos;
    }
    const TCounts From{LeftM + (P.LodkaVlavo ? AboardM : 0), LeftC + (P.LodkaVlavo ? AboardC : 0),
                       P.LodkaVlavo, static_cast<int>(P.Prevozy.size())};
    if (!P.Koniec) {
      if (auto Forward = ForwardActions(From, AboardM, AboardC, P.LodkaVlavo ? LeftM : RightM,
                                        P.LodkaVlavo ? LeftC : RightC)) {
        return Undos + *Forward;
      }
    }
    // The undo: passengers land, the last crew sails back and lands.
    if (P.Prevozy.empty()) {
      return -1;
    }
    const std::int32_t Crew = P.Prevozy.back();
    P.Prevozy.pop_back();
    std::int32_t& Here = P.LodkaVlavo ? P.Lavy : P.Pravy;
    std::int32_t& There = P.LodkaVlavo ? P.Pravy : P.Lavy;
    Here += P.Lodka - Crew;
    There += Crew;
    P.Lodka = 0;
    P.LodkaVlavo = !P.LodkaVlavo;
    const int M = Members(MisionariSlova(P.Lavy)), C = Members(LudozrutiSlova(P.Lavy));
    P.Koniec = Lost(M, C);
    ++Undos;
  }
}

class SolveTest : public WindowTest {
 protected:
  // The control a player clicks for Tah, found from the window's own hotspots.
  TImage* ControlOf(const TMisionariTah& Tah) const {
    const bool Left = BoatIsLeft();
    const std::size_t Member = Tah.Kto == 4 ? 2 : static_cast<std::size_t>(Tah.Kto - 1);
    switch (Tah.Druh) {
      case TMisionariTah::NalodMisionara:
        return FigureHotspots(Left).at(Member);
      case TMisionariTah::NalodLudozruta:
        return FigureHotspots(Left).at(3 + Member);
      case TMisionariTah::Vylod:
        return Tah.Kto == 1 ? (Left ? Form1->LodkaL1 : Form1->LodkaR1)
                            : (Left ? Form1->LodkaL2 : Form1->LodkaR2);
      case TMisionariTah::Plav:
        return Left ? Form1->KotvaL : Form1->KotvaR;
      case TMisionariTah::Spat:
        break;
    }
    return Form1->UndoImage;
  }

  // Clicks each action, checking that the window reaches what the solver's rules predict.
  void Play(const std::vector<TMisionariTah>& Actions) {
    for (const TMisionariTah& Tah : Actions) {
      const std::optional<TMisionariPozicia> Expected = Zahraj(Hra->DajPoziciu(), Tah);
      ASSERT_TRUE(Expected) << "the solver plans a click that does nothing";
      Click(ControlOf(Tah));
      ASSERT_EQ(Hra->DajPoziciu(), *Expected) << "the rules and the window disagree";
    }
  }
};

TEST_F(SolveTest, FromTheStartElevenCrossingsAsTheKnownMinimum) {
  const std::vector<TMisionariTah> Plan = Vyries(Hra->DajPoziciu());
  EXPECT_EQ(std::count(Plan.begin(), Plan.end(), TMisionariTah{TMisionariTah::Plav}), 11);
  const auto Crossings = ShortestCrossings(
      [](const TPuzzleState& S) { return S.MissionariesLeft == 0 && S.CannibalsLeft == 0; });
  ASSERT_TRUE(Crossings);
  EXPECT_EQ(Crossings->size(), 11u);
  int Boardings = 0;
  for (const TCrossingLoad& Load : *Crossings) {
    Boardings += Load.Missionaries + Load.Cannibals;
  }
  EXPECT_EQ(Plan.size(), static_cast<std::size_t>(Boardings) + 11);
  Play(Plan);
  EXPECT_EQ(Form1->Caption(), kWon);
}

// Every position the window's clicks can reach (told apart by where everyone stands, where the
// boat is and whether the game is finished; the first way found to each), played there from a
// fresh game, and its solution played on to the win.
TEST_F(SolveTest, FromEveryReachablePositionTheSolutionWinsAndNoneIsShorter) {
  using TKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, bool, bool>;
  auto Key = [](const TMisionariPozicia& P) {
    return TKey{P.Lavy, P.Pravy, P.Lodka, P.LodkaVlavo, P.Koniec};
  };
  std::vector<TMisionariTah> All;
  for (std::int32_t Kto : {1, 2, 4}) {
    All.push_back({TMisionariTah::NalodMisionara, Kto});
    All.push_back({TMisionariTah::NalodLudozruta, Kto});
  }
  All.push_back({TMisionariTah::Vylod, 1});
  All.push_back({TMisionariTah::Vylod, 2});
  All.push_back({TMisionariTah::Plav});
  All.push_back({TMisionariTah::Spat});

  const TMisionariPozicia Start = Hra->DajPoziciu();
  std::map<TKey, std::vector<TMisionariTah>> Paths{{Key(Start), {}}};
  std::queue<std::pair<TMisionariPozicia, std::vector<TMisionariTah>>> Open;
  Open.push({Start, {}});
  int Lost = 0;
  while (!Open.empty()) {
    auto [Here, Path] = Open.front();
    Open.pop();
    for (const TMisionariTah& Tah : All) {
      std::optional<TMisionariPozicia> Next = Zahraj(Here, Tah);
      if (Next && Paths.count(Key(*Next)) == 0) {
        std::vector<TMisionariTah> Longer = Path;
        Longer.push_back(Tah);
        Paths[Key(*Next)] = Longer;
        Open.push({*Next, Longer});
      }
    }
  }
  for (const auto& [K, Path] : Paths) {
    Click(Form1->ZnovuImage);
    Play(Path);
    ASSERT_FALSE(HasFatalFailure());
    const TMisionariPozicia Here = Hra->DajPoziciu();
    Lost += Here.Koniec && Form1->Caption() != kWon;
    const std::vector<TMisionariTah> Plan = Vyries(Here);
    EXPECT_EQ(static_cast<int>(Plan.size()), ExpectedActions(Here)) << Path.size();
    Play(Plan);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Form1->Caption(), kWon) << "after " << Path.size() << " and " << Plan.size();
    ASSERT_EQ(InvariantFault(), "");
  }
  EXPECT_GT(Lost, 0);
  std::printf("%zu positions, %d of them lost\n", Paths.size(), Lost);
}

TEST_F(SolveTest, WhereTheCrossingsRunOutTheUndoComesFirst) {
  struct Case {
    int Shuttles;  // a cannibal over and back, twice a crossing each
    bool Undoes;
  };
  // 11 crossings win from the start: after 10 the 21st still wins, after 12 it cannot.
  for (const Case C : {Case{4, false}, Case{5, false}, Case{6, true}, Case{10, true}}) {
    Click(Form1->ZnovuImage);
    for (int I = 0; I < C.Shuttles; ++I) {
      Play({{TMisionariTah::NalodLudozruta, 1},
            {TMisionariTah::Plav},
            {TMisionariTah::NalodLudozruta, 1},
            {TMisionariTah::Plav}});
    }
    ASSERT_EQ(Hra->DajPocetPrevozov(), 2 * C.Shuttles);
    const std::vector<TMisionariTah> Plan = Vyries(Hra->DajPoziciu());
    EXPECT_EQ(static_cast<int>(Plan.size()), ExpectedActions(Hra->DajPoziciu())) << C.Shuttles;
    EXPECT_EQ(Plan.front() == TMisionariTah{TMisionariTah::Spat}, C.Undoes) << C.Shuttles;
    Play(Plan);
    EXPECT_EQ(Form1->Caption(), kWon) << C.Shuttles;
  }
}

}  // namespace
