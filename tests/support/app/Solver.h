// Breadth-first search over the puzzle's states, for tests that play whole games.
#pragma once

#include <functional>
#include <optional>
#include <vector>

// Who stands on the left bank, and where the boat is, between two crossings.
struct TPuzzleState {
  int MissionariesLeft = 3;
  int CannibalsLeft = 3;
  bool BoatLeft = true;
};

// One crossing: how many of each kind the boat carries.
struct TCrossingLoad {
  int Missionaries;
  int Cannibals;
};

// The shortest list of crossings from the start that reaches a state Goal accepts, passing
// only through states in which neither bank is outnumbered.
std::optional<std::vector<TCrossingLoad>> ShortestCrossings(
    const std::function<bool(const TPuzzleState&)>& Goal);

// Whether cannibals outnumber missionaries on a bank that has missionaries.
bool LeftOutnumbered(const TPuzzleState& S);
bool RightOutnumbered(const TPuzzleState& S);
