/*
 * Searches the puzzle's states breadth first, so the first state that Goal accepts is reached by
 * the fewest crossings. Came both marks the states already seen and holds the links from which the
 * path is rebuilt.
 */
#include "Solver.h"

#include <map>
#include <queue>
#include <tuple>

bool LeftOutnumbered(const TPuzzleState& S) {
  return S.MissionariesLeft > 0 && S.CannibalsLeft > S.MissionariesLeft;
}

bool RightOutnumbered(const TPuzzleState& S) {
  int M = 3 - S.MissionariesLeft, C = 3 - S.CannibalsLeft;
  return M > 0 && C > M;
}

std::optional<std::vector<TCrossingLoad>> ShortestCrossings(
    const std::function<bool(const TPuzzleState&)>& Goal) {
  using TKey = std::tuple<int, int, bool>;
  auto Key = [](const TPuzzleState& S) {
    return TKey{S.MissionariesLeft, S.CannibalsLeft, S.BoatLeft};
  };
  std::map<TKey, std::pair<TKey, TCrossingLoad>> Came;  // how each state was first reached
  std::queue<TPuzzleState> Open;
  TPuzzleState Start;
  // The start is its own predecessor, which marks it as seen; the walk back ends there.
  Came[Key(Start)] = {Key(Start), {0, 0}};
  Open.push(Start);
  const TCrossingLoad Loads[] = {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}};
  while (!Open.empty()) {
    TPuzzleState S = Open.front();
    Open.pop();
    // Goal is asked before the test for a lost game, so a search can also look for a losing state.
    if (Goal(S)) {
      std::vector<TCrossingLoad> Path;
      for (TKey K = Key(S); K != Key(Start); K = Came[K].first) {
        Path.insert(Path.begin(), Came[K].second);
      }
      return Path;
    }
    if (LeftOutnumbered(S) || RightOutnumbered(S)) {
      continue;  // a lost game goes no further
    }
    for (const TCrossingLoad& L : Loads) {
      // A boat on the left takes its load off the left bank: {1, 1} turns 3 and 3 into 2 and 2.
      int Sign = S.BoatLeft ? -1 : 1;
      TPuzzleState Next{S.MissionariesLeft + Sign * L.Missionaries,
                        S.CannibalsLeft + Sign * L.Cannibals, !S.BoatLeft};
      if (Next.MissionariesLeft < 0 || Next.MissionariesLeft > 3 || Next.CannibalsLeft < 0 ||
          Next.CannibalsLeft > 3 || Came.count(Key(Next)) != 0) {
        continue;
      }
      Came[Key(Next)] = {Key(S), L};
      Open.push(Next);
    }
  }
  return std::nullopt;
}
