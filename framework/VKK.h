// The scene: a drawing surface that owns the background, two banks and a boat, and the three
// operations through which a game moors the boat, ferries it across and paints the board.
#pragma once

#include <cstdint>
#include <memory>

#include "Breh.h"
#include "Lodka.h"
#include "Platno.h"

class TVKKCasovac;

class TVKK : public TPlatno {
 public:
  // Binds to the main window's first picture control and takes ownership of the banks and
  // the boat, giving the boat a one-step route from the left bank to the right one. Raises
  // EResNotFound without the "pozadie" picture; the banks and the boat are freed then.
  TVKK(std::unique_ptr<TBreh> LavyBreh, std::unique_ptr<TBreh> PravyBreh,
       std::unique_ptr<TLodka> Lodka);
  ~TVKK() override;

  TBreh* DajLavyBreh() const { return FLavyBreh.get(); }
  TBreh* DajPravyBreh() const { return FPravyBreh.get(); }
  TLodka* DajLodku() const { return FLodka.get(); }
  void NastavKoniec(bool Koniec) { FKoniec = Koniec; }
  bool JeKoniec() const { return FKoniec; }
  // True between the steps of a crossing that Prevez started; false once it is done or an
  // error stopped it.
  bool PrebiehaPrevoz() const;
  // Ends the crossing that Casovac animated: frees Casovac when it is this scene's animator,
  // then reports to OnPrevoz. Nothing may touch Casovac afterwards.
  void DokonciPrevoz(const TVKKCasovac* Casovac);
  // Reports the crossing's progress to OnPrevoz.
  void OznamPrevoz();

  // Called after each step of an animated crossing and once more when it is over, so that a
  // window can follow the cargo. The handler must not free the scene.
  TNotifyEvent OnPrevoz;

  // Moors the boat at Breh: it jumps to the bank's point, a TVKKBreh that is one of the
  // scene's banks learns that the boat is moored there, and the board is painted anew.
  virtual void PresunLodku(TBreh* Breh);
  // Carries the boat from Odkial, where it is moored, to Kam: starts an animated crossing of
  // 30 steps of 50 ms on the main window's first timer and returns at once. Refused while a
  // crossing runs, and without a timer, since nothing could drive it; the boat then stays
  // moored at Odkial. Raises EInvalidCast when a bank is not a TVKKBreh.
  virtual void Prevez(TBreh* Odkial, TBreh* Kam);
  // Paints the whole board: background at (1, 1), right bank, left bank, boat.
  virtual void Nakresli();

 protected:
  std::unique_ptr<TBreh> FLavyBreh;
  std::unique_ptr<TBreh> FPravyBreh;
  std::unique_ptr<TLodka> FLodka;
  // The running crossing's animator; freed when the crossing is done or the scene goes.
  std::unique_ptr<TVKKCasovac> FCasovac;
  std::unique_ptr<TBitmap> FPozadie;
  bool FKoniec = false;
};
