#include "MisionariRiesenie.h"

#include <algorithm>
#include <array>

#include "Misionari.h"
#include "MisionariRozlozenie.h"

namespace {

// A position without its history, which only the undo reads: what the search walks through.
struct TUzol {
  std::int32_t Lavy;
  std::int32_t Pravy;
  std::int32_t Lodka;
  bool LodkaVlavo;
  std::int32_t Prevozov;
  bool Koniec;
};

// Every action but the undo, in the order the search tries them: the lowest member first.
constexpr std::array<TMisionariTah, 9> kTahy = {{{TMisionariTah::NalodMisionara, 1},
                                                 {TMisionariTah::NalodMisionara, 2},
                                                 {TMisionariTah::NalodMisionara, 4},
                                                 {TMisionariTah::NalodLudozruta, 1},
                                                 {TMisionariTah::NalodLudozruta, 2},
                                                 {TMisionariTah::NalodLudozruta, 4},
                                                 {TMisionariTah::Vylod, 1},
                                                 {TMisionariTah::Vylod, 2},
                                                 {TMisionariTah::Plav, 0}}};

bool JeClen(std::int32_t Kto) {
  return Kto == 1 || Kto == 2 || Kto == 4;
}

bool Vyhral(const TUzol& U) {
  return PosudBrehy(U.Lavy, U.Pravy) == TVerdikt::Uspech;
}

// The window's boarding, landing and sailing clicks, each with its guard.
std::optional<TUzol> Krok(TUzol U, const TMisionariTah& Tah) {
  std::int32_t& Breh = U.LodkaVlavo ? U.Lavy : U.Pravy;
  switch (Tah.Druh) {
    case TMisionariTah::NalodMisionara:
    case TMisionariTah::NalodLudozruta: {
      const std::int32_t Clen =
          Tah.Druh == TMisionariTah::NalodMisionara ? SlovoPosadky(Tah.Kto, 0) : Tah.Kto;
      const std::int32_t VLodke =
          PocetClenov(MisionariSlova(U.Lodka)) + PocetClenov(LudozrutiSlova(U.Lodka));
      if (U.Koniec || !JeClen(Tah.Kto) || VLodke >= MisionariRozlozenie::kKapacita ||
          (Breh & Clen) != Clen) {
        return std::nullopt;
      }
      Breh -= Clen;
      U.Lodka += Clen;
      return U;
    }
    case TMisionariTah::Vylod: {
      const std::int32_t Von = Vystupujuci(U.Lodka, Tah.Kto == 1);
      if ((Tah.Kto != 1 && Tah.Kto != 2) || Von == 0) {
        return std::nullopt;
      }
      U.Lodka -= Von;
      Breh += Von;
      return U;
    }
    case TMisionariTah::Plav: {
      // No crossing follows the last one the history holds: the game is finished then, with
      // nobody aboard.
      if (U.Lodka == 0 || U.Prevozov > TMisionari::kMaxPrevozov) {
        return std::nullopt;
      }
      (U.LodkaVlavo ? U.Pravy : U.Lavy) += U.Lodka;
      U.Lodka = 0;
      U.LodkaVlavo = !U.LodkaVlavo;
      ++U.Prevozov;
      U.Koniec = U.Koniec || U.Prevozov > TMisionari::kMaxPrevozov ||
                 PosudBrehy(U.Lavy, U.Pravy) != TVerdikt::Pokracuje;
      return U;
    }
    case TMisionariTah::Spat:
      break;
  }
  return std::nullopt;
}

// Crew words as 0 to 63: missionaries set times 8 plus cannibals set.
std::size_t Index(std::int32_t Slovo) {
  return static_cast<std::size_t>(MisionariSlova(Slovo) * 8 + LudozrutiSlova(Slovo));
}

constexpr std::size_t kPrevozov = TMisionari::kMaxPrevozov + 2;

// The right bank follows from the other two, and the finished flag from how a position was
// reached: only the starting position can be finished without its verdict saying so. With
// Prevozy, positions after different numbers of crossings are told apart.
std::size_t Kluc(const TUzol& U, bool Prevozy) {
  const std::size_t Miesta = (Index(U.Lavy) * 64 + Index(U.Lodka)) * 2 + (U.LodkaVlavo ? 1 : 0);
  return Prevozy ? Miesta * kPrevozov + static_cast<std::size_t>(U.Prevozov) : Miesta;
}

// A shortest list of actions without the undo from Start to the win; none when there is none.
// Without Prevozy, the history's limit is left out of the search.
std::optional<std::vector<TMisionariTah>> Cesta(TUzol Start, bool Prevozy) {
  if (Vyhral(Start)) {
    return std::vector<TMisionariTah>{};
  }
  if (!Prevozy) {
    Start.Prevozov = 0;  // no way to the win takes 21 crossings from anywhere
  }
  constexpr std::int32_t kNevideny = -1;
  // Each position seen: the one it was reached from, and by which of kTahy.
  const std::size_t Uzlov = 64 * 64 * 2 * (Prevozy ? kPrevozov : 1);
  std::vector<std::int32_t> Odkial(Uzlov, kNevideny);
  std::vector<std::uint8_t> Ako(Uzlov, 0);
  auto Kluc = [Prevozy](const TUzol& U) { return ::Kluc(U, Prevozy); };
  const std::size_t StartKluc = Kluc(Start);
  Odkial[StartKluc] = static_cast<std::int32_t>(StartKluc);
  std::vector<TUzol> Rad{Start};
  for (std::size_t Dalsi = 0; Dalsi < Rad.size(); ++Dalsi) {
    const TUzol U = Rad[Dalsi];
    for (std::size_t T = 0; T < kTahy.size(); ++T) {
      const std::optional<TUzol> V = Krok(U, kTahy[T]);
      if (!V) {
        continue;
      }
      const std::size_t K = Kluc(*V);
      if (Odkial[K] != kNevideny) {
        continue;
      }
      Odkial[K] = static_cast<std::int32_t>(Kluc(U));
      Ako[K] = static_cast<std::uint8_t>(T);
      if (Vyhral(*V)) {
        std::vector<TMisionariTah> Plan;
        for (std::size_t J = K; J != StartKluc; J = static_cast<std::size_t>(Odkial[J])) {
          Plan.push_back(kTahy[Ako[J]]);
        }
        return std::vector<TMisionariTah>(Plan.rbegin(), Plan.rend());
      }
      Rad.push_back(*V);
    }
  }
  return std::nullopt;
}

TUzol Uzol(const TMisionariPozicia& P) {
  return {P.Lavy,  P.Pravy, P.Lodka, P.LodkaVlavo, static_cast<std::int32_t>(P.Prevozy.size()),
          P.Koniec};
}

}  // namespace

