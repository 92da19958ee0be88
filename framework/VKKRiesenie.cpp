/*
 * Solves the game on plain values instead of on the scene. PoziciaHry copies the scene into a
 * TVKKPozicia, Zahraj plays one action on such a value, and Cesta explores the results breadth
 * first until one is won. Vyries asks Cesta for a plan and, when there is none, puts a restart
 * before the plan from a fresh position.
 */
#include "VKKRiesenie.h"

#include <algorithm>
#include <map>
#include <queue>

#include "SysUtils.h"
#include "VKKBreh.h"
#include "VKKLodka.h"

namespace {

// Znovu is left out, so that a restart cannot enter a search. The order decides which of several
// equally short plans is found.
constexpr std::array<TVKKTah, 5> kTahy = {{{TVKKTah::Nalod, 0},
                                           {TVKKTah::Nalod, 1},
                                           {TVKKTah::Nalod, 2},
                                           {TVKKTah::Vylod},
                                           {TVKKTah::Plav}}};

bool Vyhral(const TVKKPozicia& P) {
  for (TVKKPozicia::TMiesto Miesto : P.Kusy) {
    if (Miesto != TVKKPozicia::Vlavo) {
      return false;
    }
  }
  return true;
}

// A shortest list of actions without the restart from Start to the win; none when there is none.
std::optional<std::vector<TVKKTah>> Cesta(const TVKKPozicia& Start) {
  if (Vyhral(Start)) {
    return std::vector<TVKKTah>{};
  }
  // A handful of positions: each one seen, with the one it was reached from and by what.
  std::map<std::pair<std::array<TVKKPozicia::TMiesto, 3>, bool>, std::pair<TVKKPozicia, TVKKTah>>
      Odkial;
  // Koniec can stay out of the key: during a search it is set either by eating, which already
  // shows as Zozrany in Kusy, or by the win, which ends the search.
  auto Kluc = [](const TVKKPozicia& P) { return std::pair{P.Kusy, P.LodkaVlavo}; };
  // The start counts as seen from the outset. Its Plav is only a filler, as the walk back stops
  // before reading this entry.
  Odkial.emplace(Kluc(Start), std::pair{Start, TVKKTah{TVKKTah::Plav}});
  std::queue<TVKKPozicia> Rad;
  Rad.push(Start);
  while (!Rad.empty()) {
    const TVKKPozicia U = Rad.front();
    Rad.pop();
    for (const TVKKTah& Tah : kTahy) {
      const std::optional<TVKKPozicia> V = Zahraj(U, Tah);
      // A position already seen keeps its first entry, which breadth-first order makes a shortest
      // way to it.
      if (!V || !Odkial.emplace(Kluc(*V), std::pair{U, Tah}).second) {
        continue;
      }
      if (Vyhral(*V)) {
        std::vector<TVKKTah> Plan;
        // The entries lead from the win back to Start, so each action is put in front of the later
        // ones.
        for (TVKKPozicia P = *V; Kluc(P) != Kluc(Start);) {
          const auto& [Predtym, Ako] = Odkial.at(Kluc(P));
          Plan.insert(Plan.begin(), Ako);
          P = Predtym;
        }
        return Plan;
      }
      Rad.push(*V);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TVKKPozicia> PoziciaHry(const TVKK& Hra) {
  if (Hra.PrebiehaPrevoz()) {
    return std::nullopt;
  }
  auto* Lavy = As<TVKKBreh>(Hra.DajLavyBreh());
  auto* Pravy = As<TVKKBreh>(Hra.DajPravyBreh());
  const TNaklad* Naklad = As<TVKKLodka>(Hra.DajLodku())->DajNaklad();
  TVKKPozicia P;
  P.LodkaVlavo = Lavy->DajLodku() != nullptr;
  P.Koniec = Hra.JeKoniec();
  using TDaj = TNaklad* (TVKKBreh::*)() const;
  const std::array<TDaj, 3> Daj = {&TVKKBreh::DajVlka, &TVKKBreh::DajKozu, &TVKKBreh::DajKapustu};
  for (std::size_t I = 0; I < Daj.size(); ++I) {
    const TNaklad* Vlavo = (Lavy->*Daj[I])();
    const TNaklad* Vpravo = (Pravy->*Daj[I])();
    // The piece aboard is the one of this kind that stands on neither bank.
    const bool VLodke = Naklad != nullptr && Vlavo == nullptr && Vpravo == nullptr &&
                        ((I == 0 && dynamic_cast<const TVlk*>(Naklad) != nullptr) ||
                         (I == 1 && dynamic_cast<const TKoza*>(Naklad) != nullptr) ||
                         (I == 2 && dynamic_cast<const TKapusta*>(Naklad) != nullptr));
    // A piece found neither on a bank nor aboard has been eaten, since Zozer takes it off its
    // bank.
    P.Kusy[I] = Vlavo != nullptr    ? TVKKPozicia::Vlavo
                : Vpravo != nullptr ? TVKKPozicia::Vpravo
                : VLodke            ? TVKKPozicia::VLodke
                                    : TVKKPozicia::Zozrany;
  }
  return P;
}

std::optional<TVKKPozicia> Zahraj(const TVKKPozicia& Pozicia, const TVKKTah& Tah) {
  TVKKPozicia P = Pozicia;
  const TVKKPozicia::TMiesto Breh = P.LodkaVlavo ? TVKKPozicia::Vlavo : TVKKPozicia::Vpravo;
  const auto VLodke = std::find(P.Kusy.begin(), P.Kusy.end(), TVKKPozicia::VLodke);
  switch (Tah.Druh) {
    case TVKKTah::Nalod:
      // Kto is checked against the size before it is used as an index. Refusing a loaded boat
      // keeps at most one piece in VLodke, which the single find above relies on.
      if (P.Koniec || Tah.Kto >= P.Kusy.size() || VLodke != P.Kusy.end() ||
          P.Kusy[Tah.Kto] != Breh) {
        return std::nullopt;
      }
      P.Kusy[Tah.Kto] = TVKKPozicia::VLodke;
      return P;
    case TVKKTah::Vylod:
      if (VLodke == P.Kusy.end()) {
        return std::nullopt;
      }
      *VLodke = Breh;
      return P;
    case TVKKTah::Plav: {
      // The bank left behind is judged; the boat's cargo goes ashore at the other one.
      const std::int32_t Vysledok =
          Zozratie(P.Kusy[0] == Breh, P.Kusy[1] == Breh, P.Kusy[2] == Breh);
      if (Vysledok == TVKKBreh::kKozaZozralaKapustu) {
        P.Kusy[2] = TVKKPozicia::Zozrany;
      }
      if (Vysledok == TVKKBreh::kVlkZozralKozu) {
        P.Kusy[1] = TVKKPozicia::Zozrany;
      }
      // The boat changes banks only after the judging, which needs Breh as the bank left behind,
      // and before its cargo is placed, which needs the new bank.
      P.LodkaVlavo = !P.LodkaVlavo;
      if (VLodke != P.Kusy.end()) {
        *VLodke = P.LodkaVlavo ? TVKKPozicia::Vlavo : TVKKPozicia::Vpravo;
      }
      // Tested once the cargo is ashore, because a piece still in VLodke would not count towards
      // the win.
      P.Koniec = P.Koniec || Vysledok < 0 || Vyhral(P);
      return P;
    }
    case TVKKTah::Znovu:
      return TVKKPozicia{};
  }
  return std::nullopt;
}

std::vector<TVKKTah> Vyries(const TVKKPozicia& Pozicia) {
  if (std::optional<std::vector<TVKKTah>> Plan = Cesta(Pozicia)) {
    return *Plan;
  }
  std::vector<TVKKTah> Plan{{TVKKTah::Znovu}};
  // The fresh position is known to have a plan, hence no test before the dereference: 7 crossings
  // and 5 loadings, 12 actions, as each crossing unloads by itself.
  const std::optional<std::vector<TVKKTah>> Zvysok = Cesta(TVKKPozicia{});
  Plan.insert(Plan.end(), Zvysok->begin(), Zvysok->end());
  return Plan;
}
