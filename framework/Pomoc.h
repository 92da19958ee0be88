// The player's help as both games' windows give it: the hint's words until the player's next
// input, and solving on a timer of its own, one action a step, until a step has nothing more to
// do or the player's input stops it. The window finds the next action and takes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ExtCtrls.h"
#include "Forms.h"

class TPomoc {
 public:
  // The pace of solving, which a player can follow.
  static constexpr std::uint32_t kKrok = 600;

  // Krok takes the next action of a solution and returns whether solving goes on. Becomes
  // Okno's OnInput, so Okno must outlive it.
  TPomoc(TForm& Okno, std::function<bool()> Krok);
  TPomoc(const TPomoc&) = delete;
  TPomoc& operator=(const TPomoc&) = delete;

  // The hint: the keyboard focus on Ciel, whose click is the next action, and its words,
  // CoRobi being what that click does ("Nalodiť ..."); with no Ciel, the game is won.
  void Poradi(TControl* Ciel, const std::string& CoRobi);
  // The hint's words, empty when there is none.
  const std::string& DajRadu() const { return FRada; }
  // Starts solving, unless the input that brought this call has just stopped it: so the key
  // that starts solving also stops it.
  void Vyries();
  bool Riesi() const { return FTimer->Enabled(); }

 private:
  TForm& FOkno;
  std::function<bool()> FKrok;
  // Not one of the window's components, which are its description's.
  std::unique_ptr<TTimer> FTimer;
  std::string FRada;
  bool FZastavene = false;  // the latest input stopped solving
};
