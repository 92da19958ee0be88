// The missionaries game: a scene with two missionaries banks and their boat, an instant
// crossing that records each crew, an undo, and the history strip of cards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "MisionariBreh.h"
#include "MisionariLodka.h"
#include "MisionariRiesenie.h"
#include "MisionariRozlozenie.h"
#include "VKK.h"

// What the verdict finds on the banks after a crossing or an undo, from the crew words of those
// standing on the left and the right bank; of the outcomes that hold, the last one listed here.
enum class TVerdikt { Pokracuje, PresilaVlavo, PresilaVpravo, Uspech };
TVerdikt PosudBrehy(std::int32_t Lavy, std::int32_t Pravy);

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
  // Moors the loaded boat at Kam and records its crew; leaves unloading to the caller. A new
  // crossing forgets the crossings taken back before it.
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

  // Sails the last crossing that Spat took back once more: whoever is aboard now goes ashore
  // where the boat lies, that crossing's crew boards, and the boat crosses, lets go of that bank
  // and is unloaded at the other. Returns the arrival word; 0, with nothing changed, when no
  // crossing was taken back since the last new one.
  std::int32_t Znovu();
  // The crew word of the passengers that the Spat which Znovu took back had put ashore at the
  // arrival bank, for the window to board again there once it has judged the banks.
  std::int32_t DajZnovuNalodenych() const { return FZnovuNalodeni; }
  bool MozeZnovu() const { return !FZrusene.empty(); }

  std::int32_t DajPocetPrevozov() const { return FPocetPrevozov; }
  // Where everyone stands now, for the solver.
  TMisionariPozicia DajPoziciu() const;

 protected:
  std::int32_t FPocetPrevozov = 0;
  // Entry i - 1 holds the crew word of crossing i.
  std::array<std::int32_t, kMaxPrevozov + 1> FPrevozy{};
  // The cards for the crossings' missionaries minus cannibals, -2 to 2, at index + 2.
  std::array<std::unique_ptr<TBitmap>, 5> FKarticky;
  std::int32_t FVylodeni = 0;

 private:
  // Moors the boat at Kam and records its crew.
  void Zaznamenaj(TBreh* Kam);

  // A crossing that Spat took back: its crew word and who Spat put ashore before sailing back.
  struct TZrusenyPrevoz {
    std::int32_t Posadka;
    std::int32_t Vylodeni;
  };
  std::vector<TZrusenyPrevoz> FZrusene;  // the latest last
  std::int32_t FZnovuNalodeni = 0;
};

// The game as the game start builds it, from the layout: the right bank, the boat and the left
// bank in this order, all six figures on the left bank, and the boat moored there. The window
// plays it as it is; tests and benchmarks may ask for subclasses that open its parts. Raises
// EResNotFound when a picture is missing.
template <class THra = TMisionari, class TBrehHry = TMisionariBreh,
          class TLodkaHry = TMisionariLodka>
std::unique_ptr<THra> PostavHru() {
  using namespace MisionariRozlozenie;
  auto Pravy = std::make_unique<TBrehHry>(kPravyBreh.X, kPravyBreh.Y, 0, 0, kPravyPosun.X,
                                          kPravyPosun.Y, nullptr);
  auto Lodka = std::make_unique<TLodkaHry>(kLodkaNaZaciatku.X, kLodkaNaZaciatku.Y, kKapacita);
  auto Lavy = std::make_unique<TBrehHry>(kLavyBreh.X, kLavyBreh.Y, 7, 7, kLavyPosun.X, kLavyPosun.Y,
                                         nullptr);
  auto Hra = std::make_unique<THra>(std::move(Lavy), std::move(Pravy), std::move(Lodka));
  Hra->PresunLodku(Hra->DajLavyBreh());
  return Hra;
}
