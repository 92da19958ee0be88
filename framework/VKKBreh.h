// A bank of the wolf, goat and cabbage variant: holds at most one wolf, one goat and one
// cabbage, knows the boat moored at it, and judges what gets eaten once the boat has left.
// It owns neither its cargo nor the boat.
#pragma once

#include <cstdint>
#include <vector>

#include "Breh.h"
#include "Lodka.h"
#include "Naklad.h"

// What gets eaten on a bank left alone with the pieces named present: the rule of Zozer, with
// its results.
std::int32_t Zozratie(bool Vlk, bool Koza, bool Kapusta);

class TVKKBreh : public TBreh {
 public:
  // Zozer's results.
  static constexpr std::int32_t kKozaZozralaKapustu = -1;
  static constexpr std::int32_t kVlkZozralKozu = -2;

  // A bank moored at (X, Y) whose cargo stands (Dx, Dy) from that point, holding the pieces
  // Naklad, each in the place of its kind; a piece of no known kind is not kept.
  TVKKBreh(std::int32_t X, std::int32_t Y, std::int32_t Dx, std::int32_t Dy,
           const std::vector<TNaklad*>& Naklad = {});

  void NastavLodku(TLodka* Lodka) { FLodka = Lodka; }
  TLodka* DajLodku() const { return FLodka; }
  TNaklad* DajVlka() const { return FVlk; }
  TNaklad* DajKozu() const { return FKoza; }
  TNaklad* DajKapustu() const { return FKapusta; }

  // Loads Naklad, standing on this bank, into the boat moored here. Refused without a moored
  // boat, when the boat already carries a piece, and when Naklad does not stand here. Raises
  // EInvalidCast when the moored boat is not a TVKKLodka.
  void Nalod(TNaklad* Naklad);
  // Puts the moored boat's cargo ashore here; the boat stays moored. Raises EInvalidCast when
  // the moored boat is not a TVKKLodka.
  void Vylod();
  // The eating check of a bank the boat has just left: the goat eats the cabbage when the
  // wolf is away, the wolf eats the goat when the cabbage is away. The eaten piece leaves the
  // bank; returns kKozaZozralaKapustu, kVlkZozralKozu or 0.
  std::int32_t Zozer();
  bool Kompletny() const;

  // The moored boat, then the wolf, the goat and the cabbage, each at (X + Dx, Y + Dy) plus the
  // place of its kind in the layout's group (VKKRozlozenie::kMiesta).
  void Nakresli(TPlatno* Platno) override;

 protected:
  TNaklad* FVlk = nullptr;      // not owned
  TNaklad* FKoza = nullptr;     // not owned
  TNaklad* FKapusta = nullptr;  // not owned
  TLodka* FLodka = nullptr;     // the moored boat; not owned
  std::int32_t FDx;
  std::int32_t FDy;

 private:
  // Puts Naklad into the place of its kind, over whatever stood there.
  void Uloz(TNaklad* Naklad);
};
