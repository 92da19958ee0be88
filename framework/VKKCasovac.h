// The animator of one crossing of the wolf, goat and cabbage scene: moves the boat one step a
// tick, judges the bank left behind on the second step, and at the end moors and unloads the
// boat at the far bank, judges success and writes the outcome onto the board. Each step and
// the end are reported to the scene's OnPrevoz; when its crossing is done it asks its scene
// to free it.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "Casovac.h"
#include "Platno.h"
#include "VKKBreh.h"

class TVKKCasovac : public TCasovac {
 public:
  static constexpr const char* kKozaZozralaKapustu = "!!! KOZA ZOŽRALA KAPUSTU !!!";
  static constexpr const char* kVlkZozralKozu = "!!! VLK ZOŽRAL KOZU !!!";
  static constexpr const char* kUspech = "NÁKLAD SA PODARILO PREVIEZŤ";

  using TCasovac::TCasovac;

  // The crossing of Scena's boat from Odkial to Kam in Krokov steps, from where the boat
  // stands; both banks let go of the boat. Scena must be a TVKK (EInvalidCast otherwise).
  void Priprav(TPlatno* Scena, TVKKBreh* Odkial, TVKKBreh* Kam, std::int32_t Krokov);

 protected:
  void Inicializuj() override;
  bool Pokracovat() override;
  void Krok() override;
  void Dokonci() override;

  TPlatno* FScena = nullptr;  // always a TVKK; not owned
  std::int32_t FKrok = 0;     // the step the next tick performs
  std::int32_t FKrokov = 0;
  std::int32_t FVysledok = 0;  // Zozer's result for the bank left behind, once judged

 private:
  // Writes the eating message that FVysledok names, if any.
  void NapisZozratie();
  // Runs Pisanie, which writes onto the board, keeping its error instead of raising it, so
  // that the step or the end still completes and the outcome is decided. Only the crossing's
  // first such error is kept: a message that cannot be written fails the same way each step.
  template <class F>
  void Zapis(F&& Pisanie);
  // Takes the kept error, if any, for raising.
  std::exception_ptr VezmiChybu() { return std::exchange(FChyba, nullptr); }

  std::exception_ptr FChyba;
  bool FChybaBola = false;
};
