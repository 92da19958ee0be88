// A boat with a floating-point position that steps along a route from one bank to another.
#pragma once

#include <cstdint>

#include "Breh.h"

class TLodka : public TObject {
 public:
  TLodka(std::int32_t X, std::int32_t Y) : FX(X), FY(Y) {}

  // The route from Odkial to Kam in Krokov steps (at least 1); the position stays.
  void NastavTrasu(TBreh* Odkial, TBreh* Kam, std::int32_t Krokov);
  TBreh* DajOdkial() const { return FOdkial; }
  TBreh* DajKam() const { return FKam; }
  // The position rounded to the nearest pixel, an exact half to the even neighbour.
  std::int32_t DajX() const;
  std::int32_t DajY() const;
  void NastavPolohu(std::int32_t X, std::int32_t Y);
  // One step along the route. The stop test compares the horizontal distance left with the
  // signed x step, so only a route to the right ever stops by itself.
  void Posun();
  virtual void Nakresli(TPlatno* Platno);

 protected:
  TBreh* FOdkial = nullptr;  // not owned
  TBreh* FKam = nullptr;     // not owned
  double FX;
  double FY;
  double FDx = 0;
  double FDy = 0;
};
