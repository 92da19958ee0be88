/*
 * A timer repeats the window's action until it returns false, while the window's input hook stops
 * that timer and clears the hint.
 */
#include "Pomoc.h"

#include <cctype>

TPomoc::TPomoc(TForm& Okno, std::function<bool()> Krok)
    : FOkno(Okno), FKrok(std::move(Krok)), FTimer(std::make_unique<TTimer>(&Okno)) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(kKrok);
  FTimer->SetOnTimer([this](TObject*) {
    if (!FKrok()) {
      FTimer->SetEnabled(false);
    }
  });
  FOkno.OnInput = [this](TObject*) {
    // Read before the timer is turned off, because Riesi only asks whether it is enabled;
    // otherwise Vyries could restart solving on the input that stopped it.
    FZastavene = Riesi();
    FTimer->SetEnabled(false);
    FRada.clear();
  };
}

void TPomoc::Poradi(TControl* Ciel, const std::string& CoRobi) {
  if (Ciel == nullptr) {
    FRada = "Rada: hra je vyriešená";
    return;
  }
  FOkno.SetFocus(Ciel);
  std::string Co = CoRobi;
  // The controls' words begin with a capital, which is ASCII in every one of them.
  if (!Co.empty()) {
    Co[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Co[0])));
  }
  FRada = "Rada: " + Co;
}

void TPomoc::Vyries() {
  if (!FZastavene) {
    FRada.clear();
    FTimer->SetEnabled(true);
  }
}
