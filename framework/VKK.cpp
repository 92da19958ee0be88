#include "VKK.h"

#include "VKKBreh.h"

TVKK::TVKK(std::unique_ptr<TBreh> LavyBreh, std::unique_ptr<TBreh> PravyBreh,
           std::unique_ptr<TLodka> Lodka)
    : FLavyBreh(std::move(LavyBreh)), FPravyBreh(std::move(PravyBreh)), FLodka(std::move(Lodka)) {
  FLodka->NastavTrasu(FLavyBreh.get(), FPravyBreh.get(), 1);
  FKoniec = false;
  FPozadie = std::make_unique<TBitmap>();
  FPozadie->LoadFromResourceName(HInstance, "pozadie");
}

TVKK::~TVKK() {
  FPozadie.reset();
  FLavyBreh.reset();
  FPravyBreh.reset();
  FLodka.reset();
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

void TVKK::Prevez(TBreh*, TBreh*) {}

void TVKK::Nakresli() {
  if (FPlatno == nullptr) {
    return;
  }
  FPlatno->Draw(1, 1, FPozadie.get());
  FPravyBreh->Nakresli(this);
  FLavyBreh->Nakresli(this);
  FLodka->Nakresli(this);
}
