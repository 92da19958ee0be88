// A stepper driven by a timer of the main window: each tick runs one step and asks whether to
// go on; when not, it finishes. Its four hooks are those of any stepped process.
//
// Steppers are made with Vytvor, which completes the creation once the most derived class is
// built, so that Inicializuj reaches that class's override.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "ExtCtrls.h"

class TCasovac : public TObject {
 protected:
  // Lets only Vytvor build steppers; every stepper class passes it on to this class.
  class TKluc {
    friend class TCasovac;
    TKluc() = default;
  };

 public:
  // Binds to the first TTimer among the main window's components and disables it; binds to
  // no timer when there is none or no main window.
  explicit TCasovac(TKluc Kluc);
  // Binds to Timer and disables it.
  TCasovac(TKluc Kluc, TTimer* Timer);
  // Takes the stepper off its timer if it still drives it, so that no tick reaches it any
  // more. The timer must still exist: a scene and its steppers go before their window.
  ~TCasovac() override;

  // Builds a T from Argumenty and, when it has a timer, prepares it with Inicializuj.
  template <class T, class... A>
  static std::unique_ptr<T> Vytvor(A&&... Argumenty) {
    auto Casovac = std::make_unique<T>(TKluc(), std::forward<A>(Argumenty)...);
    TCasovac& Zaklad = *Casovac;
    if (Zaklad.FTimer != nullptr) {
      Zaklad.Inicializuj();
    }
    return Casovac;
  }

  TTimer* DajTimer() const { return FTimer; }
  // Installs Tik as the timer's handler and enables the timer: the first step runs one
  // interval later. Without a timer, nothing happens.
  void Spusti();
  // The timer's interval in milliseconds; without a timer, nothing happens.
  void NastavInterval(std::int32_t Ms);
  // True while the timer is on and drives this stepper.
  bool Bezi() const;
  // One step with the timer off, then the timer on again or, after the last step, Dokonci. A
  // step that raises is passed on after that, so the process still runs to its end. Dokonci
  // may free the stepper, so nothing here touches it afterwards.
  void Tik(TObject* Sender);

 protected:
  virtual void Inicializuj() {}
  virtual bool Pokracovat() { return true; }
  virtual void Krok() {}
  virtual void Dokonci() {}

  TTimer* FTimer = nullptr;  // belongs to the main window; not owned

 private:
  bool JeObsluhaTimera() const;
};
