/*
 * Moves the boat in fractions of a pixel, so that short steps add up; rounding happens only when
 * the position is read.
 */
#include "Lodka.h"

#include <cmath>

namespace {

std::int32_t ZaokruhliNaParne(double Hodnota) {
  double Dole = std::floor(Hodnota);
  double Zvysok = Hodnota - Dole;
  // 2.5 has an even floor and stays 2; 3.5 goes up to 4.
  if (Zvysok > 0.5 || (Zvysok == 0.5 && std::fmod(Dole, 2.0) != 0.0)) {
    Dole += 1.0;
  }
  return static_cast<std::int32_t>(Dole);
}

}  // namespace

void TLodka::NastavTrasu(TBreh* Odkial, TBreh* Kam, std::int32_t Krokov) {
  FOdkial = Odkial;
  FKam = Kam;
  FDx = static_cast<double>(Kam->DajX() - Odkial->DajX()) / Krokov;
  FDy = static_cast<double>(Kam->DajY() - Odkial->DajY()) / Krokov;
}

std::int32_t TLodka::DajX() const {
  return ZaokruhliNaParne(FX);
}

std::int32_t TLodka::DajY() const {
  return ZaokruhliNaParne(FY);
}

void TLodka::NastavPolohu(std::int32_t X, std::int32_t Y) {
  FX = X;
  FY = Y;
}

void TLodka::Posun() {
  FX += FDx;
  FY += FDy;
  // From 100 to 400 in 30 steps, FDx is 10 and this first holds at 400.
  if (std::abs(FKam->DajX() - FX) < FDx) {
    FDx = 0;
    FDy = 0;
  }
}

void TLodka::Nakresli(TPlatno*) {}
