#include "Casovac.h"

#include <exception>

#include "Forms.h"

namespace {

// The timer's handler that a stepper installs; the stepper recognises its own by its type and
// target.
struct TObsluha {
  TCasovac* Casovac;
  void operator()(TObject* Sender) const { Casovac->Tik(Sender); }
};

}  // namespace

TCasovac::TCasovac(TKluc) {
  TForm* Hlavne = Application.MainForm();
  if (Hlavne == nullptr) {
    return;
  }
  for (int I = 0; I < Hlavne->ComponentCount(); ++I) {
    if (auto* Timer = dynamic_cast<TTimer*>(Hlavne->Components(I))) {
      FTimer = Timer;
      FTimer->SetEnabled(false);
      return;
    }
  }
}

TCasovac::TCasovac(TKluc, TTimer* Timer) : FTimer(Timer) {
  FTimer->SetEnabled(false);
}

TCasovac::~TCasovac() {
  if (JeObsluhaTimera()) {
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer(nullptr);
  }
}

void TCasovac::Spusti() {
  if (FTimer == nullptr) {
    return;
  }
  FTimer->SetOnTimer(TObsluha{this});
  FTimer->SetEnabled(true);
}

void TCasovac::NastavInterval(std::int32_t Ms) {
  if (FTimer != nullptr) {
    FTimer->SetInterval(static_cast<std::uint32_t>(Ms));
  }
}

bool TCasovac::Bezi() const {
  return JeObsluhaTimera() && FTimer->Enabled();
}

bool TCasovac::JeObsluhaTimera() const {
  if (FTimer == nullptr) {
    return false;
  }
  const auto* Obsluha = FTimer->OnTimer().target<TObsluha>();
  return Obsluha != nullptr && Obsluha->Casovac == this;
}

void TCasovac::Tik(TObject*) {
  FTimer->SetEnabled(false);
  // A step that fails still counts: the process goes on to its end, and the error reaches the
  // timer's caller, which shows it, once the timer is in the state the process needs.
  std::exception_ptr Chyba;
  try {
    Krok();
  } catch (...) {
    Chyba = std::current_exception();
  }
  if (Pokracovat()) {
    FTimer->SetEnabled(true);
  } else {
    Dokonci();
  }
  if (Chyba) {
    std::rethrow_exception(Chyba);
  }
}
