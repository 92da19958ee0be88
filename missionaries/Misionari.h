// The missionaries game: a scene with two missionaries banks and their boat, an instant
// crossing that records each crew, an undo, and the history strip of cards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "MisionariBreh.h"
#include "MisionariLodka.h"
#include "VKK.h"

class TMisionari : public TVKK {
 public:
  // The number of crossings the game allows; the one after them is recorded too and
  // finishes the game.
  static constexpr std::int32_t kMaxPrevozov = 20;

  // Owns the banks and the boat from here on. Raises EResNotFound when a picture is missing.
  TMisionari(std::unique_ptr<TMisionariBreh> LavyBreh, std::unique_ptr<TMisionariBreh> PravyBreh,
             std::unique_ptr<TMisionariLodka> Lodka);
  ~TMisionari() override;

  // Moors the boat at Breh at once and repaints; the other bank keeps its reference.
  void PresunLodku(TBreh* Breh) override;
  // Moors the loaded boat at Kam and records its crew; leaves unloading to the caller.
  void Prevez(TBreh* Odkial, TBreh* Kam) override;
  // The scene, then one card per recorded crossing along the bottom.
  void Nakresli() override;

  // Takes back the last crossing: the crew goes back with the boat and ashore there. Returns
  // their crew word, negative when they landed on the left bank; 0 with nothing recorded.
  // Passengers who boarded after that crossing are first put ashore where the boat lies.
  std::int32_t Spat();
  // The crew word of the passengers the last Spat put ashore before sailing back, with the
  // sign of their bank; 0 when there were none.
  std::int32_t DajVylodenych() const { return FVylodeni; }

  std::int32_t DajPocetPrevozov() const { return FPocetPrevozov; }

 protected:
  std::int32_t FPocetPrevozov = 0;
  // Entry i - 1 holds the crew word of crossing i.
  std::array<std::int32_t, kMaxPrevozov + 1> FPrevozy{};
  // The cards for the crossings' missionaries minus cannibals, -2 to 2, at index + 2.
  std::array<std::unique_ptr<TBitmap>, 5> FKarticky;
  std::int32_t FVylodeni = 0;
};
