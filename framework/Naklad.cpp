#include "Naklad.h"

#include "Platno.h"

TNaklad::TNaklad(std::string_view Obrazok) : FObrazok(std::make_unique<TBitmap>()) {
  FObrazok->LoadFromResourceName(HInstance, Obrazok);
  FObrazok->SetTransparent(true);
}

void TNaklad::Nakresli(TPlatno* Platno, std::int32_t X, std::int32_t Y) {
  Platno->DajPlatno()->Draw(X, Y, FObrazok.get());
}
