#include "VKK.h"

#include "SysUtils.h"
#include "VKKBreh.h"
#include "VKKCasovac.h"

TVKK::TVKK(std::unique_ptr<TBreh> LavyBreh, std::unique_ptr<TBreh> PravyBreh,
           std::unique_ptr<TLodka> Lodka)
    : FLavyBreh(std::move(LavyBreh)), FPravyBreh(std::move(PravyBreh)), FLodka(std::move(Lodka)) {
  FLodka->NastavTrasu(FLavyBreh.get(), FPravyBreh.get(), 1);
  FKoniec = false;
  FPozadie = std::make_unique<TBitmap>();
  FPozadie->LoadFromResourceName(HInstance, "pozadie");
}

TVKK::~TVKK() {
  // The animator goes first, so that no tick reaches the scene or its parts once they go.
  FCasovac.reset();
  FPozadie.reset();
  FLavyBreh.reset();
  FPravyBreh.reset();
  FLodka.reset();
}

bool TVKK::PrebiehaPrevoz() const {
  return FCasovac != nullptr && FCasovac->Bezi();
}

void TVKK::DokonciPrevoz(const TVKKCasovac* Casovac) {
  if (Casovac == FCasovac.get()) {
    FCasovac.reset();
  }
  OznamPrevoz();
}

void TVKK::OznamPrevoz() {
  if (OnPrevoz) {
    OnPrevoz(this);
  }
}

void TVKK::PresunLodku(TBreh* Breh) {
  FLodka->NastavPolohu(Breh->DajX(), Breh->DajY());
  if (auto* VKKBreh = dynamic_cast<TVKKBreh*>(Breh)) {
    if (Breh == FLavyBreh.get()) {
      VKKBreh->NastavLodku(FLodka.get());
    }
    if (Breh == FPravyBreh.get()) {
      VKKBreh->NastavLodku(FLodka.get());
    }
  }
  Nakresli();
}

void TVKK::Prevez(TBreh* Odkial, TBreh* Kam) {
  // A second animator would take the shared timer over and leave this crossing unfinished,
  // with the boat moored nowhere.
  if (PrebiehaPrevoz()) {
    return;
  }
  FCasovac = TCasovac::Vytvor<TVKKCasovac>();
  if (FCasovac->DajTimer() == nullptr) {
    FCasovac.reset();
    return;
  }
  FCasovac->Priprav(this, As<TVKKBreh>(Odkial), As<TVKKBreh>(Kam), 30);
  FCasovac->NastavInterval(50);
  FCasovac->Spusti();
}

void TVKK::Nakresli() {
  if (FPlatno == nullptr) {
    return;
  }
  FPlatno->Draw(1, 1, FPozadie.get());
  FPravyBreh->Nakresli(this);
  FLavyBreh->Nakresli(this);
  FLodka->Nakresli(this);
}