std::optional<TMisionariPozicia> Zahraj(const TMisionariPozicia& Pozicia,
                                        const TMisionariTah& Tah) {
  TMisionariPozicia P = Pozicia;
  if (Tah.Druh == TMisionariTah::Spat) {
    // The undo: whoever is aboard goes ashore, the last crossing's crew sails back and lands.
    if (P.Prevozy.empty()) {
      return std::nullopt;
    }
    const std::int32_t Posadka = P.Prevozy.back();
    P.Prevozy.pop_back();
    std::int32_t& Prichod = P.LodkaVlavo ? P.Lavy : P.Pravy;
    std::int32_t& Odchod = P.LodkaVlavo ? P.Pravy : P.Lavy;
    Prichod += P.Lodka - Posadka;
    Odchod += Posadka;
    P.Lodka = 0;
    P.LodkaVlavo = !P.LodkaVlavo;
    P.Koniec = PosudBrehy(P.Lavy, P.Pravy) != TVerdikt::Pokracuje;
    return P;
  }
  const std::optional<TUzol> U = Krok(Uzol(P), Tah);
  if (!U) {
    return std::nullopt;
  }
  if (Tah.Druh == TMisionariTah::Plav) {
    P.Prevozy.push_back(P.Lodka);
  }
  P.Lavy = U->Lavy;
  P.Pravy = U->Pravy;
  P.Lodka = U->Lodka;
  P.LodkaVlavo = U->LodkaVlavo;
  P.Koniec = U->Koniec;
  return P;
}

std::vector<TMisionariTah> Vyries(const TMisionariPozicia& Pozicia) {
  std::vector<TMisionariTah> Plan;
  TMisionariPozicia P = Pozicia;
  for (;;) {
    // A shortest way that ignores the limit is a shortest one within it when it fits; only
    // near the limit does the search count crossings too.
    std::optional<std::vector<TMisionariTah>> Zvysok = Cesta(Uzol(P), false);
    if (Zvysok &&
        static_cast<std::int32_t>(P.Prevozy.size()) +
                std::count(Zvysok->begin(), Zvysok->end(), TMisionariTah{TMisionariTah::Plav}) >
            TMisionari::kMaxPrevozov + 1) {
      Zvysok = Cesta(Uzol(P), true);
    }
    if (Zvysok) {
      Plan.insert(Plan.end(), Zvysok->begin(), Zvysok->end());
      return Plan;
    }
    std::optional<TMisionariPozicia> Spat = Zahraj(P, {TMisionariTah::Spat});
    if (!Spat) {
      return {};
    }
    Plan.push_back({TMisionariTah::Spat});
    P = std::move(*Spat);
  }
}
