/*
 * Loads the picture once, at construction, and draws it wherever the caller asks.
 */
#include "Naklad.h"

#include "Platno.h"

TNaklad::TNaklad(std::string_view Obrazok) : FObrazok(LoadTransparentBitmap(HInstance, Obrazok)) {}

void TNaklad::Nakresli(TPlatno* Platno, std::int32_t X, std::int32_t Y) {
  Platno->DajPlatno()->Draw(X, Y, FObrazok.get());
}
